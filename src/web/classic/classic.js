// The classic view: the interactive program itself, compiled into the page, on an 80 x 25 grid.
// The module (QuillonsClassic) runs the same program loop as quill_ex; this file is its screen,
// keyboard, pager and printer. A page that holds the view calls mountClassicView(host) once, then
// view.start(parseClassicAddress(location.hash)) to run the program (again) with the address's
// settings, and view.screen.focus() to give it the keyboard. The view's root carries data-state:
// starting, running, waiting (for a key), pager (README.DOC is open) or ended.
"use strict";

(function () {
  const rows = 25;
  const columns = 80;
  const scanKeyBase = 0x110000;

  // The keys without a character, as the terminal's decoder gives them: 0 and the scan code.
  const scanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
    Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  // F5 is left out on purpose: it reloads the page, as a browser user expects, and the program
  // has no use for it.
  const characterKeys = { Enter: 13, Backspace: 8, Escape: 27 };

  const printerConditions = [
    ["ready", "Ready"],
    ["offline", "Off line"],
    ["full", "Out of paper"],
    ["fault", "Device fault"],
    ["timeout", "Device timeout"],
    ["ioerror", "Device I/O error"],
  ];

  // What the address asks for: #classic?colours=07,00,15,04&printer=full, or #classic?usage for
  // the usage screen. The colours become the program's arguments and are read by its own rules.
  function parseClassicAddress(hash) {
    const text = (hash || "").replace(/^#/, "");
    const query = text.includes("?") ? text.slice(text.indexOf("?") + 1) : "";
    const params = new URLSearchParams(query);
    const settings = { arguments: [], printer: "ready" };
    if (params.has("usage")) {
      settings.arguments = ["/?"];
    } else if (params.has("colours") || params.has("colors")) {
      settings.arguments = [params.get("colours") ?? params.get("colors")];
    }
    const printer = params.get("printer");
    if (printer && printerConditions.some(([name]) => name === printer)) settings.printer = printer;
    return settings;
  }

  // The program's code for a key event, or null for a key the program does not know (it is then
  // left to the browser).
  function keyCodeOf(event) {
    if (event.isComposing) return null;
    const altGraph = event.getModifierState && event.getModifierState("AltGraph");
    if (!altGraph && (event.altKey || event.ctrlKey || event.metaKey)) return null;
    if (event.key in characterKeys) return characterKeys[event.key];
    if (event.key === "Tab") return event.shiftKey ? null : 9;
    if (event.key in scanCodes) return event.shiftKey ? null : scanKeyBase + scanCodes[event.key];
    const characters = [...event.key];
    if (characters.length === 1) return characters[0].codePointAt(0);
    return null;
  }

  function element(tag, className, attributes = {}) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    return node;
  }

  // The report as text for the print view: CR LF ends a line, a form feed ends a page.
  function reportPages(bytes) {
    const text = Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
    const pages = text.replace(/\r\n/g, "\n").split("\f");
    if (pages.length > 1 && pages[pages.length - 1] === "") pages.pop();
    return pages;
  }

  // The PC blinks text every 32 frames of 70 Hz and the cursor every 16: one tick for the cursor,
  // two for the text.
  const blinkTick = 229;
  const lessMotion = matchMedia("(prefers-reduced-motion: reduce)");

  function afterPaint() {
    // The next frame's callback runs before it is painted; the task after it runs once it is.
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  }

  class ClassicView {
    constructor(host, options = {}) {
      this.host = host;
      this.factory = options.factory || window.QuillonsClassic;
      this.build();
      this.keys = [];
      this.keyWaiter = null;
      this.run = 0;
      this.blinkPhase = 0;
    }

    build() {
      const root = element("section", "classic", { "aria-label": "QUILLONS classic program" });
      const bar = element("div", "classic-bar");
      this.restartButton = element("button", "classic-restart", { type: "button" });
      this.restartButton.textContent = "Start again";
      this.restartButton.addEventListener("click", () => this.start());
      this.downloadButton = element("button", "classic-download", { type: "button" });
      this.downloadButton.textContent = "Download report";
      this.downloadButton.addEventListener("click", () => this.downloadReport());
      this.printButton = element("button", "classic-print", { type: "button" });
      this.printButton.textContent = "Print report";
      this.printButton.addEventListener("click", () => this.printReport());
      const printerLabel = element("label", "classic-printer");
      printerLabel.append("Printer ");
      this.printerSelect = element("select", "", { name: "printer" });
      for (const [name, label] of printerConditions) {
        const option = element("option", "", { value: name });
        option.textContent = label;
        this.printerSelect.append(option);
      }
      printerLabel.append(this.printerSelect);
      this.status = element("p", "classic-status", { role: "status", "aria-live": "polite" });
      bar.append(this.restartButton, this.downloadButton, this.printButton, printerLabel, this.status);

      this.stage = element("div", "classic-stage");
      this.frameBox = element("div", "classic-border");
      this.canvas = element("div", "classic-canvas");
      this.screen = element("div", "classic-screen", {
        id: "classic-screen", tabindex: "0", role: "textbox", "aria-readonly": "true",
        "aria-multiline": "true", "aria-label": "QUILLONS screen, 80 by 25", "aria-roledescription": "text screen",
      });
      this.rowElements = [];
      for (let row = 0; row < rows; ++row) {
        const line = element("div", "classic-row");
        line.textContent = " ".repeat(columns);
        this.rowElements.push(line);
        this.screen.append(line);
      }
      this.cursor = element("div", "classic-cursor", { "aria-hidden": "true" });
      this.pager = element("div", "classic-pager", { role: "dialog", "aria-label": "README.DOC" });
      this.pager.hidden = true;
      this.pagerText = element("pre", "classic-pager-text", { tabindex: "0" });
      const pagerHelp = element("p", "classic-pager-help");
      pagerHelp.textContent = "README.DOC - Space, PgDn: next page - q, Esc: back to QUILLONS";
      this.pager.append(this.pagerText, pagerHelp);
      this.canvas.append(this.screen, this.cursor, this.pager);
      this.frameBox.append(this.canvas);
      this.stage.append(this.frameBox);

      this.printView = element("div", "classic-print-view", { "aria-label": "Printed report" });
      root.append(bar, this.stage, this.printView);
      this.host.append(root);
      this.root = root;

      this.screen.addEventListener("keydown", (event) => this.onKey(event));
      this.screen.addEventListener("mousedown", () => this.screen.focus());
      this.pager.addEventListener("keydown", (event) => this.onPagerKey(event));
      this.printerSelect.addEventListener("change", () => {
        this.printerCondition = this.printerSelect.value;
      });
      new ResizeObserver(() => this.fit()).observe(this.stage);
      lessMotion.addEventListener("change", () => this.updateBlinking());
      window.addEventListener("afterprint", () => document.documentElement.classList.remove("classic-printing"));
    }

    // Starts the program afresh with the settings of the address (or the ones given).
    start(settings = parseClassicAddress(location.hash)) {
      const run = ++this.run;
      this.keys = [];
      this.keyWaiter = null;
      this.report = [];
      this.shown = new Array(rows).fill(null);
      this.printerCondition = settings.printer;
      this.printerSelect.value = settings.printer;
      this.closePager();
      this.setState("starting");
      this.status.textContent = "";
      this.restartButton.classList.remove("classic-ended");
      this.updateReport();
      const live = () => run === this.run;  // a restarted view ignores the old run's calls
      const bridge = {
        present: (...frame) => live() && this.present(...frame),
        takeKey: () => (live() && this.keys.length ? this.keys.shift() : -1),
        awaitKey: () => new Promise((resolve) => {
          if (!live()) return;
          this.keyWaiter = resolve;
          this.setState("waiting");
        }),
        sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
        afterPaint,
        showReadme: (text) => (live() ? this.openPager(text) : new Promise(() => {})),
        printerCondition: () => this.printerCondition,
        printed: (bytes) => live() && this.printed(bytes),
        ended: (status, report) => live() && this.ended(status, report),
      };
      this.setState("running");
      this.factory({ arguments: settings.arguments.slice(), classic: bridge, print: () => {}, printErr: () => {} });
    }

    setState(state) {
      this.root.dataset.state = state;
    }

    onKey(event) {
      if (this.root.dataset.state === "ended") return;
      const code = keyCodeOf(event);
      if (code === null) return;
      if (code !== 9) event.preventDefault();  // Tab still moves the focus on
      if (this.keyWaiter) {
        const resolve = this.keyWaiter;
        this.keyWaiter = null;
        this.setState("running");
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
      this.blinkingText = cells.some((cell) => cell & (1 << 28));
      this.updateBlinking();
    }

    // Runs the blink timer only while something on the screen blinks.
    updateBlinking() {
      const steady = lessMotion.matches;
      const needed = !steady && (this.blinkingText || !this.cursor.hidden);
      this.root.dataset.blink = steady ? "steady" : needed ? "running" : "idle";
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
        this.root.dataset.blinkCursor = this.blinkPhase % 2 ? "off" : "on";
        this.root.dataset.blinkText = this.blinkPhase >= 2 ? "off" : "on";
      }, blinkTick);
    }

    drawRow(target, line) {
      const spans = [];
      let start = 0;
      const attributeOf = (cell) => cell >>> 21;
      while (start < columns) {
        const attribute = attributeOf(line[start]);
        let end = start + 1;
        while (end < columns && attributeOf(line[end]) === attribute) ++end;
        const span = document.createElement("span");
        span.className = `f${attribute & 15} b${(attribute >> 4) & 7}${attribute & 128 ? " blink" : ""}`;
        let text = "";
        for (let i = start; i < end; ++i) text += String.fromCodePoint(line[i] & 0x1fffff);
        span.textContent = text;
        spans.push(span);
        start = end;
      }
      target.replaceChildren(...spans);
    }

    drawCursor(row, column, visible, first, last, cells) {
      this.cursor.hidden = !visible;
      if (!visible) return;
      const top = Math.min(first, 7);
      const bottom = first <= last ? Math.min(last, 7) : 7;
      const cell = cells[(row - 1) * columns + (column - 1)];
      this.cursor.className = `classic-cursor f${(cell >>> 21) & 15}`;
      this.cursor.style.setProperty("--cursor-row", row - 1);
      this.cursor.style.setProperty("--cursor-column", column - 1);
      this.cursor.style.setProperty("--cursor-top", first <= last ? top : 0);
      this.cursor.style.setProperty("--cursor-lines", first <= last ? bottom - top + 1 : 8);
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
      this.setState("pager");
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
      this.setState("running");
      this.screen.focus();
      if (resolve) resolve();
    }

    // Like less -e: q or Escape leave, and so does reading on once the end is shown.
    onPagerKey(event) {
      const text = this.pagerText;
      const line = text.scrollHeight / Math.max(1, text.textContent.split("\n").length);
      const page = Math.max(line, text.clientHeight - line);
      const atEnd = text.scrollTop + text.clientHeight >= text.scrollHeight - 1;
      const forward = (distance) => (atEnd ? this.closePager() : text.scrollBy(0, distance));
      const plain = !(event.altKey || event.ctrlKey || event.metaKey);
      if (event.ctrlKey && event.key === "c" && !String(getSelection())) {
        this.closePager();  // the notice before the pager promises Ctrl+C
      } else if (!plain) {
        return;
      } else if (event.key === "Escape" || event.key === "q" || event.key === "Q") {
        this.closePager();
      } else if (event.key === " " || event.key === "PageDown" || event.key === "f") {
        forward(page);
      } else if (event.key === "Enter" || event.key === "ArrowDown" || event.key === "j") {
        forward(line);
      } else if (event.key === "PageUp" || event.key === "b") {
        text.scrollBy(0, -page);
      } else if (event.key === "ArrowUp" || event.key === "k") {
        text.scrollBy(0, -line);
      } else if (event.key === "Home" || event.key === "g") {
        text.scrollTop = 0;
      } else if (event.key === "End" || event.key === "G") {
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
        const pre = element("pre", "classic-print-page");
        pre.textContent = page;
        return pre;
      });
      this.printView.replaceChildren(...pages);
    }

    reportBytes() {
      return Uint8Array.from(this.report);
    }

    downloadReport() {
      const url = URL.createObjectURL(new Blob([this.reportBytes()], { type: "text/plain" }));
      const link = element("a", "", { href: url, download: "LPT1.TXT" });
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 0);
    }

    printReport() {
      document.documentElement.classList.add("classic-printing");
      window.print();
    }

    ended(exitStatus, report) {
      this.setState("ended");
      this.cursor.hidden = true;  // the program has no cursor any more
      this.updateBlinking();
      this.keyWaiter = null;
      this.status.textContent = report
        ? `The program has ended: ${report}`
        : "The program has ended. Start again to run it once more.";
      this.restartButton.classList.add("classic-ended");
    }
  }

  window.mountClassicView = (host, options) => new ClassicView(host, options);
  window.parseClassicAddress = parseClassicAddress;
})();
