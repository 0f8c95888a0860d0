// The page as an accessibility engine (axe-core) sees it: each view, its print, and an open
// refusal, in both schemes on a desktop and a phone, against the A and AA rules of WCAG 2.0 to 2.2.
// The page's policy allows no script but its own, so axe's source is evaluated through the
// debugging protocol (page.evaluate), which the policy does not govern; the page itself stays
// under its policy.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { assertNoNetwork, launchBrowser, openPage, typeInto } from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const wcagTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];
const job = '#mode=insertion-loss&frequency=2400&length=50&connectors=1,1';
const link = '#link?frequency=900&segment=SQ10P-50:3ft:1,1&segment=RA20P-50:30m:1,1&power=50dBm';

async function violations(page) {
  if (!(await page.evaluate(() => typeof globalThis.axe === 'object'))) await page.evaluate(axeSource);
  return page.evaluate((tags) => globalThis.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] })
    .then((result) => result.violations.map((v) => ({
      rule: v.id,
      nodes: v.nodes.map((n) => `    ${n.target.join(' ')}: ${n.failureSummary.replace(/\s+/g, ' ')}`),
    }))), wcagTags);
}

function describe(found) {
  return found.map((v) => `  ${v.rule}\n${v.nodes.join('\n')}`).join('\n');
}

// Each view as a user reaches it, from the page as openPage leaves it.
const views = [
  ['Calculator', async (page) => { await page.locator('#results tbody tr').first().waitFor(); }],
  ['Calculator print', async (page) => {
    await page.locator('#results tbody tr').first().waitFor();
    await page.emulateMedia({ media: 'print' });
  }],
  ['Calculator with the load, the velocity factor and the parts', async (page) => {
    await page.goto(`${page.url().split('#')[0]}${job}&power=100W&load-swr=1.5&velocity-factor=0.85`);
    await page.locator('#results thead th', { hasText: 'Delay ns' }).waitFor();
    await page.locator('#show-parts').click();
    await page.locator('#results thead th', { hasText: 'Reflective loss dB' }).waitFor();
  }],
  ['a refused field', async (page) => {
    await typeInto(page, 'Frequency', 'abc');
    await page.locator('#frequency').blur();
    await page.locator('#frequency[aria-invalid="true"]').waitFor();
    await page.locator('#frequency-refusal').filter({ hasText: /\S/ }).waitFor();
  }],
  ['Link', async (page) => {
    await page.goto(page.url().split('#')[0] + link);
    await page.locator('#link-total dd[data-field="powerOut"]').waitFor();
  }],
  ['Link across a range with the load', async (page) => {
    await page.goto(`${page.url().split('#')[0]}${link}&load-swr=1.5&velocity-factor=0.85&from=100&to=3G&points=20&log`);
    await page.locator('#link-plot svg path.line').first().waitFor();
  }],
  ['Link print', async (page) => {
    await page.goto(page.url().split('#')[0] + link);
    await page.locator('#link-total dd[data-field="powerOut"]').waitFor();
    await page.emulateMedia({ media: 'print' });
  }],
  ['Classic', async (page) => {
    await page.locator('#classic-link').click();
    await page.locator('.classic-screen').waitFor();
  }],
  ['Classic print', async (page) => {
    await page.locator('#classic-link').click();
    await page.locator('.classic-print-view').waitFor({ state: 'attached' });
    await page.emulateMedia({ media: 'print' });
  }],
];

for (const scheme of ['light', 'dark']) {
  for (const [width, height] of [[1280, 800], [360, 740]]) {
    test(`axe finds no WCAG 2.2 A or AA violation at ${width} x ${height} in the ${scheme} scheme`, async () => {
      const browser = await launchBrowser({ viewport: { width, height }, colorScheme: scheme });
      const failed = [];
      for (const [name, reach] of views) {
        const page = await openPage(browser, job);
        await reach(page);
        const found = await violations(page);
        if (found.length) failed.push(`${name}:\n${describe(found)}`);
        assertNoNetwork(page);
        await page.close();
      }
      await browser.close();
      assert.equal(failed.length, 0, `axe's violations at ${width} x ${height}, ${scheme}:\n${failed.join('\n')}`);
    });
  }
}

// What a screen reader is handed: chromium's own accessibility tree, read through the debugging
// protocol, not a name computed again by the test.
async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value.value;
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const shown = (node) => ({
    role: node.role?.value, name: node.name?.value || '', disabled: property(node, 'disabled') === true,
  });
  const within = (top) => {
    const found = [];
    const walk = (node) => {
      if (!node.ignored) found.push(shown(node));
      for (const id of node.childIds || []) if (byId.has(id)) walk(byId.get(id));
    };
    walk(top);
    return found;
  };
  const all = within(nodes[0]);
  // Everything under the first table of this name: its rows, headers and boxes alone.
  all.underTable = (name) => within(nodes.find((node) => node.role?.value === 'table' && name.test(node.name?.value || '')));
  return all;
}

test('a screen reader hears the table\'s job, each row by its cable\'s name alone, the sorted column and why a connector is greyed', async () => {
  const browser = await launchBrowser();
  const page = await openPage(browser, '#mode=insertion-loss&frequency=2400&length=50&connectors=1,1');
  await page.locator('#results thead button').nth(3).click();
  await page.locator('#results thead th[aria-sort="ascending"]').waitFor();
  const names = await page.locator('#results tbody th .name').allTextContents();
  assert.equal(names.length, 13);
  const tree = await accessibilityTree(page);
  const tableName = /^Insertion loss of every cable: FREQUENCY: 2400 MHz · CABLE LENGTH: 50 Ft/;
  const tables = tree.filter((node) => node.role === 'table').map((node) => node.name);
  assert.ok(tables.some((name) => tableName.test(name)), `no table states the job: ${tables.join(' | ')}`);
  const results = tree.underTable(tableName);
  const of = (role) => results.filter((node) => node.role === role);
  assert.deepEqual(of('rowheader').map((node) => node.name), names);
  // Chromium's protocol leaves aria-sort out of the tree it hands over, so the attribute is read:
  // one column, the one pressed, and no other claiming an order.
  const sorts = await page.locator('#results thead th').evaluateAll((all) => all.map((th) => th.getAttribute('aria-sort') || 'none'));
  assert.deepEqual(sorts.map((sort, i) => (sort === 'none' ? null : [i, sort])).filter(Boolean), [[sorts.indexOf('ascending'), 'ascending']]);
  assert.ok(of('columnheader').length >= sorts.length, 'a column header is missing from the tree');
  assert.deepEqual(of('checkbox').map((node) => node.name), names.map((name) => `Show ${name} in the chart`));

  const greyed = tree.filter((node) => node.role === 'option').filter((node) => node.disabled);
  assert.ok(greyed.length >= 2, 'no connector is greyed at 2400 MHz');
  for (const node of greyed) assert.match(node.name, /^.+ \(rated up to [\d,.]+ MHz, below this frequency\)$/);
  assertNoNetwork(page);
  await browser.close();
});
