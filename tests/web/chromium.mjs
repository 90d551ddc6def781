// What the browser tests and the web benchmark share: a static server for the site folder,
// Debian's Chromium started headless and driven by puppeteer-core (pinned in package-lock.json
// beside this file; it brings no browser of its own), keys, the game's picture and screenshots,
// and the window tests' screen check run on them.
import { execFile } from "node:child_process";
import { createServer } from "node:http";
import { readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { promisify } from "node:util";
import { gzipSync, inflateSync } from "node:zlib";

// Installed by `make test` (npm ci in this folder).
const puppeteer = await import("puppeteer-core").then((module) => module.default, () => {
    console.log("FAIL: no puppeteer-core in tests/web/node_modules; `make test` installs it from npm");
    process.exit(1);
});

// Every limit a test sets is multiplied by this, as in the project's other tests.
export const timeScale = Number(process.env.TLT_TEST_TIME_SCALE || 1);

const contentTypes = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".png": "image/png",
};

// Serves the folder on a free loopback port and counts the bytes of every response.
export async function serveFolder(folder) {
    // Bytes as sent, and as a server that compresses would send them.
    const served = { bytes: 0, gzipBytes: 0, files: [] };
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
        const file = join(folder, path.endsWith("/") ? path + "index.html" : path);
        let body;
        try {
            if (!file.startsWith(folder) || !statSync(file).isFile()) throw new Error("no file");
            body = readFileSync(file);
        } catch {
            response.writeHead(404).end();
            served.files.push(path + " (404)");
            return;
        }
        response.writeHead(200, { "Content-Type": contentTypes[extname(file)] || "application/octet-stream",
                                  "Cache-Control": "no-store" });
        response.end(body);
        served.bytes += body.length;
        served.gzipBytes += gzipSync(body).length;
        served.files.push(path);
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, served, close: () => server.close() };
}

// Starts Debian's Chromium, headless, with a fresh profile. Its flags are our own rather than
// puppeteer's defaults (which hide scrollbars, force a colour profile, keep timers in background
// tabs at full speed and more), so that the page meets the browser a player has.
export async function startChromium({ width = 1400, height = 1000 } = {}) {
    return await puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        ignoreDefaultArgs: true,
        args: ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--no-first-run", "--no-default-browser-check",
               "--disable-extensions", "--mute-audio", `--window-size=${width},${height}`, "about:blank"],
        pipe: true,
        // Pages keep the window's size unless a test sets device metrics.
        defaultViewport: null,
        timeout: 30000 * timeScale,
    });
}

// A new tab: puppeteer's page, and a DevTools session on it for what puppeteer has no call for
// (input methods, key chords sent as one event, device metrics as given, screenshots at those
// metrics, virtual time, the accessibility tree). Device metrics go over that session because
// puppeteer's setViewport reloads the page when touch or mobile changes and sets a screen
// orientation of its own.
export async function openTab(browser) {
    const page = await browser.newPage();
    page.setDefaultNavigationTimeout(10000 * timeScale);
    return { page, devTools: await page.createCDPSession() };
}

// Resolves with the first `name` event from `emitter` (a page or a DevTools session) that passes the test.
export function waitForEvent(emitter, name, seconds, test = () => true) {
    return new Promise((resolve, reject) => {
        const timer = setTimeout(() => {
            emitter.off(name, listener);
            reject(new Error(`no ${name} within ${seconds * timeScale} s`));
        }, seconds * timeScale * 1000);
        const listener = (event) => {
            if (!test(event)) return;
            clearTimeout(timer);
            emitter.off(name, listener);
            resolve(event);
        };
        emitter.on(name, listener);
    });
}

// Runs `navigate` and waits for the page it leads to to load.
export async function load(tab, navigate) {
    await Promise.all([tab.page.waitForNavigation(), navigate()]);
}

