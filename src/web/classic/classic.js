// The classic view: the interactive program itself, compiled into the page, on an 80 x 25 grid.
// The module (QuillonsClassic, the one global its compiled script defines, its WebAssembly in the
// page beside it) runs the same program loop as quill_ex; this file is its screen, keyboard, pager
// and printer. A page that holds the view calls mountClassicView(host) once, then
// view.start(parseClassicAddress(location.hash)) to run the program (again) with the address's
// settings, and view.screen.focus() to give it the keyboard. The view's root carries data-state:
// starting, running, waiting (for a key), pager (README.DOC is open) or ended. The program's keys,
// the layout of its frames and its printer's conditions are the module's: it hands them over as it
// starts.
import { parseClassicAddress, printerConditionOf } from './classic_address.js';
import { anyBlinks, colourOf, runsOf } from './classic_frame.js';
import { keyCodeOf } from './classic_keys.js';
import { reportPages } from './classic_report.js';
import { wasmOf } from '../page/compiled_module.js';
import { texts } from '../page/texts.js';

const rows = 25;
const columns = 80;
const words = texts.classic;

function element(tag, className, attributes = {}) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  return node;
}

// The PC blinks text every 32 frames of 70 Hz and the cursor every 16: one tick for the cursor,
// two for the text.
const blinkTick = 229;
const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');

