// The job in the address, the back button, the phone's width and what every user needs: labels,
// the keyboard, visible focus and readable contrast in both colour schemes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  artifact, assertNoNetwork, assertTableMatches, chooseMode, launchBrowser, openPage, toolJson,
  typeInto, waitForJob,
} from './support.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

async function fields(page) {
  return {
    mode: await page.locator('input[name="mode"]:checked').getAttribute('value'),
    frequency: await page.getByLabel('Frequency', { exact: true }).inputValue(),
    length: await page.getByLabel('Length', { exact: true }).inputValue(),
  };
}

test('a link opens its job, and the page keeps each new job in its address', async () => {
  const page = await openPage(browser, '#mode=attenuation&frequency=2.4G&length=30m');
  assert.deepEqual(await fields(page), { mode: 'attenuation', frequency: '2.4G', length: '30m' });
  assert.equal(await page.getByRole('radio', { name: 'GHz', exact: true }).isChecked(), true);
  await waitForJob(page, { frequency: '2.4 GHz', length: '30 m' });
  await assertTableMatches(page, toolJson('attenuation', '--frequency', '2.4G', '--length', '30m'));

  await chooseMode(page, 'Insertion loss');
  await page.getByLabel('Connector 2', { exact: true }).selectOption({ label: 'SMA' });
  await page.waitForFunction(() => window.location.hash.includes('connectors=1%2C2'));
  const link = page.url();
  const again = await openPage(browser, new URL(link).hash);
  assert.deepEqual(await fields(again), { mode: 'insertion-loss', frequency: '2.4G', length: '30m' });
  assert.equal(await again.getByLabel('Connector 2', { exact: true }).inputValue(), '2');
  await assertTableMatches(again, toolJson('insertion-loss', '--frequency', '2.4G', '--length', '30m', '--connectors', '1,2'));
  assertNoNetwork(page);
  assertNoNetwork(again);
  await page.close();
  await again.close();
});

test('the back button steps through the earlier jobs, one for each edited field', async () => {
  const page = await openPage(browser);
  await waitForJob(page, { frequency: '2400 MHz', length: '50 Ft' });
  await typeInto(page, 'Frequency', '900');  // one entry, however many keys
  await waitForJob(page, { frequency: '900 MHz' });
  await page.getByLabel('Frequency', { exact: true }).press('Tab');
  await typeInto(page, 'Length', '12m');
  await waitForJob(page, { frequency: '900 MHz', length: '12 m' });
  await chooseMode(page, 'Attenuation');
  await waitForJob(page, { frequency: '900 MHz', length: '12 m' });

  const steps = [
    [{ mode: 'insertion-loss', frequency: '900', length: '12m' }, ['insertion-loss', '--frequency', '900', '--length', '12m', '--connectors', '1,1']],
    [{ mode: 'insertion-loss', frequency: '900', length: '50' }, ['insertion-loss', '--frequency', '900', '--length', '50', '--connectors', '1,1']],
    [{ mode: 'insertion-loss', frequency: '2400', length: '50' }, ['insertion-loss', '--frequency', '2400', '--length', '50', '--connectors', '1,1']],
  ];
  for (const [shown, args] of steps) {
    await page.goBack();
    await page.waitForFunction((f) => document.getElementById('frequency').value === f.frequency
      && document.getElementById('length').value === f.length
      && document.querySelector('input[name="mode"]:checked').value === f.mode, shown);
    await assertTableMatches(page, toolJson(...args));
  }
  await page.goForward();
  await page.waitForFunction(() => document.getElementById('frequency').value === '900' && document.getElementById('length').value === '50');
  assertNoNetwork(page);
  await page.close();
});

