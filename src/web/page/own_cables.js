// The user's own cables: a catalogue file picked from the disk and read in the page, checked whole
// by the core as `quillons --catalogue` checks it. It stays in the page's memory for the session
// and is never put in the address.

function showCatalogueProblems(problems) {
  $('catalogue-problems').innerHTML = problems.map((line) => `<li>${escapeHtml(line)}</li>`).join('');
}

function describeCatalogue() {
  const loaded = state.userCatalogue;
  if (!loaded) return '';
  const cables = loaded.cables.map((c) => `${c.name} (${c.cable}${c.vswrGroup === null ? ', no connector data' : ''})`);
  const count = loaded.cables.length === 1 ? 'one cable' : `${loaded.cables.length} cables`;
  return `${count} of your own from ${state.core.shownFileName(loaded.source)}, marked * in the tables: ${cables.join(', ') || 'none'}.`;
}

// Everything that lists cables draws again from the core's new set.
function catalogueChanged() {
  state.catalogueVersion += 1;
  state.tableLayout = null;
  state.budgetKey = null;
  $('catalogue-remove').hidden = !state.userCatalogue;
  update('none');
  refreshLinkChoices();
  renderLinkForm();
  computeLinkView('none');
}

// A file larger than the core reads is refused before a byte of it is read; whatever else goes
// wrong is said beside the control too, never left to the console.
async function pickCatalogue(file) {
  $('catalogue-file').value = '';
  const name = state.core.shownFileName(file.name);
  const still = state.userCatalogue ? ` Still in use: ${state.core.shownFileName(state.userCatalogue.source)}.` : '';
  const refuse = (problems, why) => {
    showCatalogueProblems(problems);
    $('catalogue-status').textContent = `Nothing of ${name} is used: ${why}.${still}`;
  };
  const tooLarge = state.core.fileRefusal(file.name, file.size);
  if (tooLarge) {
    refuse([tooLarge], 'it is too large to read');
    return;
  }
  let answer;
  try {
    answer = JSON.parse(state.core.useCatalogue(await file.text(), file.name));
  } catch (error) {
    refuse([`${name}: could not be read: ${error.message || error}`], 'it could not be read');
    return;
  }
  if (answer.problems) {
    const count = answer.count === 1 ? 'one problem' : `${answer.count} problems`;
    refuse(answer.problems, `it has ${count}`);
    return;
  }
  state.userCatalogue = answer;
  showCatalogueProblems([]);
  $('catalogue-status').textContent = describeCatalogue();
  catalogueChanged();
}

function removeCatalogue() {
  state.core.dropCatalogue();
  state.userCatalogue = null;
  showCatalogueProblems([]);
  $('catalogue-status').textContent = 'Your cables are removed: the built-in catalogue alone is in use.';
  catalogueChanged();
  $('catalogue-file').focus();
}

function wireOwnCables() {
  $('catalogue-file').addEventListener('change', () => {
    const [file] = $('catalogue-file').files;
    if (file) pickCatalogue(file);
  });
  $('catalogue-remove').addEventListener('click', removeCatalogue);
}
