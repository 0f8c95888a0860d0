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
  return `${count} of your own from ${loaded.source}, marked * in the tables: ${cables.join(', ') || 'none'}.`;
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

async function pickCatalogue(file) {
  const text = await file.text();
  const answer = JSON.parse(state.core.useCatalogue(text, file.name));
  $('catalogue-file').value = '';
  if (answer.problems) {
    showCatalogueProblems(answer.problems);
    const count = answer.problems.length === 1 ? 'one problem' : `${answer.problems.length} problems`;
    const still = state.userCatalogue ? ` Still in use: ${state.userCatalogue.source}.` : '';
    $('catalogue-status').textContent = `Nothing of ${file.name} is used: it has ${count}.${still}`;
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
