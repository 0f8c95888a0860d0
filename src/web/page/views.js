// The page's views: the calculator, the Link view for #link addresses, and the classic program
// for #classic addresses. The program starts when its view is first shown and again whenever its
// address changes; leaving the view and coming back finds it where it was.
import { parseClassicAddress } from '../classic/classic_address.js';
import { mountClassicView } from '../classic/classic.js';
import { $ } from './dom.js';
import { viewOfAddress } from './view_address.js';
import { showWindowTitle } from './window_title.js';

let classicView = null;
let classicAddress = null;  // the address the running program was started from

export function showView() {
  const view = viewOfAddress(window.location.hash);
  document.documentElement.dataset.view = view;
  for (const [id, shown] of [['calculator-link', 'calculator'], ['link-link', 'link'], ['classic-link', 'classic']]) {
    if (view === shown) $(id).setAttribute('aria-current', 'page');
    else $(id).removeAttribute('aria-current');
  }
  showWindowTitle();
  if (view !== 'classic') return;
  classicView ??= mountClassicView($('classic-view'));
  if (window.location.hash !== classicAddress) {
    classicAddress = window.location.hash;
    classicView.start(parseClassicAddress(classicAddress));
  }
  classicView.screen.focus();
}
