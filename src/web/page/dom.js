// What every view asks of the document.

export const $ = (id) => document.getElementById(id);

export function currentTheme() {
  return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light';
}
