// The classic view as a part of a page: which keys it takes from the browser and which it leaves,
// focus, a grid that keeps its shape in any window, selectable text, and the address.
import { test } from "node:test";
import assert from "node:assert/strict";
import { shareBrowser } from "./browser.mjs";
import {
  openClassic, type, expectedAfter, assertScreen, assertColoursAt, state, settle, palette,
} from "./classic_session.mjs";

let browser;
shareBrowser((started) => { browser = started; });

// Whether the view kept the browser from acting on a key event (sent straight to the screen, so
// that no browser shortcut acts on the test's own window).
async function prevented(page, events) {
  return page.evaluate((all) => all.map((init) => {
    const event = new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init });
    document.getElementById("classic-screen").dispatchEvent(event);
    return event.defaultPrevented;
  }), events);
}

test("keys the program uses are kept from the browser; the browser's shortcuts are not", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret>");
  const programKeys = ["F1", "F10", "Backspace", "ArrowUp", "ArrowLeft", "PageDown", "Home", "End", "Delete", " ", "x", "Escape"]
    .map((key) => ({ key }));
  assert.deepEqual(await prevented(page, programKeys), programKeys.map(() => true));
  const browserKeys = [
    { key: "t", ctrlKey: true }, { key: "w", ctrlKey: true }, { key: "l", ctrlKey: true },
    { key: "Tab", ctrlKey: true }, { key: "F5" }, { key: "F11" }, { key: "F12" },
    { key: "ArrowLeft", altKey: true }, { key: "Tab" }, { key: "Tab", shiftKey: true },
    { key: "c", ctrlKey: true }, { key: "Control", ctrlKey: true }, { key: "Shift", shiftKey: true },
  ];
  assert.deepEqual(await prevented(page, browserKeys), browserKeys.map(() => false));
  await settle(page);
  await assertScreen(page, expectedAfter("<ret> <f1> <f10> <bs> <up> <left> <pgdn> <home> <end> <del> <space> x <esc> <tab>"));
  assert.equal(await state(page), "waiting", "the menu still waits");
});

test("a click on the screen gives it the keyboard", async () => {
  const page = await openClassic(browser);
  await page.locator(".classic").getByLabel("Printer").focus();
  await page.keyboard.press("Enter");
  assert.equal(await state(page), "waiting");
  await assertScreen(page, expectedAfter(""));
  await page.locator("#classic-screen").click();
  assert.ok(await page.locator("#classic-screen").evaluate((screen) => document.activeElement === screen));
  await type(page, "<ret>");
  await assertScreen(page, expectedAfter("<ret>"));
});

// A window with room for the grid at the reader's text size gets it whole, as large as fits; a
// smaller one gets it at that size, to pan in its stage.
test("the grid keeps its 80 x 25 shape, fits the window where it can and pans where it cannot", async () => {
  const page = await openClassic(browser);
  const shapes = [];
  for (const [width, height, fit] of [[1280, 800, "whole"], [900, 1000, "whole"], [360, 640, "panned"],
    [1920, 1080, "whole"], [1024, 300, "panned"]]) {
    await page.setViewportSize({ width, height });
    const shape = await page.waitForFunction(([w, h, expected]) => {
      if (innerWidth !== w || innerHeight !== h) return null;
      const view = document.querySelector(".classic");
      const screen = document.getElementById("classic-screen").getBoundingClientRect();
      const rows = [...document.getElementById("classic-screen").children].map((row) => row.getBoundingClientRect());
      const stage = document.querySelector(".classic-stage");
      const box = stage.getBoundingClientRect();
      const oneLineEach = rows.every((row) => Math.abs(row.height - screen.height / 25) < 0.5);
      let placed;
      if (expected === "whole") {
        const fitted = screen.right <= innerWidth && screen.bottom <= innerHeight;
        const filled = screen.width >= box.width * 0.85 || screen.height >= box.height * 0.85;
        placed = fitted && filled;
      } else {
        const legible = parseFloat(getComputedStyle(document.documentElement).fontSize);
        const pans = stage.scrollWidth > stage.clientWidth || stage.scrollHeight > stage.clientHeight;
        placed = pans && parseFloat(getComputedStyle(document.querySelector(".classic-canvas")).fontSize) >= legible;
      }
      return view.dataset.fit === expected && placed && oneLineEach ? screen.width / screen.height : null;
    }, [width, height, fit]);
    shapes.push(await shape.jsonValue());
  }
  for (const ratio of shapes) assert.ok(Math.abs(ratio / shapes[0] - 1) < 0.02, `shape ${ratio} against ${shapes[0]}`);
});

