// The Link view: assemblies in a chain with fixed losses, computed and written by the core as
// `quillons link` computes and writes them. The fields are kept as the tool's option values.
import { coalescedHistory } from './address_history.js';
import { afterNextPaint } from './after_paint.js';
import { callLink, callLinkRange } from './core.js';
import { $ } from './dom.js';
import { linkFileStem } from './file_names.js';
import { markUntouched, showFieldRefusal, watchField } from './field_refusals.js';
import { escapeHtml } from './html.js';
import { linkFragment, linkOfAddress } from './link_address.js';
import { linkChartSvg, renderLinkRange } from './link_range_view.js';
import { hundredths, lossShown } from './numbers.js';
import { DEFAULT_LINK } from './settings.js';
import { state } from './state.js';
import { download } from './take_away.js';
import { printedDate, texts } from './texts.js';
import { isLinkAddress } from './view_address.js';
import { showWindowTitle } from './window_title.js';

export function refreshLinkChoices() {
  state.linkChoices = JSON.parse(state.core.linkChoices());
}

// A cable named in any case is shown by its own name; one the set does not hold keeps its text,
// for the core to refuse in the tool's words.
function choiceOf(name) {
  return state.linkChoices.cables.find((c) => c.name.toLowerCase() === String(name).toLowerCase());
}

function cableOption(c, selected) {
  const mark = c.source === 'user' ? texts.yourOwnChoice : '';
  return `<option value="${escapeHtml(c.name)}"${selected ? ' selected' : ''}>${escapeHtml(c.name)}${mark}</option>`;
}

// The chosen cable alone, or every cable of the set with the chosen one selected.
function cableOptions(chosen, every = true) {
  const choice = choiceOf(chosen);
  const listed = every ? state.linkChoices.cables : [choice].filter(Boolean);
  const options = listed.map((c) => cableOption(c, choice && choice.cable === c.cable));
  if (!choice) options.unshift(`<option value="${escapeHtml(chosen)}" selected>${escapeHtml(texts.notInCatalogue(chosen))}</option>`);
  return options.join('');
}

// A hundred segments, each offering every cable of a large catalogue of the user's, would be tens
// of thousands of options for the page to build at once. Each segment's choice starts with its
// cable alone and gets the others the moment it is used (focus, a pointer, a key), or else while
// the page is idle.
function fillCableChoice(select) {
  if (select.dataset.filled === 'true') return;
  select.dataset.filled = 'true';
  select.innerHTML = cableOptions(select.value);
}

let cableChoicesScheduled = false;
function fillCableChoicesWhenIdle() {
  if (cableChoicesScheduled) return;
  cableChoicesScheduled = true;
  const whenIdle = window.requestIdleCallback || ((run) => window.setTimeout(() => run({ timeRemaining: () => 5 }), 0));
  const fillSome = (deadline) => {
    const waiting = $('link-segments').querySelectorAll('select[data-key="cable"]:not([data-filled="true"])');
    for (const select of waiting) {
      if (deadline.timeRemaining() < 2) {
        whenIdle(fillSome);
        return;
      }
      fillCableChoice(select);
    }
    cableChoicesScheduled = false;
  };
  whenIdle(fillSome);
}

function connectorOptions(chosen) {
  return state.linkChoices.connectors.map((c) => `<option value="${c.number}"${c.number === chosen ? ' selected' : ''}>${escapeHtml(c.name)}</option>`).join('');
}

// A connector rated below the link's frequency is greyed out and says why, as the Calculator's
// are; the core judges which, as it does for the Calculator.
function showConnectorOffers() {
  if (!state.core) return;
  // Across a range a connector must be rated up to its highest frequency.
  const { across, frequency, to } = state.link;
  const offers = JSON.parse(state.core.connectorOffers((across ? to : frequency).trim()));
  for (const select of $('link-segments').querySelectorAll('select[data-key^="connector"]')) {
    offers.forEach((c, i) => {
      const option = select.options[i];
      if (!option) return;
      option.disabled = !c.offered;
      const name = c.offered ? c.name : texts.connectorBelow(c.name, c.maxFrequency);
      if (option.textContent !== name) option.textContent = name;
    });
  }
}

