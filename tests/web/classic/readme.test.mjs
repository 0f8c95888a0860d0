// README.DOC from the instructions page: the notice, the page's own pager over the screen, and
// back to the instructions by q, Escape, Ctrl+C or reading on past the end.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { shareBrowser } from "./browser.mjs";
import { openClassic, type, expectedAfter, assertScreen, state } from "./classic_session.mjs";

const readme = readFileSync(new URL("../../../README.DOC", import.meta.url), "utf8");
const toReadme = "<ret> r m <ret>";
// The in-memory console's pager returns at once: the instructions again.
const instructions = expectedAfter(toReadme);

let browser;
shareBrowser((started) => { browser = started; });

async function openReadme(page) {
  await type(page, "<ret> r m");
  await assertScreen(page, expectedAfter("<ret> r m"));
  await type(page, "x <space> <esc>");  // the notice waits for ENTER only
  assert.equal(await state(page), "waiting");
  await assertScreen(page, expectedAfter("<ret> r m x <space> <esc>"));
  await type(page, "<ret>");
  assert.equal(await state(page), "pager");
  const pager = page.locator(".classic").getByRole("dialog", { name: "README.DOC" });
  assert.ok(await pager.isVisible());
  assert.equal(await page.locator(".classic-pager-text").textContent(), readme);
  return pager;
}

test("q closes README.DOC and the instructions stand again; M opens it once more", async () => {
  const page = await openClassic(browser);
  const pager = await openReadme(page);
  await type(page, "<down> <pgdn>");
  assert.equal(await state(page), "pager", "scrolling keeps the pager open");
  assert.ok(await page.locator(".classic-pager-text").evaluate((t) => t.scrollTop > 0));
  await type(page, "q");
  assert.ok(await pager.isHidden());
  assert.equal(await state(page), "waiting");
  await assertScreen(page, instructions);
  assert.match(instructions.rows[1], /INSTRUCTIONS/);

  await type(page, "m <ret>");
  assert.ok(await pager.isVisible());
  assert.equal(await page.locator(".classic-pager-text").evaluate((t) => t.scrollTop), 0, "from the top");
  await type(page, "<esc>");
  assert.ok(await pager.isHidden());
  await assertScreen(page, expectedAfter(`${toReadme} m <ret>`));
  await type(page, "q");
  await assertScreen(page, expectedAfter(`${toReadme} m <ret> q`));
});

test("reading on past the end closes README.DOC", async () => {
  const page = await openClassic(browser);
  const pager = await openReadme(page);
  await type(page, "<end>");
  assert.ok(await pager.isVisible(), "the last page stays readable");
  await type(page, "<space>");
  assert.ok(await pager.isHidden());
  await assertScreen(page, instructions);
});

test("Ctrl+C closes README.DOC, as the notice says", async () => {
  const page = await openClassic(browser);
  const pager = await openReadme(page);
  await page.keyboard.press("Control+c");
  await page.waitForFunction(() => document.querySelector(".classic").dataset.state === "waiting");
  assert.ok(await pager.isHidden());
  await assertScreen(page, instructions);
});
