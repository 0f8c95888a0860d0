// What a classic view's address asks for: #classic?colours=07,00,15,04&printer=full, or
// #classic?usage for the usage screen. The colours become the program's arguments and are read by
// its own rules; the printer is the name of a condition of the page's printer.

export function parseClassicAddress(hash) {
  const text = (hash || '').replace(/^#/, '');
  const query = text.includes('?') ? text.slice(text.indexOf('?') + 1) : '';
  const params = new URLSearchParams(query);
  const settings = { arguments: [], printer: params.get('printer') || 'ready' };
  if (params.has('usage')) {
    settings.arguments = ['/?'];
  } else if (params.has('colours') || params.has('colors')) {
    settings.arguments = [params.get('colours') ?? params.get('colors')];
  }
  return settings;
}

// A printer condition's name as the module knows it, or ready for a name it does not know.
export function printerConditionOf(name, conditions) {
  return conditions.includes(name) ? name : 'ready';
}
