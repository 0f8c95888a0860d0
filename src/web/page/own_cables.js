// The user's own cables: a catalogue file picked from the disk and read in the page, checked whole
// by the core as `quillons --catalogue` checks it. It stays in the page's memory for the session
// and is never put in the address.
import { $ } from './dom.js';
import { escapeHtml } from './html.js';
import { state } from './state.js';
import { texts } from './texts.js';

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
  redraw();
}

// A file larger than the core reads is refused before a byte of it is read; whatever else goes
// wrong is said beside the control too, never left to the console.
async function pickCatalogue(file, redraw) {
  $('catalogue-file').value = '';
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
  let answer;
  try {
    answer = JSON.parse(state.core.useCatalogue(await file.text(), file.name));
  } catch (error) {
    refuse([texts.couldNotRead(name, error.message || error)], texts.couldNotBeRead);
    return;
  }
  if (answer.problems) {
    refuse(answer.problems, texts.hasProblems(answer.count));
    return;
  }
  state.userCatalogue = answer;
  showCatalogueProblems([]);
  $('catalogue-status').textContent = describeCatalogue();
  catalogueChanged(redraw);
}

function removeCatalogue(redraw) {
  state.core.dropCatalogue();
  state.userCatalogue = null;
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
}
