// Downloads and the print view of the report.
import { call } from './core.js';
import { $ } from './dom.js';
import { jobFileStem } from './file_names.js';
import { state } from './state.js';
import { texts } from './texts.js';

export function fileStem() {
  return jobFileStem(state.accepted?.input);
}

export function downloadBlob(name, blob) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

export function download(name, text, type) {
  downloadBlob(name, new Blob([text], { type }));
}

export function reportBytes() {
  return state.accepted ? call('report', state.accepted.input) : '';
}

// The view shows the lines as printed; the CR of each line end and the closing form feed only
// matter to a printer, and the downloaded text keeps them.
export function fillReport() {
  $('report-text').textContent = reportBytes().replace(/\r\n/g, '\n').replace(/\f/g, '');
  // The report is the classic program's, of the built-in cables: the user's are said to be left out.
  const own = state.userCatalogue ? state.userCatalogue.cables.map((c) => c.name) : [];
  $('report-note').textContent = own.length ? texts.reportLeavesOut(own) : '';
  $('report-note').hidden = !own.length;
}

export function openReport() {
  if (!state.accepted) return;
  fillReport();
  $('report-view').hidden = false;
  document.body.classList.add('showing-report');
  $('report-heading').focus();
}

export function closeReport() {
  $('report-view').hidden = true;
  document.body.classList.remove('showing-report');
  $('open-report').focus();
}
