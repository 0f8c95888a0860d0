// What the page compiles as it opens: the calculator's module only. The classic program's module
// travels in the same file but is decoded and compiled when its view is first shown, and then
// runs as it always did.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoNetwork, launchBrowser, openPage, typeInto, waitForJob } from './support.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
  // Every WebAssembly module the page makes, in order, by the size of its binary.
  await browser.addInitScript(() => {
    window.compiledModules = [];
    const note = (source) => window.compiledModules.push(source instanceof WebAssembly.Module ? 'module' : source.byteLength);
    const { instantiate, compile, instantiateStreaming, compileStreaming } = WebAssembly;
    WebAssembly.instantiate = (source, ...rest) => { note(source); return instantiate(source, ...rest); };
    WebAssembly.compile = (source, ...rest) => { note(source); return compile(source, ...rest); };
    WebAssembly.instantiateStreaming = (...args) => { window.compiledModules.push('stream'); return instantiateStreaming(...args); };
    WebAssembly.compileStreaming = (...args) => { window.compiledModules.push('stream'); return compileStreaming(...args); };
  });
});
after(async () => { await browser.close(); });

const compiled = (page) => page.evaluate(() => window.compiledModules);

test('the classic program is compiled only when its view is first shown, and runs then', async () => {
  const page = await openPage(browser);
  const atOpen = await compiled(page);
  assert.equal(atOpen.length, 1, `one module at the open, the calculator's: ${atOpen}`);
  await typeInto(page, 'Frequency', '900');
  await waitForJob(page, { frequency: '900 MHz' });
  assert.deepEqual(await compiled(page), atOpen, 'a job compiles nothing more');

  await page.getByRole('link', { name: 'Classic', exact: true }).click();
  await page.waitForFunction(() => document.querySelector('.classic')?.dataset.state === 'waiting');
  const withClassic = await compiled(page);
  assert.equal(withClassic.length, 2, `the classic program's module once its view is shown: ${withClassic}`);
  assert.notEqual(withClassic[1], withClassic[0], 'a module other than the calculator\'s');
  const screen = page.locator('#classic-screen > *');
  assert.equal(await screen.count(), 25);
  assert.match(await screen.nth(16).textContent(), /Press ENTER/);

  // Back to the calculator and to the program again: it is where it was, nothing compiled again.
  await page.getByRole('link', { name: 'Calculator', exact: true }).click();
  await page.locator('#calculator').waitFor({ state: 'visible' });
  await page.goBack();
  await page.locator('#classic-screen').waitFor({ state: 'visible' });
  assert.deepEqual(await compiled(page), withClassic);
  assertNoNetwork(page);
  await page.close();
});

test('a page opened at the classic view compiles both modules and shows the program', async () => {
  const page = await openPage(browser, '#classic');
  await page.waitForFunction(() => document.querySelector('.classic')?.dataset.state === 'waiting');
  assert.equal((await compiled(page)).length, 2);
  assert.match(await page.locator('#classic-screen > *').nth(16).textContent(), /Press ENTER/);
  assertNoNetwork(page);
  await page.close();
});
