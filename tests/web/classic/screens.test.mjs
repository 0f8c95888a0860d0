// The classic view shows, for the same keys, the same 25 rows and the same colours as the
// in-memory console of the golden screen tests.
import { test } from "node:test";
import assert from "node:assert/strict";
import { shareBrowser } from "./browser.mjs";
import {
  openClassic, type, expectedAfter, assertScreen, assertColoursAt, assertCursor, state, palette,
  screenRows,
} from "./classic_session.mjs";

let browser;
shareBrowser((started) => { browser = started; });

async function assertSession(page, script, cells = [], options = {}) {
  const expected = expectedAfter(script, options);
  await assertScreen(page, expected);
  await assertColoursAt(page, expected, cells);
  await assertCursor(page, expected);
  return expected;
}

test("the title screen blinks its prompt on red inside a blue border", async () => {
  const page = await openClassic(browser);
  const expected = await assertSession(page, "", [[17, 29], [17, 40], [4, 23], [1, 1]]);
  assert.equal(expected.cells[16 * 80 + 30][2], 1, "the prompt blinks on the console");
  const border = await page.$eval(".classic-border", (box) => getComputedStyle(box).backgroundColor);
  assert.equal(border, palette[expected.border]);
  assert.equal(await page.locator("#classic-screen > :nth-child(17) .blink").count(), 1,
    "the prompt is one blinking run");
  assert.deepEqual(page.errors, []);
});

test("the menu stands one row higher than written, the cursor hidden", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret>");
  await assertSession(page, "<ret>", [[18, 35], [18, 40], [13, 27], [24, 1]]);
});

test("the typical request gives the results screen cell for cell", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret> 2 2400<ret> 1 1 50<ret>");
  const expected = await assertSession(page, "<ret> 2 2400<ret> 1 1 50<ret>",
    [[1, 32], [10, 4], [10, 20], [24, 25], [25, 80]]);
  assert.match(expected.rows[9], /SQ10P-50 {10}9\.64 {14}4\.82 {11}4\.92 {10}32\.21/);
});

test("a field shows what is typed and the cursor after it", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret> 2 24");
  const expected = await assertSession(page, "<ret> 2 24", [[4, 12], [8, 11], [8, 70]]);
  assert.equal(expected.cursor.visible, true);
});

test("both attenuation pages, and back to the first", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret> 3 900<ret> 100<ret>");
  await assertSession(page, "<ret> 3 900<ret> 100<ret>", [[25, 7], [8, 4]]);
  await type(page, "h");
  await assertSession(page, "<ret> 3 900<ret> 100<ret> h", [[19, 14]]);
  await type(page, "r");
  await assertSession(page, "<ret> 3 900<ret> 100<ret> h r");
});

test("a frequency out of range opens the alert box until ENTER", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret> 2 25000<ret>");
  const box = "<ret> 2 25000<ret>";
  const expected = await assertSession(page, box, [[3, 10], [4, 30], [8, 11], [4, 70], [9, 1]]);
  assert.match(expected.rows[3], /SELECTED FREQUENCY MUST BE WITHIN/);
  await type(page, "x 5 <esc> <up> <f1>");
  await assertSession(page, `${box} x 5 <esc> <up> <f1>`, [[3, 10]]);
  await type(page, "<ret>");
  await assertSession(page, `${box} x 5 <esc> <up> <f1> <ret>`, [[3, 10], [4, 30], [8, 11]]);
});

test("a connector rated below the frequency opens its box, and ENTER asks again", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret> 2 500<ret> 7");
  const expected = await assertSession(page, "<ret> 2 500<ret> 7", [[3, 69], [5, 16], [8, 70]]);
  assert.match(expected.rows[3], /SELECTED FREQUENCY TOO HIGH FOR UHF/);
  assert.match(expected.rows[4], /MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 475 MHz/);
  await type(page, "<ret> 1");
  await assertSession(page, "<ret> 2 500<ret> 7 <ret> 1", [[3, 10], [4, 11]]);
});

test("Home, End and Alt with a key change nothing at the menu", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret> <home> <end> <alt-2> <alt-q> <alt-r> <ctrl-q>");
  assert.equal(await state(page), "waiting");
  await assertSession(page, "<ret> <home> <end>");
  const menu = expectedAfter("<ret>");
  assert.deepEqual(await screenRows(page), menu.rows, "still the menu");
});

test("Home, End and Alt with a key change nothing in a field", async () => {
  const page = await openClassic(browser);
  const keys = "<ret> 2 2<home><end><alt-4>4<alt-q><alt-g>00<ret> 1 1 5<home><alt-m>0<ret>";
  await type(page, keys);
  const expected = await assertSession(page, keys);
  assert.match(expected.rows[3], /FREQUENCY: {4}2400 MHz/);
  assert.match(expected.rows[4], /CABLE LENGTH: 50 Ft/);
});

test("colours from the address are the program's arguments", async () => {
  const page = await openClassic(browser, "#classic?colours=07,00,15,04");
  await assertSession(page, "", [[4, 23], [17, 29]], { args: ["07,00,15,04"] });
  await type(page, "<ret> 2");
  await assertSession(page, "<ret> 2", [[3, 10], [4, 11], [4, 70], [12, 1]], { args: ["07,00,15,04"] });
});

test("the usage screen ends the program and stays, with a way to start again", async () => {
  const page = await openClassic(browser, "#classic?usage");
  assert.equal(await state(page), "ended");
  const expected = expectedAfter("", { args: ["/?"] });
  assert.equal(expected.ended, true);
  await assertScreen(page, expected);
  assert.match(expected.rows[0], /^Enter foreground & background colors/);
  assert.ok(await page.locator(".classic").getByRole("button", { name: "Start again" }).isVisible());
});

test("the farewell stays on the screen and Start again runs the program afresh", async () => {
  const page = await openClassic(browser);
  await type(page, "<ret> q");
  assert.equal(await state(page), "ended");
  const farewell = await assertSession(page, "<ret> q");
  assert.equal(farewell.ended, true);
  assert.match(await page.locator(".classic-status").textContent(), /ended/);
  await type(page, "2 <ret>");  // keys after the end reach nothing
  await assertScreen(page, farewell);

  await page.locator(".classic").getByRole("button", { name: "Start again" }).click();
  await page.waitForFunction(() => document.querySelector(".classic").dataset.state === "waiting");
  await assertSession(page, "", [[17, 29]]);
  await page.locator("#classic-screen").click();
  await type(page, "<ret> 2 2400<ret> 1 1 50<ret>");
  await assertSession(page, "<ret> 2 2400<ret> 1 1 50<ret>");
});