function partField(id, label, control, wide) {
  return `<div class="field${wide ? ' wide' : ''}"><label for="${id}">${label}</label>${control}<p class="refusal" id="${id}-refusal" aria-live="polite"></p></div>`;
}

// The part's name before a field's label, for a screen reader: the list shows it once a part.
function hidden(text) {
  return `<span class="sr-only">${text} </span>`;
}

// The fields above the segments: their ids and the link's keys.
const TOP_FIELDS = [['link-frequency', 'frequency'], ['link-power', 'power'], ['link-load-swr', 'loadSwr'],
  ['link-load-return-loss', 'loadReturnLoss'], ['link-velocity-factor', 'velocityFactor'], ['link-from', 'from'],
  ['link-to', 'to'], ['link-points', 'points']];
const topKey = new Map(TOP_FIELDS);

// One frequency, or the range: the fields and the results of the other are hidden.
function showSpan() {
  const { across } = state.link;
  $('link-frequency-field').hidden = across;
  for (const field of document.querySelectorAll('#link-form [data-range]')) field.hidden = !across;
  $('link-single').hidden = across;
  $('link-range-results').hidden = !across;
  $('link-download-svg').hidden = !across;
}

export function renderLinkForm() {
  const { link } = state;
  for (const segment of link.segments) {
    const choice = choiceOf(segment.cable);
    if (choice) segment.cable = choice.name;
  }
  const count = link.segments.length;
  const { segmentFields: fields, lossFields } = texts;
  $('link-segments').innerHTML = link.segments.map((segment, i) => {
    const n = i + 1;
    const id = `segment-${n}`;
    const name = hidden(texts.segment(n));
    const data = (key) => `data-part="segments" data-index="${i}" data-key="${key}"`;
    return `<li data-segment="${n}"><p class="part-name" aria-hidden="true">${texts.segment(n)}</p>`
      + partField(`${id}-cable`, `${name}${fields.cable}`, `<select id="${id}-cable" ${data('cable')}>${cableOptions(segment.cable, false)}</select>`, true)
      + partField(`${id}-length`, `${name}${fields.length}`, `<input id="${id}-length" type="text" inputmode="decimal" spellcheck="false" ${data('length')} value="${escapeHtml(segment.length)}" placeholder="${texts.lengthExample}">`)
      + partField(`${id}-connector1`, `${name}${fields.connector1}`, `<select id="${id}-connector1" ${data('connector1')}>${connectorOptions(segment.connector1)}</select>`)
      + partField(`${id}-connector2`, `${name}${fields.connector2}`, `<select id="${id}-connector2" ${data('connector2')}>${connectorOptions(segment.connector2)}</select>`)
      + `<div class="actions" role="group" aria-label="${texts.segment(n)}">`
      + `<button type="button" data-action="up" data-index="${i}" aria-label="${texts.moveSegmentUp(n)}"${i === 0 ? ' disabled' : ''}>${texts.moveUp}</button>`
      + `<button type="button" data-action="down" data-index="${i}" aria-label="${texts.moveSegmentDown(n)}"${i === count - 1 ? ' disabled' : ''}>${texts.moveDown}</button>`
      + `<button type="button" data-action="remove-segment" data-index="${i}" aria-label="${texts.removeSegment(n)}"${count === 1 ? ' disabled' : ''}>${texts.remove}</button>`
      + `</div><p class="refusal part-refusal" id="${id}-refusal" aria-live="polite"></p></li>`;
  }).join('');
  $('link-losses').innerHTML = link.losses.map((loss, i) => {
    const n = i + 1;
    const id = `loss-${n}`;
    const name = hidden(texts.loss(n));
    const data = (key) => `data-part="losses" data-index="${i}" data-key="${key}"`;
    return `<li data-loss="${n}">`
      + partField(`${id}-db`, `${name}${lossFields.db}`, `<input id="${id}-db" type="text" inputmode="decimal" spellcheck="false" ${data('db')} value="${escapeHtml(loss.db)}">`)
      + partField(`${id}-label`, `${name}${lossFields.label}`, `<input id="${id}-label" type="text" spellcheck="false" ${data('label')} value="${escapeHtml(loss.label)}" placeholder="${texts.labelExample}">`, true)
      + `<div class="actions"><button type="button" data-action="remove-loss" data-index="${i}" aria-label="${texts.removeLoss(n)}">${texts.remove}</button></div></li>`;
  }).join('');
  for (const [id, key] of TOP_FIELDS) $(id).value = link[key];
  $('link-log').checked = link.log;
  $(link.across ? 'link-across' : 'link-one').checked = true;
  showSpan();
  $('link-add-segment').disabled = count >= state.limits.segments;
  $('link-add-loss').disabled = link.losses.length >= state.limits.losses;
  fillCableChoicesWhenIdle();
}