test('the Classic link opens the classic screen, and the Calculator link comes back to the job', async () => {
  const job = '#mode=attenuation&frequency=900&length=12m';
  const page = await openPage(browser, job);
  await waitForJob(page, { frequency: '900 MHz', length: '12 m' });
  const calculator = page.locator('#calculator');
  const screen = page.locator('#classic-screen');
  await page.getByRole('link', { name: 'Classic', exact: true }).click();
  await page.waitForFunction(() => document.querySelector('.classic')?.dataset.state === 'waiting');
  assert.equal(new URL(page.url()).hash, '#classic');
  assert.equal(await screen.locator(':scope > *').count(), 25);
  assert.match(await screen.locator(':scope > *').nth(16).textContent(), /Press ENTER/);
  assert.ok(await screen.evaluate((element) => document.activeElement === element), 'the screen has the keyboard');
  assert.equal(await calculator.isVisible(), false);

  await page.getByRole('link', { name: 'Calculator', exact: true }).click();
  await calculator.waitFor({ state: 'visible' });
  assert.equal(await screen.isVisible(), false);
  assert.equal(new URL(page.url()).hash, job);
  assert.deepEqual(await fields(page), { mode: 'attenuation', frequency: '900', length: '12m' });
  await assertTableMatches(page, toolJson('attenuation', '--frequency', '900', '--length', '12m'));

  // Back steps to the classic view and then to the job again, which the classic address never
  // touched.
  await page.goBack();
  await screen.waitFor({ state: 'visible' });
  await page.goBack();
  await calculator.waitFor({ state: 'visible' });
  assert.equal(new URL(page.url()).hash, job);
  assert.deepEqual(await fields(page), { mode: 'attenuation', frequency: '900', length: '12m' });
  assertNoNetwork(page);
  await page.close();
});

test('at a phone\'s width the whole table shows without scrolling sideways', async () => {
  const phone = await launchBrowser({ viewport: { width: 360, height: 780 } });
  const cases = [
    ['insertion-loss', '#mode=insertion-loss&frequency=450&length=20&connectors=7,6'],
    ['attenuation', '#mode=attenuation&frequency=20000&length=99999'],
  ];
  for (const [name, fragment] of cases) {
    const page = await openPage(phone, fragment);
    await page.locator('#results tbody tr').first().waitFor();
    const widths = await page.evaluate(() => {
      const table = document.getElementById('results').getBoundingClientRect();
      const cells = [...document.querySelectorAll('#results th, #results td')].map((cell) => cell.getBoundingClientRect().right);
      return { page: document.documentElement.scrollWidth, view: window.innerWidth, table: table.right, cells: Math.max(...cells), wrap: document.querySelector('.table-wrap').scrollWidth <= document.querySelector('.table-wrap').clientWidth };
    });
    assert.ok(widths.page <= widths.view, `${name}: the page is ${widths.page} px wide`);
    assert.ok(widths.table <= widths.view && widths.cells <= widths.view, `${name}: the table reaches ${widths.table} px`);
    assert.ok(widths.wrap, `${name}: the table scrolls sideways`);
    await page.screenshot({ path: artifact(`phone-${name}.png`), fullPage: true });
    assertNoNetwork(page);
    await page.close();
  }
  await phone.close();
});

