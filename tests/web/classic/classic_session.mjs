// The classic view under test: open it, type a key script as a user would, wait until the program
// waits again, and read back the screen; and the same key script on the in-memory console
// (quillons_classic_screens), whose screens the golden tests check.
import { execFileSync } from "node:child_process";
import assert from "node:assert/strict";

export const reportDate = "12-20-2026";
const fixedTime = new Date(2026, 11, 20, 12, 0, 0);  // noon, far from either day's end

// The PC's sixteen colours as the page must show them.
export const palette = [
  "rgb(0, 0, 0)", "rgb(0, 0, 170)", "rgb(0, 170, 0)", "rgb(0, 170, 170)",
  "rgb(170, 0, 0)", "rgb(170, 0, 170)", "rgb(170, 85, 0)", "rgb(170, 170, 170)",
  "rgb(85, 85, 85)", "rgb(85, 85, 255)", "rgb(85, 255, 85)", "rgb(85, 255, 255)",
  "rgb(255, 85, 85)", "rgb(255, 85, 255)", "rgb(255, 255, 85)", "rgb(255, 255, 255)",
];

const namedKeys = {
  ret: "Enter", bs: "Backspace", esc: "Escape", space: " ", tab: "Tab",
  up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft", right: "ArrowRight",
  home: "Home", end: "End", pgup: "PageUp", pgdn: "PageDown", ins: "Insert", del: "Delete",
  lt: "<",
};

// A key script in the golden tests' notation ("2 2400<ret> 1 1 50<ret>") as the browser's keys.
// <alt-x> and <ctrl-x> are browser keys alone: the program never sees them.
export function browserKeys(script) {
  const keys = [];
  for (const token of script.match(/<[^>]+>|\S/g) || []) {
    if (!token.startsWith("<")) {
      keys.push(token);
      continue;
    }
    const name = token.slice(1, -1);
    const modified = name.match(/^(alt|ctrl)-(.+)$/);
    if (modified) keys.push(`${modified[1] === "alt" ? "Alt" : "Control"}+${modified[2]}`);
    else if (/^f\d+$/.test(name)) keys.push(name.toUpperCase());
    else if (name in namedKeys) keys.push(namedKeys[name]);
    else throw new Error(`unknown key ${token}`);
  }
  return keys;
}

// The same script for the in-memory console: without the keys that only the browser sees.
export function consoleScript(script) {
  return script.replace(/<(alt|ctrl)-[^>]+>/g, " ");
}

// What the in-memory console shows after the keys: rows, cells [fg, bg, blink], cursor, border,
// and the printer's bytes.
export function expectedAfter(script, { printer = "ready", args = [] } = {}) {
  const output = execFileSync(
    process.env.CLASSIC_SCREENS || "build-test/quillons_classic_screens",
    ["--date", reportDate, "--printer", printer, consoleScript(script), ...args],
    { encoding: "utf8" },
  );
  const expected = JSON.parse(output);
  expected.report = Buffer.from(expected.report, "latin1");
  return expected;
}

// The page at its Classic view (#classic, or an address of it such as #classic?usage).
export async function openClassic(browser, hash = "#classic") {
  const page = await browser.context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.errors = errors;
  await page.clock.setFixedTime(fixedTime);
  await page.goto(browser.pageUrl + hash);
  await settle(page);
  return page;
}

// Until the program waits for a key (or has ended, or the pager has the keyboard).
export async function settle(page) {
  await page.waitForFunction(() => {
    const now = document.querySelector(".classic")?.dataset.state;
    return now === "waiting" || now === "ended" || now === "pager";
  });
}

export async function state(page) {
  return page.$eval(".classic", (view) => view.dataset.state);
}

export async function type(page, script) {
  for (const key of browserKeys(script)) await page.keyboard.press(key);
  await settle(page);
}

export async function screenRows(page) {
  return page.$$eval("#classic-screen > *", (rows) => rows.map((row) => row.textContent));
}

export async function assertScreen(page, expected) {
  const rows = await screenRows(page);
  assert.equal(rows.length, 25, "the screen has 25 rows");
  for (const row of rows) assert.equal([...row].length, 80, `every row has 80 characters: |${row}|`);
  assert.deepEqual(rows, expected.rows);
}

// The colours the page shows at a cell (row and column from 1): [fg, bg, blink].
export async function cellColours(page, row, column) {
  const shown = await page.evaluate(
    ([r, c]) => {
      // A blinking cell is read in its shown phase.
      const view = document.querySelector(".classic");
      const phase = view.dataset.blinkText;
      delete view.dataset.blinkText;
      let start = 0;
      for (const span of document.getElementById("classic-screen").children[r - 1].children) {
        const length = [...span.textContent].length;
        if (c - 1 < start + length) {
          const style = getComputedStyle(span);
          const colours = [style.color, style.backgroundColor, span.classList.contains("blink")];
          if (phase) view.dataset.blinkText = phase;
          return colours;
        }
        start += length;
      }
      return null;
    },
    [row, column],
  );
  assert.ok(shown, `no cell at ${row},${column}`);
  return [palette.indexOf(shown[0]), palette.indexOf(shown[1]), shown[2] ? 1 : 0];
}

export async function assertColoursAt(page, expected, cells) {
  for (const [row, column] of cells) {
    assert.deepEqual(
      await cellColours(page, row, column),
      expected.cells[(row - 1) * 80 + (column - 1)],
      `colours at row ${row}, column ${column}`,
    );
  }
}

// Where the cursor stands on the grid (row and column from 1), or null when it is hidden.
export async function shownCursor(page) {
  return page.evaluate(() => {
    const cursor = document.querySelector(".classic-cursor");
    if (cursor.hidden || getComputedStyle(cursor).display === "none") return null;
    const screen = document.getElementById("classic-screen").getBoundingClientRect();
    const box = cursor.getBoundingClientRect();
    const cellWidth = screen.width / 80;
    const cellHeight = screen.height / 25;
    return {
      row: Math.floor((box.top + box.height / 2 - screen.top) / cellHeight) + 1,
      column: Math.round((box.left - screen.left) / cellWidth) + 1,
    };
  });
}

export async function assertCursor(page, expected) {
  const cursor = await shownCursor(page);
  if (!expected.cursor.visible) {
    assert.equal(cursor, null, "the cursor is hidden");
  } else {
    assert.deepEqual(cursor, { row: expected.cursor.row, column: expected.cursor.column });
  }
}