// The rows of a table body as given, each drawn again only when its text changed: a key in one
// field of a hundred segments rewrites a row or two, not the whole table.
const drawnRows = new Map();
function drawRows(id, rows) {
  const body = $(id);
  const drawn = drawnRows.get(id);
  if (!drawn || drawn.length !== rows.length || body.rows.length !== rows.length) {
    body.innerHTML = rows.join('');
  } else {
    rows.forEach((row, i) => { if (row !== drawn[i]) body.rows[i].outerHTML = row; });
  }
  drawnRows.set(id, rows);
}

function renderLinkResult(result) {
  const userMark = (segment) => (segment.source === 'user' ? `<span class="user-mark" title="${texts.yourOwnCable}">*</span>` : '');
  const rows = result.segments.map((segment, i) => `<tr data-kind="segment" data-segment="${i + 1}"><th scope="row">${i + 1}</th>`
    + `<td class="text"><span class="name">${escapeHtml(segment.cable)}</span>${userMark(segment)}</td><td class="text">${escapeHtml(segment.length)}</td>`
    + `<td class="text">${escapeHtml(segment.connectors[0])} – ${escapeHtml(segment.connectors[1])}</td>`
    + [segment.attenuationPer100, segment.totalAttenuation, segment.insertionLoss, segment.efficiency].map((v) => `<td>${hundredths(v)}</td>`).join('')
    + `<td>${segment.vswr[0].toFixed(2)}</td><td>${segment.vswr[1].toFixed(2)}</td></tr>`);
  for (const [i, loss] of result.losses.entries()) {
    rows.push(`<tr data-kind="loss" data-loss="${i + 1}"><th scope="row"></th><td class="text" colspan="5">${escapeHtml(loss.label)}</td><td>${lossShown(Array.isArray(loss.db) ? loss.dbAtFrequency : loss.db)}</td><td colspan="3"></td></tr>`);
  }
  drawRows('link-body', rows);
  const { total } = result;
  const names = texts.totals;
  const items = [
    ['insertionLoss', names.insertionLoss, `${hundredths(total.insertionLoss)} dB`],
    ['efficiency', names.efficiency, `${hundredths(total.efficiency)} %`],
  ];
  if (result.junctions.length) {
    items.push(['range', names.range(result.junctions.length), `${hundredths(total.lowestLoss)} to ${hundredths(total.highestLoss)} dB`]);
  }
  if (result.powerIn) {
    items.push(['powerIn', names.powerIn, `${result.powerIn.watts} W (${result.powerIn.dbm.toFixed(2)} dBm)`]);
    items.push(['powerOut', names.powerOut, `${total.powerOutWatts.toFixed(4)} W (${total.powerOutDbm.toFixed(2)} dBm)`]);
    if (result.junctions.length) {
      items.push(['powerOutRange', names.powerOutRange, `${total.powerOutWattsLowest.toFixed(4)} to ${total.powerOutWattsHighest.toFixed(4)} W`]);
    }
  }
  if (total.totalLossWithLoad !== undefined) {
    items.push(['totalLossWithLoad', names.totalLossWithLoad(hundredths(total.loadSwr)), `${hundredths(total.totalLossWithLoad)} dB`]);
    items.push(['mismatchLoss', names.mismatchLoss, `${hundredths(total.mismatchLoss)} dB`]);
    items.push(['inputSwr', names.inputSwr, `${hundredths(total.inputSwr)}:1`]);
    if (total.powerReflectedWatts !== undefined) {
      const dbm = (value) => (value === null ? texts.noDbm : `${value.toFixed(2)} dBm`);
      items.push(['powerReflected', names.powerReflected, `${total.powerReflectedWatts.toFixed(4)} W (${dbm(total.powerReflectedDbm)})`]);
      items.push(['powerToLoad', names.powerToLoad, `${total.powerToLoadWatts.toFixed(4)} W (${dbm(total.powerToLoadDbm)})`]);
    }
  }
  if (total.delayNs !== undefined) {
    items.push(['delay', names.delay, texts.delayShown(hundredths(total.delayNs), hundredths(total.electricalLengthDegrees), hundredths(total.electricalLengthWavelengths))]);
  }
  $('link-total').innerHTML = items.map(([key, name, value]) => `<dt>${name}</dt><dd data-field="${key}">${value}</dd>`).join('');
  const junctions = result.junctions.map((j) => `<tr data-junction="${j.segments[0]}"><th scope="row">${j.segments[0]}–${j.segments[1]}</th>`
    + `<td>${j.vswr[0].toFixed(2)}</td><td>${j.reflection[0].toFixed(4)}</td><td>${j.vswr[1].toFixed(2)}</td><td>${j.reflection[1].toFixed(4)}</td>`
    + `<td>−${j.lessDb.toFixed(2)}</td><td>+${j.moreDb.toFixed(2)}</td></tr>`);
  drawRows('link-junctions-body', junctions.length ? junctions : [`<tr><td class="message" colspan="7">${texts.noJunction}</td></tr>`]);
  const user = result.segments.some((segment) => segment.source === 'user');
  $('link-legend').textContent = user ? texts.linkLegend(result.userCatalogue) : '';
}