// WCAG 2 contrast of two CSS colours.
function contrast(a, b) {
  const luminance = (rgb) => {
    const [r, g, bl] = rgb.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

for (const scheme of ['light', 'dark']) {
  test(`every text is readable in the ${scheme} scheme (WCAG AA)`, async () => {
    const context = await launchBrowser({ colorScheme: scheme });
    const page = await openPage(context, '#mode=insertion-loss&frequency=30000&length=50');
    await page.locator('#frequency-refusal').filter({ hasText: 'The frequency must be from 0.5 to 20,000 MHz' }).waitFor();
    await typeInto(page, 'Frequency', '2400');  // a table and a refusal side by side
    await typeInto(page, 'Length', '0');
    await page.locator('#length-refusal').filter({ hasText: 'The length must be above 0' }).waitFor();
    const pairs = await page.evaluate(() => {
      const background = (element) => {
        for (let e = element; e; e = e.parentElement) {
          const colour = getComputedStyle(e).backgroundColor;
          if (!/rgba\(.*, 0\)$/.test(colour) && colour !== 'transparent') return colour;
        }
        return 'rgb(255, 255, 255)';
      };
      const texts = [...document.querySelectorAll('h1, h2, p, label span, legend, th, td, button, .group, input, select, .stale')]
        .filter((e) => e.offsetParent !== null && e.textContent.trim() !== '' || e.matches('input, select'));
      return texts.map((e) => ({ what: `${e.tagName.toLowerCase()}#${e.id} ${e.textContent.trim().slice(0, 30)}`, fg: getComputedStyle(e).color, bg: background(e) }));
    });
    assert.ok(pairs.length > 50);
    for (const { what, fg, bg } of pairs) {
      assert.ok(contrast(fg, bg) >= 4.5, `${what}: ${fg} on ${bg} is ${contrast(fg, bg).toFixed(2)}:1`);
    }
    // The chart's lines and the frequency marker are graphics: 3:1 against the chart.
    const strokes = await page.evaluate(() => {
      const chart = getComputedStyle(document.querySelector('#plot svg rect')).fill;
      return [...document.querySelectorAll('#plot path.line, #plot line.job-frequency')]
        .map((e) => ({ what: e.dataset.name || 'the job frequency', fg: getComputedStyle(e).stroke, bg: chart }));
    });
    // A field's and a switch's border is what shows where to type or press: 3:1 (WCAG 1.4.11),
    // and a placeholder is text: 4.5:1.
    const borders = await page.evaluate(() => {
      const background = (element) => {
        for (let e = element.parentElement; e; e = e.parentElement) {
          const colour = getComputedStyle(e).backgroundColor;
          if (!/rgba\(.*, 0\)$/.test(colour) && colour !== 'transparent') return colour;
        }
        return 'rgb(255, 255, 255)';
      };
      return [...document.querySelectorAll('input[type="text"]:not([aria-invalid="true"]), select, .segments')]
        .filter((e) => e.offsetParent !== null)
        .map((e) => ({ what: e.id || e.className, fg: getComputedStyle(e).borderTopColor, bg: background(e) }));
    });
    assert.ok(borders.length >= 6);
    for (const { what, fg, bg } of borders) {
      assert.ok(contrast(fg, bg) >= 3, `the border of ${what}: ${fg} on ${bg} is ${contrast(fg, bg).toFixed(2)}:1`);
    }
    await page.locator('#link-link').click();
    await page.locator('html[data-view="link"]').waitFor();
    const placeholder = await page.evaluate(() => {
      const field = document.getElementById('segment-1-length');
      return { fg: getComputedStyle(field, '::placeholder').color, bg: getComputedStyle(field).backgroundColor };
    });
    assert.ok(contrast(placeholder.fg, placeholder.bg) >= 4.5, `a placeholder: ${placeholder.fg} on ${placeholder.bg}`);
    await page.locator('#calculator-link').click();
    await page.locator('html[data-view="calculator"]').waitFor();
    assert.ok(strokes.length >= 5);
    for (const { what, fg, bg } of strokes) {
      assert.ok(contrast(fg, bg) >= 3, `${what}: ${fg} on ${bg} is ${contrast(fg, bg).toFixed(2)}:1`);
    }
    await page.screenshot({ path: artifact(`desktop-${scheme}.png`), fullPage: true });
    assertNoNetwork(page);
    await context.close();
  });
}

test('every control has a visible label and is reached and worked by the keyboard alone', async () => {
  const page = await openPage(browser);
  const unlabelled = await page.evaluate(() => [...document.querySelectorAll('input, select, button')]
    .filter((e) => {
      const name = e.getAttribute('aria-label') || [...(e.labels || [])].map((l) => l.textContent).join('') || e.textContent;
      return !name.trim();
    }).map((e) => e.outerHTML));
  assert.deepEqual(unlabelled, []);

  // From the top of the page with Tab alone to the frequency, then typing a job.
  await page.locator('body').focus();
  const reached = [];
  for (let i = 0; i < 12 && !reached.includes('frequency'); i++) {
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e.matches('.segments input') ? e.nextElementSibling : e);
      return { id: e.id || e.name, outline: style.outlineStyle, width: parseFloat(style.outlineWidth) };
    });
    assert.ok(focused.outline !== 'none' && focused.width >= 2, `no visible focus on ${focused.id}`);
    reached.push(focused.id);
  }
  assert.ok(reached.includes('mode'), `the mode switch is reached: ${reached}`);
  assert.equal(reached.at(-1), 'frequency');
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.type('1.5G');
  await page.keyboard.press('Tab');  // the unit buttons
  await page.keyboard.press('Tab');  // the common bands
  await page.keyboard.press('Tab');  // the length
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.type('75');
  await waitForJob(page, { frequency: '1.5 GHz', length: '75 Ft' });
  await assertTableMatches(page, toolJson('insertion-loss', '--frequency', '1.5G', '--length', '75', '--connectors', '1,1'));

  // Sorting from the keyboard.
  await page.locator('#results thead button').nth(4).focus();
  await page.keyboard.press('Enter');
  await page.locator('#results thead th[aria-sort="ascending"]').waitFor();
  assert.equal(await page.evaluate(() => document.activeElement.dataset.sort), '4');
  assertNoNetwork(page);
  await page.close();
});
