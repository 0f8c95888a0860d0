// The classic screen at a size one can read on any screen: never below the reader's text size
// (panned in its box where the window is smaller), larger under the browser's zoom, with no line
// of the frame's colour between its rows, and blinking the reader can pause.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser } from "./browser.mjs";
import { openClassic, type, palette } from "./classic_session.mjs";

// A browser of its own for each device, closed (having made no request) when the test is done.
async function withDevice(device, use) {
  const browser = await launchBrowser(device);
  try {
    await use(browser);
    assert.deepEqual(browser.refused, [], "the page made no network request");
  } finally {
    await browser.close();
  }
}

// The grid's text as it stands on the device: its CSS size, and the device pixels of it.
async function textSize(page) {
  await page.waitForFunction(() => document.querySelector(".classic").dataset.fit);
  return page.evaluate(() => {
    const size = parseFloat(getComputedStyle(document.querySelector(".classic-canvas")).fontSize);
    return { css: size, device: size * devicePixelRatio };
  });
}

const phone = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

test("on a 360 px phone the screen keeps legible text and pans in its box", async () => {
  await withDevice(phone, async (browser) => {
    const page = await openClassic(browser);
    const size = await textSize(page);
    assert.ok(size.css >= 10, `text of ${size.css} px`);
    const rootSize = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).fontSize));
    assert.ok(size.css >= rootSize, `text of ${size.css} px, below the reader's ${rootSize} px`);
    assert.equal(await page.$eval(".classic", (view) => view.dataset.fit), "panned");
    assert.ok(await page.isVisible(".classic-turn-hint"), "a portrait phone is told it may turn");
    // Scrolled to its far edge, the stage shows the screen's last column: nothing is cut off.
    const reach = await page.evaluate(() => {
      const stage = document.querySelector(".classic-stage");
      const wider = stage.scrollWidth > stage.clientWidth;
      stage.scrollLeft = stage.scrollWidth;
      stage.scrollTop = stage.scrollHeight;
      const screen = document.getElementById("classic-screen").getBoundingClientRect();
      const box = stage.getBoundingClientRect();
      return { wider, rightInside: screen.right <= box.right + 0.5, bottomInside: screen.bottom <= box.bottom + 0.5,
        pageWider: document.documentElement.scrollWidth > innerWidth };
    });
    assert.deepEqual(reach, { wider: true, rightInside: true, bottomInside: true, pageWider: false });
  });
});

test("at 200 % zoom the screen's text is larger than at 100 %", async () => {
  // The browser's zoom halves the window's CSS pixels and doubles the device pixels of each.
  const sizes = [];
  for (const device of [
    { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
    { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
  ]) {
    await withDevice(device, async (browser) => {
      sizes.push(await textSize(await openClassic(browser)));
    });
  }
  assert.ok(sizes[1].device > sizes[0].device, `${sizes[1].device} device px at 200 %, ${sizes[0].device} at 100 %`);
});

// The pixels of the screen that change with the frame's colour behind it: any is a seam.
async function framePixelsShowing(page) {
  const shots = [];
  for (const colour of ["rgb(0, 0, 0)", "rgb(255, 255, 255)"]) {
    await page.$eval(".classic-border", (frame, background) => { frame.style.backgroundColor = background; }, colour);
    shots.push((await page.locator("#classic-screen").screenshot()).toString("base64"));
  }
  return page.evaluate(async (images) => {
    const pixels = [];
    for (const image of images) {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${image}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      pixels.push({ width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data });
    }
    const [dark, light] = pixels;
    // The outermost pixels may straddle the screen's own edge.
    const edge = Math.ceil(2 * devicePixelRatio);
    const rows = [];
    for (let y = edge; y < dark.height - edge; ++y) {
      for (let x = edge; x < dark.width - edge; ++x) {
        const at = (y * dark.width + x) * 4;
        if ([0, 1, 2].some((c) => dark.data[at + c] !== light.data[at + c])) {
          rows.push(y);
          break;
        }
      }
    }
    return { rows, height: dark.height };
  }, shots);
}

test("no line of the frame's colour shows between the rows, at 1x and 2x", async () => {
  for (const [width, height, scale] of [[1280, 800, 1], [1000, 700, 1], [1280, 800, 2], [1111, 777, 2]]) {
    await withDevice({ viewport: { width, height }, deviceScaleFactor: scale }, async (browser) => {
      const page = await openClassic(browser);
      await page.emulateMedia({ reducedMotion: "reduce" });  // the same frame in both shots
      await type(page, "<ret>");  // the menu: boxes of one colour on another
      const seams = await framePixelsShowing(page);
      assert.deepEqual(seams.rows, [], `${width} x ${height} at ${scale}x: the frame shows through on pixel rows ${seams.rows.slice(0, 8)} of ${seams.height}`);
    });
  }
});

test("the page's control pauses the blinking and lets it go on again", async () => {
  await withDevice({}, async (browser) => {
    const page = await openClassic(browser);
    const view = page.locator(".classic");
    const pause = view.getByRole("button", { name: "Pause blinking" });
    const blinking = "#classic-screen > :nth-child(17) .blink";
    const hidden = "rgba(0, 0, 0, 0)";
    await page.waitForFunction(([selector, gone]) => getComputedStyle(document.querySelector(selector)).color === gone, [blinking, hidden]);
    await pause.click();
    assert.equal(await pause.getAttribute("aria-pressed"), "true");
    await page.waitForFunction(() => document.querySelector(".classic").dataset.blink === "steady");
    assert.equal(await page.$eval(blinking, (node) => getComputedStyle(node).color), palette[15], "the prompt stands steady");
    assert.equal(await page.$eval(".classic", (node) => node.dataset.blinkText), undefined, "no phase turns while paused");
    // Paused, it stays paused through a new run of the program.
    await view.getByRole("button", { name: "Start again" }).click();
    await page.waitForFunction(() => document.querySelector(".classic").dataset.state === "waiting");
    assert.equal(await page.$eval(".classic", (node) => node.dataset.blink), "steady");

    await pause.click();
    assert.equal(await pause.getAttribute("aria-pressed"), "false");
    await page.waitForFunction(([selector, gone]) => getComputedStyle(document.querySelector(selector)).color === gone, [blinking, hidden]);
  });
});