// The link of the address, or, for an address of more segments or losses than a link may have,
// the refusal in the tool's words and nothing of it drawn.
function linkFromAddress() {
  const { link, refusal } = linkOfAddress(window.location.hash, {
    defaults: DEFAULT_LINK,
    connectorCount: state.rules.connectors,
    sizeRefusal: (segments, losses) => state.core.linkSizeRefusal(segments, losses),
  });
  return refusal ? { refusal: texts.addressNotShown(refusal) } : { link };
}

// As the calculator's: the address is written once the frame that shows the link is painted, so
// that a key never makes the browser lay the page out at once.
const linkHistory = coalescedHistory(window.history, window.location, afterNextPaint);
window.addEventListener('pagehide', linkHistory.flush);
document.addEventListener('visibilitychange', () => { if (document.hidden) linkHistory.flush(); });
const showsLink = () => isLinkAddress(window.location.hash);

function recordLinkHistory(how) {
  const hash = linkFragment(state.link);
  $('link-link').href = hash;  // the way back from the other views keeps the link
  if (hash === window.location.hash) state.linkAddress = hash;
  if (how === 'none' || !showsLink()) return;
  linkHistory.write(hash, how, showsLink);
  state.linkAddress = hash;
}

// The line a printed link starts with: what the table does not say, and the day.
export function fillLinkPrintLine() {
  const link = state.linkAccepted;
  if (!link) return;
  const date = printedDate(new Date());
  const frequencies = link.across ? texts.linkRangeShown(link.from.trim(), link.to.trim(), link.points.trim()) : `at ${link.frequency.trim()}`;
  $('link-print-line').textContent = texts.linkPrintLine(frequencies, link.power.trim(), date);
}