test("the screen's text can be selected and copied, row by row", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret>");
  const selected = await page.evaluate(() => {
    const screen = document.getElementById("classic-screen");
    const range = document.createRange();
    range.selectNodeContents(screen);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    return [getComputedStyle(screen).userSelect, getSelection().toString()];
  });
  assert.notEqual(selected[0], "none");
  const menu = expectedAfter("<ret>");
  assert.deepEqual(selected[1].split("\n").slice(0, 25).map((row) => row.trimEnd()), menu.rows.map((row) => row.trimEnd()));
});

test("blinking cells and the cursor blink unless the reader asks for less motion", async () => {
  const page = await openClassic(browser);
  const colourOf = (selector) => page.$eval(selector, (node) => getComputedStyle(node).color);
  const blinking = "#classic-screen > :nth-child(17) .blink";
  const shown = await page.waitForFunction(
    (selector) => {
      const colour = getComputedStyle(document.querySelector(selector)).color;
      return colour !== "rgba(0, 0, 0, 0)" && colour;
    },
    blinking,
  );
  assert.equal(await shown.jsonValue(), palette[15]);
  await page.waitForFunction((selector) => getComputedStyle(document.querySelector(selector)).color === "rgba(0, 0, 0, 0)", blinking);
  // Each colour is read in the frame that shows it: the blink may turn again before a second look.
  const shownAgain = await page.waitForFunction(
    (selector) => {
      const colour = getComputedStyle(document.querySelector(selector)).color;
      return colour !== "rgba(0, 0, 0, 0)" && colour;
    },
    blinking,
  );
  assert.equal(await shownAgain.jsonValue(), palette[15]);
  const notBlinking = "#classic-screen > :nth-child(4) span";
  assert.equal(await colourOf(notBlinking), palette[15]);

  await type(page, "<ret>");
  await page.waitForFunction(() => document.querySelector(".classic").dataset.blink === "idle");
  assert.equal(await page.$eval(".classic", (view) => view.dataset.blinkText), undefined, "nothing blinks at the menu");

  await type(page, "2");
  const cursorShown = () => page.$eval(".classic-cursor", (cursor) => getComputedStyle(cursor).visibility);
  await page.waitForFunction(() => getComputedStyle(document.querySelector(".classic-cursor")).visibility === "hidden");
  const cursorBack = await page.waitForFunction(() => {
    const visibility = getComputedStyle(document.querySelector(".classic-cursor")).visibility;
    return visibility !== "hidden" && visibility;
  });
  assert.equal(await cursorBack.jsonValue(), "visible");

  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.waitForFunction(() => document.querySelector(".classic").dataset.blink === "steady");
  assert.equal(await cursorShown(), "visible");
  await page.locator(".classic").getByRole("button", { name: "Start again" }).click();
  await settle(page);
  assert.equal(await page.$eval(".classic", (view) => view.dataset.blink), "steady");
  assert.equal(await colourOf(blinking), palette[15], "a blinking cell stands steady");
});

test("a new address starts the program with its colours", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret>");
  await page.evaluate(() => {
    location.hash = "#classic?colours=14,02,15,04";
  });
  await page.waitForFunction(() => document.getElementById("classic-screen").children[16].textContent.includes("Press ENTER"));
  await settle(page);
  const expected = expectedAfter("", { args: ["14,02,15,04"] });
  await assertScreen(page, expected);
  await assertColoursAt(page, expected, [[4, 23], [1, 1]]);
});