// A new tab with the page at `url` loaded: at the given device metrics, with touch or not, and
// with `script` run first in every document.
export async function openPage(browser, url, { metrics = null, touch = false, script = null } = {}) {
    const tab = await openTab(browser);
    if (script) await tab.page.evaluateOnNewDocument(script);
    if (metrics) await tab.devTools.send("Emulation.setDeviceMetricsOverride", metrics);
    if (touch) await tab.devTools.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    await tab.page.goto(url);
    return tab;
}

// Presses and releases each key in turn, as a US keyboard types it: characters, or names such as "Enter".
export async function pressKeys(tab, ...keys) {
    for (const key of keys) await tab.page.keyboard.press(key);
}

// Presses and releases one key given by its DevTools fields, a key down and a key up and no
// more: for chords and keys the browser keeps for itself, which a typed key would spell out.
export async function pressRawKey(tab, fields) {
    for (const type of ["rawKeyDown", "keyUp"]) await tab.devTools.send("Input.dispatchKeyEvent", { type, ...fields });
}

export async function typeLine(tab, line) {
    await pressKeys(tab, ...Array.from(line), "Enter");
}

// Notes the 640 x 480 canvas the game paints into (the page enlarges it onto the one shown),
// so that a test can read the game's picture at any size the page shows it.
export const notePicture = `(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        put.apply(this, args);
        if (this.canvas.width === 640 && this.canvas.height === 480 && this.canvas.id !== "screen")
            window.gamePicture = this.canvas;
    };
})();`;

// The game's picture at 1x, as PNG, from a tab that runs notePicture.
export async function pictureShot(tab) {
    const url = await tab.page.evaluate("window.gamePicture ? window.gamePicture.toDataURL('image/png') : ''");
    if (!url) throw new Error("the game has painted nothing yet");
    return Buffer.from(url.slice(url.indexOf(",") + 1), "base64");
}

// What the tab shows, or the part of it in `clip`, in device pixels, as PNG. Over the tab's
// DevTools session, the one that sets its device metrics: Chromium captures at the metrics of
// the session that asks, so puppeteer's screenshot would come at 1x, whatever the tab's density.
export async function screenshot(tab, clip = undefined) {
    const { data } = await tab.devTools.send("Page.captureScreenshot", { format: "png", ...(clip && { clip: { ...clip, scale: 1 } }) });
    return Buffer.from(data, "base64");
}

// The canvas as shown on the screen, at the size the page gave it, as PNG.
export async function canvasShot(tab) {
    const box = await tab.page.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()");
    const [x, y, width, height] = box;
    return await screenshot(tab, { x, y, width, height });
}

// Decodes an 8-bit RGB or RGBA PNG, as Chromium writes them, into { width, height, rgb(x, y) }.
export function decodePng(png) {
    let at = 8, width = 0, height = 0, channels = 0;
    const packed = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at), type = png.toString("latin1", at + 4, at + 8);
        const data = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            if (data[8] !== 8 || data[12] !== 0 || (data[9] !== 2 && data[9] !== 6))
                throw new Error("only 8-bit, non-interlaced RGB or RGBA PNG is understood");
            channels = data[9] === 6 ? 4 : 3;
        } else if (type === "IDAT") {
            packed.push(data);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(packed));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? pixels[y * stride + i - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
            let predicted = 0;
            if (filter === 1) predicted = left;
            else if (filter === 2) predicted = up;
            else if (filter === 3) predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
            }
            pixels[y * stride + i] = (line[i] + predicted) & 0xFF;
        }
    }
    return { width, height, rgb: (x, y) => pixels.readUIntBE((y * width + x) * channels, 3) };
}

