// P at the results prints to the page's printer: the box is seen while it prints, the report is
// the printer's bytes for the whole run, and printer faults give the printer-error box and back.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFile, mkdtemp } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { shareBrowser } from "./browser.mjs";
import {
  openClassic, type, expectedAfter, assertScreen, assertColoursAt, screenRows, state,
} from "./classic_session.mjs";

const typical = "<ret> 2 2400<ret> 1 1 50<ret>";

let browser;
shareBrowser((started) => { browser = started; });

async function downloadedReport(page) {
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.locator(".classic").getByRole("button", { name: "Download report" }).click(),
  ]);
  assert.equal(download.suggestedFilename(), "LPT1.TXT");
  return readFile(await download.path());
}

// Samples, at every frame the browser renders, row 13 and whether report bytes have arrived.
async function sampleFrames(page) {
  await page.evaluate(() => {
    window.frameSamples = [];
    window.sampling = true;
    const sample = () => {
      window.frameSamples.push({
        row13: document.getElementById("classic-screen").children[12].textContent,
        printed: !document.querySelector(".classic-download").disabled,
      });
      if (window.sampling) requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
}

async function choosePrinter(page, label) {
  await page.locator(".classic").getByLabel("Printer").selectOption({ label });
  await page.locator("#classic-screen").focus();
}

test("the printing box is seen before the report goes out, and the results come back", async () => {
  const page = await openClassic(browser);
  await type(page, typical);
  const results = await screenRows(page);
  assert.ok(await page.locator(".classic").getByRole("button", { name: "Download report" }).isDisabled());
  await sampleFrames(page);
  await type(page, "p");
  const samples = await page.evaluate(() => {
    window.sampling = false;
    return window.frameSamples;
  });
  assert.ok(
    samples.some((s) => s.row13.includes("Printing to LPT1 ...") && !s.printed),
    "a frame showed the printing box before any byte was printed",
  );
  const expected = expectedAfter(`${typical} p`);
  await assertScreen(page, expected);
  assert.deepEqual(await screenRows(page), results, "the same results stand again");

  const report = await downloadedReport(page);
  assert.ok(expected.report.length > 1000);
  assert.deepEqual(report, expected.report, "the download holds the printer's bytes");
  assert.ok(report.includes(Buffer.from("   SQ10P-50          9.64              4.82           4.92          32.21\r\n")));
  assert.equal(report.at(-1), 12, "the report ends with a form feed");
});

test("the report lasts for the run: a second report follows the first", async () => {
  const page = await openClassic(browser);
  const keys = `${typical} p y 900<ret> 2 3 100m<ret> p n 3 6g 30<ret> p`;
  await type(page, keys);
  const expected = expectedAfter(keys);
  await assertScreen(page, expected);
  const report = await downloadedReport(page);
  assert.deepEqual(report, expected.report);
  assert.equal(report.filter((byte) => byte === 12).length, 3, "three reports, three form feeds");

  const pages = await page.$$eval(".classic-print-view .classic-print-page", (all) => all.map((p) => p.textContent));
  const text = expected.report.toString("latin1").replace(/\r\n/g, "\n").split("\f").slice(0, 3);
  assert.deepEqual(pages, text, "the print view holds each report as a page");

  // Print report hands the browser's Print the reports alone, one report a page. Headless chromium's
  // own dialog would stay open; page.pdf prints in its place.
  await page.evaluate(() => {
    window.print = () => {
      window.printedClasses = document.documentElement.className;
    };
  });
  await page.locator(".classic").getByRole("button", { name: "Print report" }).click();
  assert.match(await page.evaluate(() => window.printedClasses), /classic-printing/);
  const pdf = join(await mkdtemp(join(tmpdir(), "quillons-print-")), "report.pdf");
  await page.pdf({ path: pdf, format: "A4" });
  const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
  assert.match(info, /^Pages: +3$/m, "one page a report");
  const printedText = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
  assert.match(printedText, /SQ10P-50 +9\.64 +4\.82 +4\.92 +32\.21/);
  assert.doesNotMatch(printedText, /Start again|Do another/, "nothing of the screen is printed");
});

test("out of paper: the printer-error box waits for ENTER, then the results; P prints once paper is in", async () => {
  const page = await openClassic(browser, "#classic?printer=full");
  await type(page, `${typical} p`);
  const box = expectedAfter(`${typical} p`, { printer: "full" });
  await assertScreen(page, box);
  assert.match(box.rows[11], /PRINTER ERROR DETECTED/);
  await assertColoursAt(page, box, [[11, 10], [12, 30], [16, 11], [12, 70]]);

  await type(page, "x <esc> y n p");
  await assertScreen(page, expectedAfter(`${typical} p x <esc> y n p`, { printer: "full" }));
  await type(page, "<ret>");
  const back = expectedAfter(`${typical} p x <esc> y n p <ret>`, { printer: "full" });
  await assertScreen(page, back);
  assert.match(back.rows[23], /Do another \(Y\/N\) - \(P\)rint table/);
  assert.ok(await page.locator(".classic").getByRole("button", { name: "Download report" }).isDisabled(), "nothing was printed");

  await choosePrinter(page, "Ready");
  await type(page, "p");
  const printed = expectedAfter(`${typical} p x <esc> y n p <ret> p`, { printer: "full" });
  await assertScreen(page, printed);
  assert.deepEqual(await downloadedReport(page), printed.report);
});

test("a printer off line gives the box at once and prints nothing", async () => {
  const page = await openClassic(browser, "#classic?printer=offline");
  await type(page, `${typical} p`);
  await assertScreen(page, expectedAfter(`${typical} p`, { printer: "offline" }));
  await type(page, "<ret>");
  await assertScreen(page, expectedAfter(`${typical} p <ret>`, { printer: "offline" }));
  assert.ok(await page.locator(".classic").getByRole("button", { name: "Download report" }).isDisabled());
});

test("a device I/O error is fatal: its message, ENTER, and the end", async () => {
  const page = await openClassic(browser);
  await type(page, typical);
  await choosePrinter(page, "Device I/O error");
  await type(page, "p");
  const message = expectedAfter(`${typical} p`, { printer: "ioerror" });
  await assertScreen(page, message);
  assert.match(message.rows.join("\n"), /There has been a fatal error with the printer/);
  await type(page, "<ret>");
  assert.equal(await state(page), "ended");
  const end = expectedAfter(`${typical} p <ret>`, { printer: "ioerror" });
  assert.equal(end.ended, true);
  await assertScreen(page, end);
  assert.ok((await page.locator(".classic-status").textContent()).includes(end.errorReport));
});
