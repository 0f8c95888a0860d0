// Downloads and the print view of the report.

function fileStem() {
  if (!state.accepted) return 'quillons';
  const { input } = state.accepted;
  const clean = (text) => text.replace(/[^0-9A-Za-z.]+/g, '');
  return `quillons-${input.mode}-${clean(input.frequency)}-${clean(input.length)}`;
}

function downloadBlob(name, blob) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function download(name, text, type) {
  downloadBlob(name, new Blob([text], { type }));
}

function reportBytes() {
  return state.accepted ? call('report', state.accepted.input) : '';
}

// The view shows the lines as printed; the CR of each line end and the closing form feed only
// matter to a printer, and the downloaded text keeps them.
function fillReport() {
  $('report-text').textContent = reportBytes().replace(/\r\n/g, '\n').replace(/\f/g, '');
}

function openReport() {
  if (!state.accepted) return;
  fillReport();
  $('report-view').hidden = false;
  document.body.classList.add('showing-report');
  $('report-heading').focus();
}

function closeReport() {
  $('report-view').hidden = true;
  document.body.classList.remove('showing-report');
  $('open-report').focus();
}