// Computes the link; a refusal keeps the last accepted link on show, marked as such.
// Each field of the link in the page's words, from the kind the core gives its value; a
// refusal of a segment as a whole stands beside that segment.
function showLinkRefusals(result) {
  const { link, rules } = state;
  const check = (id, field, text) => {
    const kind = state.core.valueRefusal(field, text);
    showFieldRefusal($(id), $(`${id}-refusal`), kind ? texts.refusal(field, kind, rules) : '');
  };
  const limitsAndRules = { ...rules, ...state.limits };
  const checkOptional = (id, field, text) => {
    if (text.trim()) check(id, field, text.trim());
    else showFieldRefusal($(id), $(`${id}-refusal`), '');
  };
  const range = link.across ? result : {};
  if (link.across) {
    for (const key of ['from', 'to', 'points']) {
      const id = `link-${key}`;
      const kind = range.field === key ? range.kind : '';
      showFieldRefusal($(id), $(`${id}-refusal`), kind ? texts.refusal(key === 'points' || kind === 'below-from' ? key : 'frequency', kind, limitsAndRules) : '');
    }
  } else {
    check('link-frequency', 'frequency', link.frequency.trim());
  }
  checkOptional('link-power', 'power', link.power);
  const twice = result.reason === 'load-twice';
  checkOptional('link-load-swr', 'load-swr', link.loadSwr);
  const loadReturnLoss = link.loadReturnLoss.trim();
  const returnLossKind = loadReturnLoss ? state.core.valueRefusal('load-return-loss', loadReturnLoss) : '';
  showFieldRefusal($('link-load-return-loss'), $('link-load-return-loss-refusal'),
    returnLossKind ? texts.refusal('load-return-loss', returnLossKind, limitsAndRules) : (twice ? texts.loadTwice : ''));
  checkOptional('link-velocity-factor', 'velocity-factor', link.velocityFactor);
  const atMhz = range.frequencyMhz;
  link.segments.forEach((segment, i) => {
    const n = i + 1;
    check(`segment-${n}-length`, 'length', segment.length.trim());
    const unknown = !choiceOf(segment.cable);
    const reason = unknown ? 'unknown-cable' : (result.segment === n && result.reason !== 'field' ? result.reason : '');
    const item = $('link-segments').children[i];
    const text = reason ? (atMhz !== undefined && !unknown ? texts.segmentRangeRefusal(n, reason, atMhz) : texts.segmentRefusal(n, reason)) : '';
    if ($(`segment-${n}-refusal`).textContent !== text) $(`segment-${n}-refusal`).textContent = text;
    item.dataset.refused = String(Boolean(reason));
    const refusedKeys = reason === 'connector-rated-below' ? ['connector1', 'connector2'] : (reason ? ['cable'] : []);
    for (const key of ['cable', 'connector1', 'connector2']) {
      showFieldRefusal($(`segment-${n}-${key}`), $(`segment-${n}-refusal`), refusedKeys.includes(key) ? text : '', true);
    }
  });
  link.losses.forEach((loss, i) => {
    const id = `loss-${i + 1}-db`;
    const kind = state.core.valueRefusal('loss-db', loss.db.trim());
    const outside = range.loss === i + 1 ? texts.lossRangeRefusal(atMhz) : '';
    showFieldRefusal($(id), $(`${id}-refusal`), kind ? texts.refusal('loss-db', kind, rules) : outside);
    check(`loss-${i + 1}-label`, 'loss-label', loss.label);
  });
  $('link-refusal').textContent = result.reason === 'total-too-large' ? texts.linkTooLarge : '';
}