// The picture as an X window dump (true colour, 32 bits a pixel, most significant byte
// first), the form the window tests' screen check reads.
export function windowDump({ width, height, rgb }) {
    const name = Buffer.from("canvas\0");
    const header = Buffer.alloc(100);
    const fields = [100 + name.length, 7, 2, 24, width, height, 0, 1, 32, 1, 32, 32, width * 4, 4,
                    0xFF0000, 0xFF00, 0xFF, 8, 0, 0, width, height, 0, 0, 0];
    fields.forEach((value, i) => header.writeUInt32BE(value >>> 0, 4 * i));
    const pixels = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) pixels.writeUInt32BE(rgb(x, y), (y * width + x) * 4);
    return Buffer.concat([header, name, pixels]);
}

// Waits until the game shows what it shows after typing each of `lines` and Enter, then
// `typed`: a screenshot (the canvas as shown, or `shot`'s picture) checked by the window tests'
// screen check, SCREEN_CHECK. A picture that never matches is kept in the `work` folder.
export function screenChecker(screenCheck, work) {
    return async function expectScreen(tab, lines, { typed = "", within = 300, seconds = 30, shot = canvasShot } = {}) {
        const dump = join(work, "canvas.xwd");
        const args = ["--typed", typed, "--within", String(within), dump, ...lines];
        const deadline = Date.now() + seconds * timeScale * 1000;
        for (;;) {
            let shown = null;
            try {
                // A shot is PNG bytes or an image already decoded.
                shown = await shot(tab);
                writeFileSync(dump, windowDump(Buffer.isBuffer(shown) ? decodePng(shown) : shown));
                await promisify(execFile)(screenCheck, args, { maxBuffer: 1 << 24 });
                return;
            } catch (mismatch) {
                // The next look after a short pause, so as not to crowd out the game.
                await new Promise((next) => setTimeout(next, 50));
                if (Date.now() > deadline) {
                    if (Buffer.isBuffer(shown)) writeFileSync(join(work, "mismatch.png"), shown);
                    else if (shown) writeFileSync(join(work, "mismatch.xwd"), readFileSync(dump));
                    throw new Error(`the game did not show the screen after ${JSON.stringify(lines)} typed ` +
                                    `${JSON.stringify(typed)}:\n${mismatch.stderr || mismatch.message}`);
                }
            }
        }
    };
}

// Waits until `expression` holds in the tab.
export async function waitUntil(tab, what, expression, seconds = 10) {
    const deadline = Date.now() + seconds * timeScale * 1000;
    // A document on its way out cannot be asked: the next one is, at the next look.
    const holds = () => tab.page.evaluate(expression).catch((error) => {
        if (/Execution context was destroyed/.test(error.message)) return false;
        throw error;
    });
    while (!(await holds())) {
        if (Date.now() > deadline) throw new Error(`${what}: not within ${seconds * timeScale} s`);
        await new Promise((next) => setImmediate(next));
    }
}

// The line below the screen, as the player reads it ("" while hidden).
export const lineShown = "(() => { const l = document.getElementById('line'); return l.hidden ? '' : l.textContent; })()";

export async function expectReplayOffered(tab) {
    await waitUntil(tab, "the line offering another game", `${lineShown} === "Play again"`);
}

// Runs each case, named, in one Chromium against the site served from siteDir, and ends the
// process: 0 when all passed. The work folder is kept, with its pictures, when one failed.
export async function runCases(cases, siteDir, work) {
    const site = await serveFolder(siteDir);
    const browser = await startChromium();
    let passed = 0;
    try {
        for (const [name, run] of Object.entries(cases)) {
            const started = Date.now();
            try {
                await run(browser, site.url);
                ++passed;
                console.log(`ok: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
            } catch (error) {
                console.log(`FAIL: ${name}: ${error.message}`);
            }
        }
    } finally {
        await browser.close();
        site.close();
    }
    const failed = Object.keys(cases).length - passed;
    console.log(`${passed} passed, ${failed} failed`);
    if (failed) console.log(`Pictures kept in ${work}`);
    else rmSync(work, { recursive: true, force: true });
    process.exit(failed ? 1 : 0);
}
