// The page's views: the calculator, the Link view for #link addresses, and the classic program
// for #classic addresses. The program starts when its view is first shown and again whenever its
// address changes; leaving the view and coming back finds it where it was.

let classicView = null;
let classicAddress = null;  // the address the running program was started from

function showView() {
  const classic = isClassicAddress();
  const link = isLinkAddress();
  const view = classic ? 'classic' : link ? 'link' : 'calculator';
  document.documentElement.dataset.view = view;
  for (const [id, current] of [['calculator-link', view === 'calculator'], ['link-link', link], ['classic-link', classic]]) {
    if (current) $(id).setAttribute('aria-current', 'page');
    else $(id).removeAttribute('aria-current');
  }
  if (!classic) return;
  classicView ??= mountClassicView($('classic-view'));
  if (window.location.hash !== classicAddress) {
    classicAddress = window.location.hash;
    classicView.start(parseClassicAddress(classicAddress));
  }
  classicView.screen.focus();
}
