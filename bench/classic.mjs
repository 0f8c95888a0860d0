// The classic view in headless chromium: the time from a key to its frame (goal: within one frame,
// 16 ms) and the processor time the page uses while the program waits for a key (goal: none).
//   node bench/classic.mjs [build/web/quillons.html]
import { statSync } from "node:fs";
import { resolve } from "node:path";

process.env.CLASSIC_PAGE = resolve(process.argv[2] || "build/web/quillons.html");
const { launchBrowser, pagePath } = await import("../tests/web/classic/browser.mjs");

const keyCount = 100;
const idleSeconds = 3;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

async function waitingFor(page) {
  await page.waitForFunction(() => document.querySelector(".classic").dataset.state === "waiting");
}

// Processor time of the page's main thread per second of waiting, from chromium's own counters.
async function idleUse(page, session) {
  await waitingFor(page);
  const metric = async () => Object.fromEntries(
    (await session.send("Performance.getMetrics")).metrics.map(({ name, value }) => [name, value]));
  const start = await metric();
  await new Promise((done) => setTimeout(done, idleSeconds * 1000));
  const end = await metric();
  const perSecond = (name) => ((end[name] - start[name]) * 1000) / idleSeconds;
  return { script: perSecond("ScriptDuration"), task: perSecond("TaskDuration") };
}

const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  const session = await browser.context.newCDPSession(page);
  await session.send("Performance.enable");
  const opened = Date.now();
  await page.goto(`${browser.pageUrl}#classic`);
  await waitingFor(page);
  const startUp = Date.now() - opened;
  const title = await idleUse(page, session);

  await page.keyboard.press("Enter");
  const menu = await idleUse(page, session);
  await page.keyboard.press("2");
  const field = await idleUse(page, session);

  // Each key's time from its keydown to the screen's change, and to the frame that shows it.
  await page.evaluate(() => {
    window.keyTimes = [];
    let pressed = null;
    window.addEventListener("keydown", () => {
      pressed = performance.now();
    }, true);
    new MutationObserver(() => {
      if (pressed === null) return;
      const key = pressed;
      const drawn = performance.now();
      pressed = null;
      requestAnimationFrame(() => window.keyTimes.push({ drawn: drawn - key, frame: performance.now() - key }));
    }).observe(document.getElementById("classic-screen"), { childList: true, subtree: true, characterData: true });
  });
  for (let i = 0; i < keyCount; ++i) {
    await page.keyboard.press(i % 2 === 0 ? "1" : "Backspace");
    await page.waitForFunction((n) => window.keyTimes.length === n, i + 1);
  }
  const times = await page.evaluate(() => window.keyTimes);
  const drawn = times.map((t) => t.drawn);
  const frame = times.map((t) => t.frame);

  const size = statSync(pagePath).size;
  console.log(`classic view: ${pagePath} is ${(size / 1024).toFixed(0)} KiB; first screen waits for a key after ${startUp} ms`);
  console.log(`classic view: key to screen drawn: median ${percentile(drawn, 50).toFixed(2)} ms, 95th ${percentile(drawn, 95).toFixed(2)} ms, worst ${Math.max(...drawn).toFixed(2)} ms over ${keyCount} keys (goal: 16 ms)`);
  console.log(`classic view: key to the frame that shows it: median ${percentile(frame, 50).toFixed(2)} ms, 95th ${percentile(frame, 95).toFixed(2)} ms`);
  for (const [name, use] of [["title screen (blinking prompt)", title], ["menu", menu], ["field (blinking cursor)", field]]) {
    console.log(`classic view: idle at the ${name}: script ${use.script.toFixed(2)} ms/s, main thread ${use.task.toFixed(2)} ms/s (${(use.task / 10).toFixed(2)} % of one core)`);
  }
  if (browser.refused.length) throw new Error(`the page asked for ${browser.refused.join(", ")}`);
} finally {
  await browser.close();
}
