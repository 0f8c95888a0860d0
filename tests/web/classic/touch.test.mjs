// A phone's user types to the program: a tap on the screen raises the keyboard of a real text
// field, whose characters come as input events (a phone's key events say "Unidentified"), and a
// row of buttons gives the keys a phone lacks, each the same key as a keyboard's.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser } from "./browser.mjs";
import { openClassic, expectedAfter, assertScreen, settle, state, type } from "./classic_session.mjs";

let browser;
test.before(async () => {
  browser = await launchBrowser({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
});
test.after(async () => {
  assert.deepEqual(browser.refused, [], "the page made no network request");
  await browser.close();
});

const field = ".classic-typing";

test("the field raises a phone's keyboard and a tap on the screen gives it the keys", async () => {
  const page = await openClassic(browser);
  assert.ok(await page.isVisible(field), "the field is shown on a phone");
  const attributes = await page.$eval(field, (input) => ({
    tag: input.tagName, type: input.type, inputmode: input.getAttribute("inputmode"),
    enterkeyhint: input.getAttribute("enterkeyhint"), name: input.labels[0]?.textContent.trim(),
  }));
  assert.deepEqual(attributes, { tag: "INPUT", type: "text", inputmode: "text", enterkeyhint: "enter", name: "Type to the program" });
  await page.locator("#classic-screen").tap();
  assert.ok(await page.$eval(field, (input) => document.activeElement === input), "the tap gave the field the focus");
});

// Each step as a phone sends it, and the key script that the in-memory console is given for the
// same steps so far.
test("characters typed on a phone and the key buttons reach the program", async () => {
  const page = await openClassic(browser);
  const view = page.locator(".classic");
  await page.locator("#classic-screen").tap();
  const steps = [
    ["button", "Enter", "<ret>"],
    ["text", "2", "2"],
    ["text", "240", "240"],
    ["button", "Backspace", "<bs>"],
    ["button", "Left arrow", "<left>"],
    ["button", "Right arrow", "<right>"],
    ["button", "Up arrow", "<up>"],
    ["button", "Down arrow", "<down>"],
    ["button", "PgDn", "<pgdn>"],
    ["button", "PgUp", "<pgup>"],
    ["button", "Esc", "<esc>"],
  ];
  let script = "";
  for (const [how, what, keys] of steps) {
    if (how === "button") await view.getByRole("button", { name: what, exact: true }).tap();
    else await page.keyboard.insertText(what);  // an input event alone, as a phone's keyboard sends
    await settle(page);
    script += ` ${keys}`;
    await assertScreen(page, expectedAfter(script));
    assert.equal(await page.$eval(field, (input) => input.value), "", `the field is emptied after ${what}`);
    assert.ok(await page.$eval(field, (input) => document.activeElement === input), `the field keeps the keyboard after ${what}`);
  }
});

test("a character being composed reaches the program once, when its composition ends", async () => {
  const page = await openClassic(browser);
  await page.locator(".classic").getByRole("button", { name: "Enter", exact: true }).tap();
  await settle(page);
  const composing = await page.$eval(field, (input) => {
    input.focus();
    input.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
    input.value = "2";
    input.dispatchEvent(new InputEvent("input", { data: "2", inputType: "insertCompositionText", isComposing: true }));
    const whileComposing = document.querySelector(".classic").dataset.state;
    input.dispatchEvent(new CompositionEvent("compositionend", { data: "2" }));
    return whileComposing;
  });
  assert.equal(composing, "waiting", "nothing reached the program while composing");
  await settle(page);
  await assertScreen(page, expectedAfter("<ret> 2"));
  assert.equal(await state(page), "waiting");
});

test("while README.DOC is open the buttons and the field page through it and close it", async () => {
  const page = await openClassic(browser);
  const view = page.locator(".classic");
  const toReadme = "<ret> r m <ret>";
  await type(page, toReadme);
  assert.equal(await state(page), "pager");
  await view.getByRole("button", { name: "PgDn", exact: true }).tap();
  await page.waitForFunction(() => document.querySelector(".classic-pager-text").scrollTop > 0);
  await view.getByRole("button", { name: "PgUp", exact: true }).tap();
  await page.waitForFunction(() => document.querySelector(".classic-pager-text").scrollTop === 0);
  assert.equal(await state(page), "pager", "paging keeps the pager open");
  await page.locator(field).focus();
  await page.keyboard.insertText("q");
  await settle(page);
  assert.ok(await view.getByRole("dialog", { name: "README.DOC" }).isHidden());
  await assertScreen(page, expectedAfter(toReadme));
  await view.getByRole("button", { name: "Esc", exact: true }).tap();
  await settle(page);
  await assertScreen(page, expectedAfter(`${toReadme} <esc>`));
});
