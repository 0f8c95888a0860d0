// The printed report as text for the print view: CR LF ends a line, a form feed ends a page.
export function reportPages(bytes) {
  const text = Array.from(bytes, (byte) => String.fromCharCode(byte)).join('');
  const pages = text.replace(/\r\n/g, '\n').split('\f');
  if (pages.length > 1 && pages[pages.length - 1] === '') pages.pop();
  return pages;
}
