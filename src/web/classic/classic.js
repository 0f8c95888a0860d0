// The classic view: the interactive program itself, compiled into the page, on an 80 x 25 grid.
// The module (QuillonsClassic, the one global its compiled script defines, its WebAssembly in the
// page beside it) runs the same program loop as quill_ex; this file is its screen, keyboard, pager
// and printer. A page that holds the view calls mountClassicView(host) once, then
// view.start(parseClassicAddress(location.hash)) to run the program (again) with the address's
// settings, and view.screen.focus() to give it the keyboard. The view's root carries data-state:
// starting, running, waiting (for a key), pager (README.DOC is open) or ended. The program's keys,
// the layout of its frames and its printer's conditions are the module's: it hands them over as it
// starts. A phone types through a text field under the screen (the screen itself is no field, so it
// raises no keyboard) and a row of the keys a phone lacks; both hand the program the same codes as
// a keyboard.
import { parseClassicAddress, printerConditionOf } from './classic_address.js';
import { anyBlinks, colourOf, runsOf } from './classic_frame.js';
import { keyCodeOf } from './classic_keys.js';
import { reportPages } from './classic_report.js';
import { classicFactory, wasmOf } from '../page/compiled_module.js';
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

// The smallest text the screen is drawn in is the reader's own text size (1rem), so that the
// browser's zoom and the reader's font setting enlarge it; below that the screen is panned in its
// box rather than shrunk. It grows beyond that to fill a larger window.
const legibleEm = 1;

// The keys a phone's keyboard lacks, by the browser's names of them (the module's layout gives
// their codes), with what each button shows.
const touchKeys = ['Escape', 'Enter', 'Backspace', 'ArrowLeft', 'ArrowUp', 'ArrowDown', 'ArrowRight',
  'PageUp', 'PageDown'];

function afterPaint() {
  // The next frame's callback runs before it is painted; the task after it runs once it is.
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

class ClassicView {
  constructor(host, options = {}) {
    this.host = host;
    this.factory = options.factory;  // else the compiled module's, run when first started
    this.rules = null;  // the module's layout: keys, frame cells and printer conditions, once it has run
    this.blinkPaused = false;  // the reader's choice on the page, beside the system's less motion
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
    this.pauseButton = element('button', 'classic-pause', { type: 'button', 'aria-pressed': 'false' });
    this.pauseButton.textContent = words.pauseBlinking;
    this.pauseButton.addEventListener('click', () => this.pauseBlinking(!this.blinkPaused));
    this.status = element('p', 'classic-status', { role: 'status', 'aria-live': 'polite' });
    bar.append(this.restartButton, this.downloadButton, this.printButton, printerLabel, this.pauseButton,
      this.status);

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
    this.turnHint = element('p', 'classic-turn-hint');
    this.turnHint.textContent = words.turnHint;
    this.turnHint.hidden = true;

    const touch = element('div', 'classic-touch');
    const typingLabel = element('label', 'classic-typing-label');
    typingLabel.append(words.typing);
    this.typing = element('input', 'classic-typing', {
      type: 'text', inputmode: 'text', enterkeyhint: 'enter', autocomplete: 'off', autocapitalize: 'off',
      autocorrect: 'off', spellcheck: 'false', name: 'classic-typing',
    });
    typingLabel.append(this.typing);
    const keyRow = element('div', 'classic-keys', { role: 'group', 'aria-label': words.keysLabel });
    for (const key of touchKeys) {
      const { shown, name } = words.keyNames[key];
      const button = element('button', 'classic-key', { type: 'button', 'data-key': key, ...(name && { 'aria-label': name }) });
      button.textContent = shown;
      // The field keeps the focus, and with it the phone's keyboard.
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', () => this.pressKey(key));
      keyRow.append(button);
    }
    touch.append(typingLabel, keyRow);

    this.printView = element('div', 'classic-print-view', { role: 'region', 'aria-label': words.printedReport });
    root.append(bar, this.stage, this.turnHint, touch, this.printView);
    this.host.append(root);
    this.root = root;

    this.screen.addEventListener('keydown', (event) => this.onKey(event));
    this.screen.addEventListener('mousedown', () => this.screen.focus());
    // A tap on the screen gives the keyboard to the field, which raises the phone's.
    this.screen.addEventListener('click', (event) => {
      if (event.pointerType === 'touch' || event.pointerType === 'pen') this.typing.focus();
    });
    this.typing.addEventListener('keydown', (event) => this.onKey(event));
    // A phone's keyboard sends most characters as input (its key events say "Unidentified"), and a
    // composed character when its composition ends.
    this.typing.addEventListener('input', (event) => {
      if (event.isComposing) return;
      if (event.inputType === 'deleteContentBackward') this.pressKey('Backspace');
      this.sendTyped();
    });
    this.typing.addEventListener('compositionend', () => this.sendTyped());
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
    Promise.all([wasmOf('classic'), this.factory ?? classicFactory()])
      .then(([wasmBinary, factory]) => live() && factory({ ...options, wasmBinary }))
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
    this.sendKey(code);
  }

  // What the field holds goes to the program character by character, and the field is emptied.
  sendTyped() {
    const typed = this.typing.value;
    this.typing.value = '';
    for (const character of typed) this.pressKey(character);
  }

  // A key of the field or of a button, by the browser's name of it, goes where a keyboard's would:
  // to README.DOC's pager while it is open, else to the program.
  pressKey(key) {
    const plain = { key, altKey: false, ctrlKey: false, metaKey: false, shiftKey: false, preventDefault() {} };
    if (!this.pager.hidden) this.onPagerKey(plain);
    else this.sendKey(keyCodeOf(plain, this.rules));
  }

  sendKey(code) {
    if (code === null || this.root.dataset.state === 'ended') return;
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
    const steady = lessMotion.matches || this.blinkPaused;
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

  pauseBlinking(paused) {
    this.blinkPaused = paused;
    this.pauseButton.setAttribute('aria-pressed', String(paused));
    this.updateBlinking();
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

  // The grid keeps its 80 x 25 shape and takes as much of the stage as fits, never less than the
  // legible size. Its rows are whole device pixels high and the text is sized from them, so that
  // no row's edge blends with the frame's colour and the shape stays the same at every size.
  fit() {
    const probe = 20;
    this.canvas.style.fontSize = `${probe}px`;
    this.canvas.style.removeProperty('--row-height');
    const width = this.frameBox.offsetWidth;
    const height = this.frameBox.offsetHeight;
    if (!width || !height) return;
    const style = getComputedStyle(this.stage);
    const across = this.stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const down = this.stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const fitted = probe * Math.min(across / width, down / height);
    const rowEm = parseFloat(getComputedStyle(this.root).getPropertyValue('--row-height'));  // in em
    const legible = legibleEm * parseFloat(getComputedStyle(document.documentElement).fontSize);
    const pixel = 1 / (window.devicePixelRatio || 1);
    const fittedRow = Math.max(1, Math.floor((fitted * rowEm) / pixel));
    const legibleRow = Math.ceil((legible * rowEm) / pixel);
    const row = Math.max(fittedRow, legibleRow) * pixel;
    this.canvas.style.fontSize = `${row / rowEm}px`;
    this.canvas.style.setProperty('--row-height', `${row}px`);
    const panned = legibleRow > fittedRow;
    this.root.dataset.fit = panned ? 'panned' : 'whole';
    this.turnHint.hidden = !(panned && matchMedia('(orientation: portrait)').matches);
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
