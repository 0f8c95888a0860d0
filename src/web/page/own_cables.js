// The user's own cables: a catalogue file picked from the disk and read in the page, checked whole
// by the core as `quillons --catalogue` checks it. It stays in the page's memory for the session
// and is never put in the address; only when the user asks is it kept in this browser's storage.
import { $ } from './dom.js';
import { escapeHtml } from './html.js';
import { REMEMBERED_CATALOGUE_KEY, STARTING_CATALOGUE, STARTING_FILE_NAME } from './settings.js';
import { state } from './state.js';
import { download } from './take_away.js';
import { texts } from './texts.js';

let catalogueText = null;  // the text of the file in use, for remembering it

// Storage may be refused (a private window, a full quota): the page then says so and goes on.
function remembered() {
  try {
    return JSON.parse(window.localStorage.getItem(REMEMBERED_CATALOGUE_KEY) || 'null');
  } catch {
    return null;
  }
}

function remember() {
  if (!$('catalogue-remember').checked || !state.userCatalogue) return;
  try {
    window.localStorage.setItem(REMEMBERED_CATALOGUE_KEY, JSON.stringify({ name: state.userCatalogue.source, text: catalogueText }));
  } catch {
    $('catalogue-status').textContent = texts.couldNotRemember;
  }
  showRemembered();
}

function forget() {
  try {
    window.localStorage.removeItem(REMEMBERED_CATALOGUE_KEY);
  } catch {
    // Nothing could be kept either.
  }
  $('catalogue-remember').checked = false;
  showRemembered();
}

function showRemembered(kept = remembered()) {
  $('catalogue-forget').hidden = !kept;
}

function showFileInUse() {
  const loaded = state.userCatalogue;
  const text = loaded ? texts.fileInUse(state.core.shownFileName(loaded.source)) : texts.noFileInUse;
  $('catalogue-in-use').textContent = text;
  $('own-cables-summary').textContent = loaded ? texts.ownCablesSummary(loaded.cables.length) : '';
}

function showCatalogueProblems(problems) {
  $('catalogue-problems').innerHTML = problems.map((line) => `<li>${escapeHtml(line)}</li>`).join('');
}

function describeCatalogue() {
  const loaded = state.userCatalogue;
  if (!loaded) return '';
  const cables = loaded.cables.map((c) => `${c.name} (${c.cable}${c.vswrGroup === null ? texts.noConnectorData : ''})`);
  return texts.catalogueInUse(state.core.shownFileName(loaded.source), cables);
}

// Everything that lists cables draws again from the core's new set.
function catalogueChanged(redraw) {
  state.catalogueVersion += 1;
  state.tableLayout = null;
  state.budgetKey = null;
  $('catalogue-remove').hidden = !state.userCatalogue;
  showFileInUse();
  redraw();
}

// A file larger than the core reads is refused before a byte of it is read; whatever else goes
// wrong is said beside the control too, never left to the console.
async function pickCatalogue(file, redraw) {
  $('catalogue-file').value = '';
  $('own-cables').open = true;  // what became of the file is said inside
  useText(file, await readText(file), redraw);
}

async function readText(file) {
  if (state.core.fileRefusal(file.name, file.size)) return null;
  try {
    return await file.text();
  } catch (error) {
    return { error };
  }
}

function useText(file, text, redraw) {
  const name = state.core.shownFileName(file.name);
  const still = state.userCatalogue ? texts.catalogueStillInUse(state.core.shownFileName(state.userCatalogue.source)) : '';
  const refuse = (problems, why) => {
    showCatalogueProblems(problems);
    $('catalogue-status').textContent = texts.catalogueRefused(name, why, still);
  };
  const tooLarge = state.core.fileRefusal(file.name, file.size);
  if (tooLarge) {
    refuse([tooLarge], texts.tooLargeToRead);
    return;
  }
  if (text && text.error) {
    refuse([texts.couldNotRead(name, text.error.message || text.error)], texts.couldNotBeRead);
    return;
  }
  const answer = JSON.parse(state.core.useCatalogue(text, file.name));
  if (answer.problems) {
    refuse(answer.problems, texts.hasProblems(answer.count));
    return;
  }
  state.userCatalogue = answer;
  catalogueText = text;
  showCatalogueProblems([]);
  $('catalogue-status').textContent = describeCatalogue();
  catalogueChanged(redraw);
  remember();
}

function removeCatalogue(redraw) {
  state.core.dropCatalogue();
  state.userCatalogue = null;
  catalogueText = null;
  forget();
  showCatalogueProblems([]);
  $('catalogue-status').textContent = texts.catalogueRemoved;
  catalogueChanged(redraw);
  $('catalogue-file').focus();
}

// redraw draws every view that lists cables again once the set has changed.
export function wireOwnCables(redraw) {
  $('catalogue-file').addEventListener('change', () => {
    const [file] = $('catalogue-file').files;
    if (file) pickCatalogue(file, redraw);
  });
  $('catalogue-remove').addEventListener('click', () => removeCatalogue(redraw));
  $('catalogue-remember').addEventListener('change', () => {
    if ($('catalogue-remember').checked) remember();
    else forget();
  });
  $('catalogue-forget').addEventListener('click', () => {
    forget();
    $('catalogue-remember').focus();
  });
  $('download-starting-file').addEventListener('click', () => download(STARTING_FILE_NAME, STARTING_CATALOGUE, 'application/json'));
  showFileInUse();
}

// The catalogue kept by "Remember in this browser", once every view can draw it; the browser's
// storage is first opened here, after the first table (its first read is some 2.5 ms).
export function restoreOwnCables(redraw) {
  const kept = remembered();
  showRemembered(kept);
  if (!kept || typeof kept.name !== 'string' || typeof kept.text !== 'string') return;
  $('catalogue-remember').checked = true;
  useText({ name: kept.name, size: kept.text.length }, kept.text, redraw);
}