export function computeLinkView(how = 'none') {
  if (!state.core) return false;
  showConnectorOffers();
  const { across } = state.link;
  const result = JSON.parse(across ? callLinkRange('linkSweep', state.link) : callLink('link', state.link));
  const refusal = result.refusal || '';
  // The address before anything is drawn, as for the calculator's table.
  if (!refusal) recordLinkHistory(how);
  if (how !== 'none') $('link-address-refusal').textContent = '';
  state.linkResult = result;
  showLinkRefusals(result);
  if (!refusal) {
    state.linkAccepted = structuredClone(state.link);
    if (across) renderLinkRange(result);
    else renderLinkResult(result);
    fillLinkPrintLine();
    showWindowTitle();
  }
  // What is shown is the last accepted link of this span: one frequency, or the range.
  const shown = Boolean(state.linkAccepted && state.linkAccepted.across === across);
  $('link-stale').hidden = !refusal || !shown;
  if (!shown) {
    if (across) renderLinkRange({ rows: [] });
    $('link-plot').replaceChildren();
  }
  for (const id of ['link-download-csv', 'link-download-json', 'link-download-svg']) $(id).disabled = !shown;
  return !refusal;
}

function onLinkEdit(event) {
  const target = event.target;
  const { link } = state;
  if (topKey.has(target.id)) link[topKey.get(target.id)] = target.value;
  else if (target.id === 'link-log') link.log = target.checked;
  else if (target.name === 'link-span') {
    link.across = target.value === 'range';
    showSpan();
  } else if (target.dataset.part) {
    const item = link[target.dataset.part][Number(target.dataset.index)];
    const key = target.dataset.key;
    item[key] = key.startsWith('connector') ? Number(target.value) : target.value;
  } else return;
  const typing = event.type === 'input' && target.tagName === 'INPUT' && target.type === 'text';
  const how = typing && state.linkTypingIn === target.id ? 'replace' : 'push';
  if (computeLinkView(how)) state.linkTypingIn = typing ? target.id : null;
}

function onLinkAction(event) {
  const button = event.target.closest('button[data-action]');
  if (!button) return;
  const { link } = state;
  const i = Number(button.dataset.index);
  const action = button.dataset.action;
  let focus = null;
  if (action === 'up' || action === 'down') {
    const j = action === 'up' ? i - 1 : i + 1;
    [link.segments[i], link.segments[j]] = [link.segments[j], link.segments[i]];
    // The moved segment keeps the focus, on the other button once it reaches an end.
    const stays = action === 'up' ? j > 0 : j < link.segments.length - 1;
    focus = `[data-action="${stays ? action : (action === 'up' ? 'down' : 'up')}"][data-index="${j}"]`;
  } else if (action === 'remove-segment') {
    link.segments.splice(i, 1);
    focus = `#segment-${Math.min(i + 1, link.segments.length)}-cable`;
  } else if (action === 'remove-loss') {
    link.losses.splice(i, 1);
    focus = link.losses.length ? `#loss-${Math.min(i + 1, link.losses.length)}-db` : '#link-add-loss';
  }
  state.linkTypingIn = null;
  renderLinkForm();
  computeLinkView('push');
  if (focus) document.querySelector(`#link-form ${focus}`)?.focus();
}

// A file larger than the core reads is refused before a byte of it is read.
async function openLinkFile(file) {
  $('link-file').value = '';
  let answer = { refusal: state.core.fileRefusal(file.name, file.size) };
  if (!answer.refusal) {
    try {
      answer = JSON.parse(state.core.readLink(await file.text(), file.name, state.link.across));
    } catch (error) {
      answer = { refusal: texts.couldNotRead(state.core.shownFileName(file.name), error.message || error) };
    }
  }
  $('link-file-refusal').textContent = answer.refusal || '';
  if (answer.refusal) return;
  // The file holds the link; the span and the range stay as they are, and so does the frequency
  // when a file across frequency leaves it out.
  const { frequency, ...read } = answer.link;
  state.link = { ...state.link, ...read, frequency: frequency ?? state.link.frequency };
  state.linkTypingIn = null;
  renderLinkForm();
  computeLinkView('push');
}

