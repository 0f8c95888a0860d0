// Debian's chromium, headless and offline, driven by playwright-core, for the classic view's tests
// and benchmark: every request but the page's own file is refused and remembered.
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { execFileSync } from "node:child_process";
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { chromium } from "playwright-core";

export const pagePath = resolve(process.env.CLASSIC_PAGE || "build/web/quillons.html");

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const candidate of ["/usr/bin/chromium", "/usr/bin/chromium-browser"]) {
    if (existsSync(candidate)) return candidate;
  }
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error("chromium is not installed (make deps installs it)");
}

// One browser with a fresh profile; close() removes the profile. The device (its viewport, its
// pixels to a CSS pixel, a touch screen) is a desktop's unless the options say otherwise.
export async function launchBrowser(device = {}) {
  if (!existsSync(pagePath)) throw new Error(`${pagePath} is missing: make web builds it`);
  const profile = mkdtempSync(join(tmpdir(), "quillons-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args,
    acceptDownloads: true,
    viewport: { width: 1280, height: 800 },
    ...device,
  });
  const refused = [];
  const pageUrl = pathToFileURL(pagePath).href;
  await context.route("**/*", (route) => {
    const url = route.request().url();
    if (url.split("#")[0] === pageUrl) return route.continue();
    refused.push(url);
    return route.abort();
  });
  context.on("request", (request) => {
    const url = request.url();
    if (url.split("#")[0] !== pageUrl && !url.startsWith("blob:") && !url.startsWith("data:")) refused.push(url);
  });
  return {
    context,
    refused,
    pageUrl,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One browser for every test of a file, handed to use once started; at the end it must have
// refused no request, as the page makes none.
export function shareBrowser(use) {
  let browser;
  before(async () => {
    browser = await launchBrowser();
    use(browser);
  });
  after(async () => {
    assert.deepEqual(browser.refused, [], "the page made no network request");
    await browser.close();
  });
}