function afterPaint() {
  // The next frame's callback runs before it is painted; the task after it runs once it is.
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

class ClassicView {
  constructor(host, options = {}) {
    this.host = host;
    this.factory = options.factory || globalThis.QuillonsClassic;
    this.rules = null;  // the module's layout: keys, frame cells and printer conditions, once it has run
    this.build();
    this.keys = [];
    this.keyWaiter = null;
    this.run = 0;
    this.blinkPhase = 0;
  }

  build() {
    const root = element('section', 'classic', { 'aria-label': words.program });
    const bar = element('div', 'classic-bar');
    this.restartButton = element('button', 'classic-restart', { type: 'button' });
    this.restartButton.textContent = words.startAgain;
    this.restartButton.addEventListener('click', () => this.start());
    this.downloadButton = element('button', 'classic-download', { type: 'button' });
    this.downloadButton.textContent = words.downloadReport;
    this.downloadButton.addEventListener('click', () => this.downloadReport());
    this.printButton = element('button', 'classic-print', { type: 'button' });
    this.printButton.textContent = words.printReport;
    this.printButton.addEventListener('click', () => this.printReport());
    const printerLabel = element('label', 'classic-printer');
    printerLabel.append(words.printer);
    this.printerSelect = element('select', '', { name: 'printer' });
    printerLabel.append(this.printerSelect);
    this.status = element('p', 'classic-status', { role: 'status', 'aria-live': 'polite' });
    bar.append(this.restartButton, this.downloadButton, this.printButton, printerLabel, this.status);

    this.stage = element('div', 'classic-stage');
    this.frameBox = element('div', 'classic-border');
    this.canvas = element('div', 'classic-canvas');
    this.screen = element('div', 'classic-screen', {
      id: 'classic-screen', tabindex: '0', role: 'textbox', 'aria-readonly': 'true',
      'aria-multiline': 'true', 'aria-label': words.screen, 'aria-roledescription': words.screenRole,
    });
    this.rowElements = [];
    for (let row = 0; row < rows; ++row) {
      const line = element('div', 'classic-row');
      line.textContent = ' '.repeat(columns);
      this.rowElements.push(line);
      this.screen.append(line);
    }
    this.cursor = element('div', 'classic-cursor', { 'aria-hidden': 'true' });
    this.pager = element('div', 'classic-pager', { role: 'dialog', 'aria-label': 'README.DOC' });
    this.pager.hidden = true;
    this.pagerText = element('pre', 'classic-pager-text', { tabindex: '0' });
    const pagerHelp = element('p', 'classic-pager-help');
    pagerHelp.textContent = words.pagerHelp;
    this.pager.append(this.pagerText, pagerHelp);
    this.canvas.append(this.screen, this.cursor, this.pager);
    this.frameBox.append(this.canvas);
    this.stage.append(this.frameBox);

    this.printView = element('div', 'classic-print-view', { 'aria-label': words.printedReport });
    root.append(bar, this.stage, this.printView);
    this.host.append(root);
    this.root = root;

    this.screen.addEventListener('keydown', (event) => this.onKey(event));
    this.screen.addEventListener('mousedown', () => this.screen.focus());
    this.pager.addEventListener('keydown', (event) => this.onPagerKey(event));
    this.printerSelect.addEventListener('change', () => {
      this.printerCondition = this.printerSelect.value;
    });
    new ResizeObserver(() => this.fit()).observe(this.stage);
    lessMotion.addEventListener('change', () => this.updateBlinking());
    window.addEventListener('afterprint', () => document.documentElement.classList.remove('classic-printing'));
  }

  // Starts the program afresh with the settings of the address (or the ones given).
  start(settings = parseClassicAddress(location.hash)) {
    const run = ++this.run;
    this.keys = [];
    this.keyWaiter = null;
    this.report = [];
    this.shown = new Array(rows).fill(null);
    this.printerCondition = this.knownCondition(settings.printer);
    this.printerSelect.value = this.printerCondition;
    this.closePager();
    this.setState('starting');
    this.status.textContent = '';
    this.restartButton.classList.remove('classic-ended');
    this.updateReport();
    const live = () => run === this.run;  // a restarted view ignores the old run's calls
    const bridge = {
      present: (...frame) => live() && this.present(...frame),
      takeKey: () => (live() && this.keys.length ? this.keys.shift() : -1),
      awaitKey: () => new Promise((resolve) => {
        if (!live()) return;
        this.keyWaiter = resolve;
        this.setState('waiting');
      }),
      sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
      afterPaint,
      showReadme: (text) => (live() ? this.openPager(text) : new Promise(() => {})),
      rules: (text) => this.adoptRules(JSON.parse(text)),
      printerCondition: () => this.printerCondition,
      printed: (bytes) => live() && this.printed(bytes),
      ended: (status, report) => live() && this.ended(status, report),
    };
    this.setState('running');
    // The module's WebAssembly is decoded at the first start and kept for the runs after.
    const options = { arguments: settings.arguments.slice(), classic: bridge, print: () => {}, printErr: () => {} };
    wasmOf('classic')
      .then((wasmBinary) => live() && this.factory({ ...options, wasmBinary }))
      .catch((error) => { if (live()) this.status.textContent = texts.calculatorFailed(error); });
  }

  // The printer condition of that name, or ready for one the module does not know; any name until
  // the module has said which it knows.
  knownCondition(name) {
    return this.rules ? printerConditionOf(name, this.rules.printerConditions) : name;
  }

  adoptRules(rules) {
    if (!this.rules) {
      this.rules = rules;
      for (const name of rules.printerConditions) {
        const option = element('option', '', { value: name });
        option.textContent = words.printerConditions[name] || name;
        this.printerSelect.append(option);
      }
    }
    this.printerCondition = this.knownCondition(this.printerCondition);
    this.printerSelect.value = this.printerCondition;
  }

  setState(state) {
    this.root.dataset.state = state;
  }

  onKey(event) {
    if (this.root.dataset.state === 'ended') return;
    const code = keyCodeOf(event, this.rules);
    if (code === null) return;
    if (event.key !== 'Tab') event.preventDefault();  // Tab still moves the focus on
    if (this.keyWaiter) {
      const resolve = this.keyWaiter;
      this.keyWaiter = null;
      this.setState('running');
      resolve(code);
    } else {
      this.keys.push(code);
    }
  }

  present(cells, cursorRow, cursorColumn, cursorVisible, firstScanLine, lastScanLine, border) {
    for (let row = 0; row < rows; ++row) {
      const line = cells.subarray(row * columns, (row + 1) * columns);
      const previous = this.shown[row];
      if (previous && previous.every((cell, i) => cell === line[i])) continue;
      this.shown[row] = Array.from(line);
      this.drawRow(this.rowElements[row], line);
    }
    this.frameBox.className = `classic-border b${border}`;
    this.drawCursor(cursorRow, cursorColumn, cursorVisible, firstScanLine, lastScanLine, cells);
    this.blinkingText = anyBlinks(cells, this.rules.cell);
    this.updateBlinking();
  }

  // Runs the blink timer only while something on the screen blinks.
  updateBlinking() {
    const steady = lessMotion.matches;
    const needed = !steady && (this.blinkingText || !this.cursor.hidden);
    this.root.dataset.blink = steady ? 'steady' : needed ? 'running' : 'idle';
    if (!needed) {
      clearInterval(this.blinkTimer);
      this.blinkTimer = null;
      this.blinkPhase = 0;
      delete this.root.dataset.blinkText;
      delete this.root.dataset.blinkCursor;
      return;
    }
    if (this.blinkTimer) return;
    this.blinkTimer = setInterval(() => {
      this.blinkPhase = (this.blinkPhase + 1) % 4;
      this.root.dataset.blinkCursor = this.blinkPhase % 2 ? 'off' : 'on';
      this.root.dataset.blinkText = this.blinkPhase >= 2 ? 'off' : 'on';
    }, blinkTick);
  }

  drawRow(target, line) {
    const spans = runsOf(line, this.rules.cell).map((run) => {
      const span = document.createElement('span');
      span.className = `f${run.foreground} b${run.background}${run.blink ? ' blink' : ''}`;
      span.textContent = run.text;
      return span;
    });
    target.replaceChildren(...spans);
  }

  drawCursor(row, column, visible, first, last, cells) {
    this.cursor.hidden = !visible;
    if (!visible) return;
    const top = Math.min(first, 7);
    const bottom = first <= last ? Math.min(last, 7) : 7;
    const cell = cells[(row - 1) * columns + (column - 1)];
    this.cursor.className = `classic-cursor f${colourOf(cell, this.rules.cell).foreground}`;
    this.cursor.style.setProperty('--cursor-row', row - 1);
    this.cursor.style.setProperty('--cursor-column', column - 1);
    this.cursor.style.setProperty('--cursor-top', first <= last ? top : 0);
    this.cursor.style.setProperty('--cursor-lines', first <= last ? bottom - top + 1 : 8);
  }

  // The grid keeps its 80 x 25 shape and takes as much of the stage as fits.
  fit() {
    const probe = 20;
    this.canvas.style.fontSize = `${probe}px`;
    const width = this.frameBox.offsetWidth;
    const height = this.frameBox.offsetHeight;
    if (!width || !height) return;
    const style = getComputedStyle(this.stage);
    const across = this.stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const down = this.stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const scale = Math.min(across / width, down / height);
    this.canvas.style.fontSize = `${Math.max(4, Math.floor(probe * scale * 100) / 100)}px`;
  }

  openPager(text) {
    this.pagerText.textContent = text;
    this.pager.hidden = false;
    this.pagerText.scrollTop = 0;
    this.setState('pager');
    this.pagerText.focus();
    return new Promise((resolve) => {
      this.pagerClosed = resolve;
    });
  }

  closePager() {
    if (this.pager.hidden) return;
    this.pager.hidden = true;
    const resolve = this.pagerClosed;
    this.pagerClosed = null;
    this.setState('running');
    this.screen.focus();
    if (resolve) resolve();
  }

  // Like less -e: q or Escape leave, and so does reading on once the end is shown.
  onPagerKey(event) {
    const text = this.pagerText;
    const line = text.scrollHeight / Math.max(1, text.textContent.split('\n').length);
    const page = Math.max(line, text.clientHeight - line);
    const atEnd = text.scrollTop + text.clientHeight >= text.scrollHeight - 1;
    const forward = (distance) => (atEnd ? this.closePager() : text.scrollBy(0, distance));
    const plain = !(event.altKey || event.ctrlKey || event.metaKey);
    if (event.ctrlKey && event.key === 'c' && !String(getSelection())) {
      this.closePager();  // the notice before the pager promises Ctrl+C
    } else if (!plain) {
      return;
    } else if (event.key === 'Escape' || event.key === 'q' || event.key === 'Q') {
      this.closePager();
    } else if (event.key === ' ' || event.key === 'PageDown' || event.key === 'f') {
      forward(page);
    } else if (event.key === 'Enter' || event.key === 'ArrowDown' || event.key === 'j') {
      forward(line);
    } else if (event.key === 'PageUp' || event.key === 'b') {
      text.scrollBy(0, -page);
    } else if (event.key === 'ArrowUp' || event.key === 'k') {
      text.scrollBy(0, -line);
    } else if (event.key === 'Home' || event.key === 'g') {
      text.scrollTop = 0;
    } else if (event.key === 'End' || event.key === 'G') {
      text.scrollTop = text.scrollHeight;
    } else {
      return;
    }
    event.preventDefault();
  }

  printed(bytes) {
    this.report.push(...bytes);
    this.updateReport();
  }

  updateReport() {
    const empty = this.report.length === 0;
    this.downloadButton.disabled = empty;
    this.printButton.disabled = empty;
    const pages = reportPages(this.report).map((page) => {
      const pre = element('pre', 'classic-print-page');
      pre.textContent = page;
      return pre;
    });
    this.printView.replaceChildren(...pages);
  }

  reportBytes() {
    return Uint8Array.from(this.report);
  }

  downloadReport() {
    const url = URL.createObjectURL(new Blob([this.reportBytes()], { type: 'text/plain' }));
    const link = element('a', '', { href: url, download: 'LPT1.TXT' });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  printReport() {
    document.documentElement.classList.add('classic-printing');
    window.print();
  }

  ended(exitStatus, report) {
    this.setState('ended');
    this.cursor.hidden = true;  // the program has no cursor any more
    this.updateBlinking();
    this.keyWaiter = null;
    this.status.textContent = report
      ? words.endedWith(report)
      : words.ended;
    this.restartButton.classList.add('classic-ended');
  }
}

export function mountClassicView(host, options) {
  return new ClassicView(host, options);
}