// The link of the address in place of the one shown; an address refused keeps what is shown.
function followLinkAddress() {
  if (!isLinkAddress(window.location.hash) || !state.core) return;
  // A new hash is both a popstate and a hashchange: the link is drawn once.
  if (window.location.hash === state.linkAddress) return;
  state.linkAddress = window.location.hash;
  linkHistory.cancel();
  const { link, refusal } = linkFromAddress();
  $('link-address-refusal').textContent = refusal || '';
  if (refusal) return;
  state.link = link;
  state.linkTypingIn = null;
  renderLinkForm();
  computeLinkView('none');
}

function wireLinkView() {
  const form = $('link-form');
  watchField(form, () => { if (state.linkResult) showLinkRefusals(state.linkResult); });
  form.addEventListener('submit', (event) => event.preventDefault());
  form.addEventListener('input', onLinkEdit);
  form.addEventListener('change', (event) => {
    if (event.target.type === 'file') return;
    if (event.target.tagName === 'SELECT' || event.target.type === 'checkbox' || event.target.type === 'radio') onLinkEdit(event);
    else state.linkTypingIn = null;
  });
  form.addEventListener('click', onLinkAction);
  for (const use of ['focusin', 'pointerdown', 'keydown']) {
    form.addEventListener(use, (event) => {
      if (event.target.matches && event.target.matches('select[data-key="cable"]')) fillCableChoice(event.target);
    }, true);
  }
  $('link-add-segment').addEventListener('click', () => {
    const last = state.link.segments[state.link.segments.length - 1];
    state.link.segments.push(last ? { ...last } : structuredClone(DEFAULT_LINK.segments[0]));
    renderLinkForm();
    computeLinkView('push');
    $(`segment-${state.link.segments.length}-cable`).focus();
  });
  $('link-add-loss').addEventListener('click', () => {
    state.link.losses.push({ db: '', label: '' });
    const n = state.link.losses.length;
    markUntouched(`loss-${n}-db`);
    markUntouched(`loss-${n}-label`);
    renderLinkForm();
    computeLinkView('push');
    $(`loss-${state.link.losses.length}-db`).focus();
  });
  $('link-file').addEventListener('change', () => {
    const [file] = $('link-file').files;
    if (file) openLinkFile(file);
  });
  const linkDownload = (format) => (state.linkAccepted.across
    ? callLinkRange('downloadLinkSweep', state.linkAccepted, format)
    : callLink('downloadLink', state.linkAccepted, format));
  $('link-download-csv').addEventListener('click', () => download(`${linkFileStem(state.linkAccepted)}.csv`, linkDownload('csv'), 'text/csv'));
  $('link-download-json').addEventListener('click', () => download(`${linkFileStem(state.linkAccepted)}.json`, linkDownload('json'), 'application/json'));
  $('link-download-svg').addEventListener('click', () => download(`${linkFileStem(state.linkAccepted)}.svg`, linkChartSvg(true), 'image/svg+xml'));
  window.addEventListener('popstate', followLinkAddress);
  window.addEventListener('hashchange', followLinkAddress);
}

export function startLinkView() {
  refreshLinkChoices();
  const here = isLinkAddress(window.location.hash);
  const { link, refusal } = here ? linkFromAddress() : { link: null };
  if (here) state.linkAddress = window.location.hash;
  $('link-address-refusal').textContent = refusal || '';
  state.link = link || structuredClone(DEFAULT_LINK);
  renderLinkForm();
  wireLinkView();
  computeLinkView('none');
  $('link-link').href = linkFragment(state.link);
}
