// A window title for each view with what it shows, so that tabs and history tell them apart.
import { state } from './state.js';
import { texts } from './texts.js';

export function showWindowTitle() {
  const view = document.documentElement.dataset.view || 'calculator';
  let title;
  if (view === 'link') {
    const link = state.linkAccepted;
    const frequencies = link && (link.across ? texts.linkRangeShown(link.from.trim(), link.to.trim(), link.points.trim()) : link.frequency.trim());
    title = texts.windowTitle.link(link && texts.linkTitle(frequencies, link.segments.length));
  } else if (view === 'classic') {
    title = texts.windowTitle.classic();
  } else {
    const job = state.accepted && state.accepted.view.job;
    title = texts.windowTitle.calculator(job && `${job.frequency}, ${job.length}`);
  }
  if (document.title !== title) document.title = title;
}
