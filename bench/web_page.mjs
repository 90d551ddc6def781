// What the web build costs a player's browser, beside a reference page (a static page that
// puts one 640 x 480 picture on a canvas and then repaints a clock on it once a second, as the
// game's countdown does) measured the same way in the same run:
//  - bytes served up to the first frame drawn on the canvas, as sent and gzip-compressed;
//  - time from navigation to that first frame (median of several loads);
//  - busy time of the tab's main thread, CPU time of its renderer process and of all of
//    Chromium's processes, while the page
//    idles for a stretch (the game at its prompt with the countdown running), as a share of one
//    core; the only tab open then is the one measured.
// It measures and never fails. Usage (from the top of the tree, after `make web`):
//   node bench/web_page.mjs [SITE_DIR] [IDLE_SECONDS] [LOADS]
import { mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { openTab, pressKeys, serveFolder, startChromium } from "../tests/web/chromium.mjs";

const [siteDir = "build-web/site", idleSeconds = "10", loads = "5"] = process.argv.slice(2);

// The reference: one picture of the same size put on a canvas by a few lines of script, and a
// clock in the corner repainted every second.
const referenceDir = mkdtempSync(join(tmpdir(), "tlt-bench-reference-"));
writeFileSync(join(referenceDir, "index.html"), `<!doctype html><title>reference</title>
<body style="margin:0;background:#000"><canvas id="screen" width="640" height="480"></canvas>
<script>
const context = document.getElementById("screen").getContext("2d");
const picture = context.createImageData(640, 480);
for (let i = 0; i < picture.data.length; i += 4) picture.data.set([i % 7 ? 0 : 255, 255, 255, 255], i);
context.putImageData(picture, 0, 0);
context.font = "16px monospace";
setInterval(() => {
    context.fillStyle = "#000";
    context.fillRect(280, 16, 80, 16);
    context.fillStyle = "#fff";
    context.fillText(new Date().toTimeString().slice(0, 8), 284, 30);
}, 1000);
</script></body>`);

// Notes the moment of the first picture a page puts on a 640 x 480 canvas (the game paints into
// one that the page then enlarges), and counts them all.
const watchFrames = `(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    let first;
    window.benchFirstFrame = new Promise((resolve) => { first = resolve; });
    window.benchFrames = 0;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        put.apply(this, args);
        if (this.canvas.width === 640 && this.canvas.height === 480 && window.benchFrames++ === 0) first(performance.now());
    };
})();`;

function folderBytes(folder) {
    return readdirSync(folder).reduce((sum, name) => sum + statSync(join(folder, name)).size, 0);
}

// CPU seconds used so far by Chromium's processes, by kind (browser, renderer, GPU, utility),
// from a DevTools session with the browser itself.
async function cpuSecondsByKind(browserDevTools) {
    const { processInfo } = await browserDevTools.send("SystemInfo.getProcessInfo");
    const byKind = { all: 0 };
    for (const { type, cpuTime } of processInfo) {
        byKind[type] = (byKind[type] || 0) + cpuTime;
        byKind.all += cpuTime;
    }
    return byKind;
}

async function firstFrame(browser, site) {
    const tab = await openTab(browser);
    await tab.page.evaluateOnNewDocument(watchFrames);
    site.served.bytes = site.served.gzipBytes = 0;
    // Not to the load event: the bytes are counted up to the first frame.
    await tab.page.goto(site.url, { waitUntil: "domcontentloaded" });
    const milliseconds = await tab.page.evaluate("window.benchFirstFrame");
    return { tab, milliseconds, bytes: site.served.bytes, gzipBytes: site.served.gzipBytes };
}

// Shares of one core used over the stretch: the tab's main thread, its renderer process, and
// all of Chromium's processes.
async function idleShares(browser, tab, seconds) {
    const browserDevTools = await browser.target().createCDPSession();
    // TaskDuration: the main thread's busy seconds.
    const before = await cpuSecondsByKind(browserDevTools), metricsBefore = await tab.page.metrics();
    const started = process.hrtime.bigint();
    await new Promise((done) => setTimeout(done, seconds * 1000));  // the stretch measured
    const elapsed = Number(process.hrtime.bigint() - started) / 1e9;
    const after = await cpuSecondsByKind(browserDevTools), metricsAfter = await tab.page.metrics();
    await browserDevTools.detach();
    return {
        mainThread: (metricsAfter.TaskDuration - metricsBefore.TaskDuration) / elapsed,
        renderer: (after.renderer - before.renderer) / elapsed,
        all: (after.all - before.all) / elapsed,
    };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(name, folder, atRest) {
    const site = await serveFolder(resolve(folder));
    const browser = await startChromium();
    try {
        const times = [];
        let bytes = 0, gzipBytes = 0;
        for (let load = 0; load < Number(loads); ++load) {
            const loaded = await firstFrame(browser, site);
            times.push(loaded.milliseconds);
            ({ bytes, gzipBytes } = loaded);
            await loaded.tab.page.close();
        }
        const { tab } = await firstFrame(browser, site);
        await atRest(tab);
        const shares = await idleShares(browser, tab, Number(idleSeconds));
        await tab.page.close();
        return { name, bytes, gzipBytes, folderBytes: folderBytes(folder), milliseconds: median(times), ...shares };
    } finally {
        await browser.close();
        site.close();
    }
}

// The game idles at its first prompt: the prologue closed, the countdown running.
async function atThePrompt(tab) {
    const framesBefore = await tab.page.evaluate("window.benchFrames");
    await pressKeys(tab, "Enter");
    await tab.page.evaluate(`new Promise((done) => (function wait() {
            if (window.benchFrames > ${framesBefore}) done(); else requestAnimationFrame(wait); })())`);
}

const reference = await measure("reference canvas page", referenceDir, async () => {});
const game = await measure("Tundra Lantern Tale", siteDir, atThePrompt);
rmSync(referenceDir, { recursive: true, force: true });

const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) + "x" : "-");
console.log(`${"".padEnd(34)}${"game".padStart(14)}${"reference".padStart(14)}${"ratio".padStart(9)}`);
const row = (label, a, b, show) => console.log(`${label.padEnd(34)}${show(a).padStart(14)}${show(b).padStart(14)}${ratio(a, b).padStart(9)}`);
row("bytes served to the first frame", game.bytes, reference.bytes, String);
row("  the same, gzip-compressed", game.gzipBytes, reference.gzipBytes, String);
row("whole folder, bytes", game.folderBytes, reference.folderBytes, String);
row(`first frame, ms (median of ${loads})`, game.milliseconds, reference.milliseconds, (v) => v.toFixed(0));
row(`idle, tab's main thread, % core`, game.mainThread * 100, reference.mainThread * 100, (v) => v.toFixed(2));
row(`idle CPU, tab's renderer, % core`, game.renderer * 100, reference.renderer * 100, (v) => v.toFixed(2));
row(`idle CPU, all Chromium, % core`, game.all * 100, reference.all * 100, (v) => v.toFixed(2));
