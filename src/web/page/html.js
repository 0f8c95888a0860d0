// Text put into the page's markup: the five characters that could end an attribute or start a tag
// are written as entities.
const entities = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

export function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (c) => entities[c]);
}
