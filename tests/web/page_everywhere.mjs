// The web build away from a desk, in Debian's Chromium, headless, with DevTools' device and
// touch emulation: a phone played with taps and on-screen keyboard text alone, an input
// method's composition and a paste, the picture's place in tabs of many sizes and zooms, the
// guard against a reload mid-game, a key after an ending, and the page opened from disk.
//
// Usage: node --experimental-websocket page_everywhere.mjs SITE_DIR ONE_FILE_PAGE SCREEN_CHECK
// SCREEN_CHECK is the window tests' window_screen_check; ONE_FILE_PAGE is
// build-web/tundra-lantern-tale.html.
import { existsSync, mkdtempSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { decodePng, expectReplayOffered, lineShown, load, notePicture, openPage, pictureShot, pressKeys, runCases,
         screenChecker, typeLine, waitUntil } from "./chromium.mjs";

const [siteDir, onePage, screenCheck] = process.argv.slice(2);
if (!existsSync(join(siteDir, "index.html")) || !existsSync(onePage)) {
    console.log(`SKIP: no web build in ${siteDir}; \`make web\` makes it`);
    process.exit(77);
}
// From room 1 to the Glacier Throne Gallery (room 36), by the map's passages.
const routeToTheThroneGallery = "NNNWWNWNNWNNNESSEESE";
const work = mkdtempSync(join(tmpdir(), "tlt-web-everywhere-"));
const expectScreen = screenChecker(screenCheck, work);
const phone = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const phoneLandscape = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true };
const pictureBox = `(() => { const s = document.getElementById('screen'), r = s.getBoundingClientRect();
                            return { x: r.x, y: r.y, width: r.width, height: r.height,
                                     exact: s.className === 'exact' }; })()`;

// A tab with the page loaded, at the given device metrics, touch screen or not; the game's
// own picture is read at 1x whatever size the page shows it.
const openGame = (browser, url, options = {}) => openPage(browser, url, { ...options, script: notePicture });

const expectPicture = (tab, lines, options = {}) => expectScreen(tab, lines, { shot: pictureShot, ...options });

async function tap(tab, x, y) {
    await tab.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await tab.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Text as an on-screen keyboard sends it: one character at a time, no key events.
async function typeOnScreen(tab, text) {
    for (const character of Array.from(text)) await tab.send("Input.insertText", { text: character });
}

// What a tap aims at to bring the keyboard: the picture, or in the text view the command field.
const tapTarget = `(() => { const text = document.body.classList.contains('text-view');
    const r = document.getElementById(text ? 'typing' : 'screen').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, text }; })()`;

// The phone walks from the prologue to the winning kick with nothing but taps and text, in the
// text view when held upright.
async function playByTouch(browser, url, metrics) {
    const tab = await openGame(browser, url, { metrics, touch: true });
    await expectPicture(tab, []);
    // The field lost, a tap on the picture brings it (and so the keyboard) back.
    await tab.evaluate("document.getElementById('typing').blur()");
    await waitUntil(tab, "the line asking for a tap", `${lineShown} === "Tap here to play"`);
    const box = await tab.evaluate(tapTarget);
    if (box.text !== (metrics.height > metrics.width)) throw new Error(`the ${box.text ? "text" : "picture"} view on this phone`);
    await tap(tab, box.x + box.width / 2, box.y + box.height / 2);
    await waitUntil(tab, "the field focused by a tap", "document.activeElement.id === 'typing'");
    await waitUntil(tab, "the line gone after a tap", `${lineShown} === ""`);

    const lines = [""];
    await typeOnScreen(tab, "\n");
    for (const move of [...Array.from(routeToTheThroneGallery), "kick door"]) {
        await expectPicture(tab, lines);
        await typeOnScreen(tab, move + "\n");
        lines.push(move);
    }
    await expectPicture(tab, lines);
    if (box.text)
        await waitUntil(tab, "the winning kick and what it brought in the transcript", `(() => {
            const entry = document.getElementById('transcript').lastElementChild;
            return entry.querySelector('.command').textContent === '> KICK DOOR' && entry.querySelectorAll('h2, p').length > 2; })()`);
    await typeOnScreen(tab, " ");
    await expectPicture(tab, lines, { typed: " " });
    await typeOnScreen(tab, " ");
    await expectReplayOffered(tab);
    // A tap, like a key, answers the closing prompt still on the picture: a new game.
    await load(tab, () => tap(tab, box.x + 10, box.y + 10));
    await expectPicture(tab, []);
    await tab.close();
}

// Whether the picture lies whole inside the tab at 4:3, filling its limiting side: to within a
// few per cent, or to most of it at a whole scale.
function placementFault({ x, y, width, height, exact }, tabWidth, tabHeight, deviceScaleFactor) {
    const slack = 1 / deviceScaleFactor + 0.01;
    if (x < -0.01 || y < -0.01 || x + width > tabWidth + 0.01 || y + height > tabHeight + 0.01) return "not inside the tab";
    if (Math.abs(width * 3 - height * 4) > 4 * slack) return "not 4:3";
    const filled = Math.max(width / tabWidth, height / tabHeight);
    if (exact && (width * deviceScaleFactor) % 640 > 0.01) return "not at a whole scale";
    if (filled < (exact ? 0.85 : 0.97)) return "not filling the tab's limiting side";
    return "";
}

// The picture as the tab shows it, cut from a screenshot in device pixels.
async function shownPicture(tab, deviceScaleFactor) {
    const box = await tab.evaluate(pictureBox);
    const { data } = await tab.send("Page.captureScreenshot", { format: "png" });
    const whole = decodePng(Buffer.from(data, "base64"));
    const left = Math.round(box.x * deviceScaleFactor), top = Math.round(box.y * deviceScaleFactor);
    const width = Math.round(box.width * deviceScaleFactor), height = Math.round(box.height * deviceScaleFactor);
    return { width, height, rgb: (x, y) => whole.rgb(left + x, top + y) };
}

const cases = {
    async "a phone in portrait reaches the winning kick by taps and on-screen keyboard text alone"(browser, url) {
        await playByTouch(browser, url, phone);
    },

    async "a phone in landscape too, the picture filling its height"(browser, url) {
        await playByTouch(browser, url, phoneLandscape);
    },

    async "an input method's composition and a paste type their letters once"(browser, url) {
        const tab = await openGame(browser, url);
        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        for (const text of ["n", "no", "nor"])
            await tab.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
        await tab.send("Input.insertText", { text: "north" });
        await expectPicture(tab, [""], { typed: "north" });
        // Ctrl+V: the prompt takes the letters and spaces and drops the rest by its own rules.
        await tab.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
        await tab.send("Runtime.evaluate", { expression: "navigator.clipboard.writeText(' w1e!')", awaitPromise: true });
        const ctrlV = { key: "v", code: "KeyV", windowsVirtualKeyCode: 86, modifiers: 2 };
        await tab.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...ctrlV, commands: ["paste"] });
        await tab.send("Input.dispatchKeyEvent", { type: "keyUp", ...ctrlV });
        await expectPicture(tab, [""], { typed: "north w1e!" });
        await tab.close();
    },

    async "keys of every kind reach the game once"(browser, url) {
        const tab = await openGame(browser, url);
        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        await tab.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
        const send = (type, fields) => tab.send("Input.dispatchKeyEvent", { type, ...fields });
        // Each row acts at the prompt; `typed` is the whole line typed so far.
        const rows = [
            ["an Android keyboard: a key of no name, then its text", "n", async () => {
                const unnamed = { key: "Unidentified", code: "", windowsVirtualKeyCode: 229 };
                await send("rawKeyDown", unnamed);
                await tab.send("Input.insertText", { text: "n" });
                await send("keyUp", unnamed);
            }],
            ["Ctrl+H, which a Mac also applies as a delete", "nab\b", async () => {
                await pressKeys(tab, "a", "b");
                const ctrlH = { key: "h", code: "KeyH", windowsVirtualKeyCode: 72, modifiers: 2 };
                await send("rawKeyDown", { ...ctrlH, commands: ["deleteBackward"] });
                await send("keyUp", ctrlH);
            }],
            ["Cmd+V pastes with no stray letter", "nab\bxy", async () => {
                await tab.send("Runtime.evaluate", { expression: "navigator.clipboard.writeText('xy')", awaitPromise: true });
                const cmdV = { key: "v", code: "KeyV", windowsVirtualKeyCode: 86, modifiers: 4 };
                await send("rawKeyDown", { ...cmdV, commands: ["paste"] });
                await send("keyUp", cmdV);
            }],
        ];
        for (const [name, typed, act] of rows) {
            await act();
            await expectPicture(tab, [""], { typed }).catch((error) => { throw new Error(`${name}: ${error.message}`); });
        }
        await tab.close();
    },

    async "the picture, once chosen, fills tabs of every size, whole and at 4:3"(browser, url) {
        const tab = await openGame(browser, url);
        // Chosen, the picture view is kept at every size (else small tabs show the text view).
        for (let click = 0; click < 2; ++click) await tab.evaluate("document.getElementById('view').click()");
        // 1366 x 560 and 1366 x 570 lie either side of where a whole scale gives way to filling.
        const sizes = [[1920, 969, 1, false], [1366, 657, 1, false], [1366, 560, 1, false], [1366, 570, 1, false],
                       [800, 457, 1, false], [640, 480, 1, false], [300, 200, 1, false],
                       [phone.width, phone.height, 3, true], [844, 390, 3, true]];
        for (const [width, height, deviceScaleFactor, mobile] of sizes) {
            await tab.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor, mobile });
            const where = `${width} x ${height} at ${deviceScaleFactor}`;
            await waitUntil(tab, `the picture fitted to ${where}`,
                            `document.documentElement.clientWidth === ${width} && document.documentElement.clientHeight === ${height}`);
            // The page fits on resize; one more frame lets it.
            await tab.send("Runtime.evaluate", { expression: "new Promise((done) => requestAnimationFrame(() => done()))", awaitPromise: true });
            const box = await tab.evaluate(pictureBox);
            const fault = placementFault(box, width, height, deviceScaleFactor);
            if (fault) throw new Error(`at ${where} the picture (${JSON.stringify(box)}) is ${fault}`);
            if (width === 1920 && box.height < 900) throw new Error(`at ${where} the picture is only ${box.height} px tall`);
            if (box.exact !== (height === 560 || width === 1920 || width === 640))
                throw new Error(`at ${where} the picture is ${box.exact ? "" : "not "}at a whole scale`);
        }
        await tab.close();
    },

    async "whole scales stay pixel-exact at every zoom"(browser, url) {
        const tab = await openGame(browser, url);
        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        for (const zoom of [1, 1.1, 1.25, 1.5, 2]) {
            // About 1300 x 1000 device pixels: twice the picture, with some black round it.
            const width = Math.round(1300 / zoom), height = Math.round(1000 / zoom), percent = Math.round(zoom * 100);
            await tab.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: zoom, mobile: false });
            await waitUntil(tab, `the picture at twice its size at ${percent} %`,
                            `Math.round(document.getElementById('screen').getBoundingClientRect().width * ${zoom}) === 1280`);
            await expectScreen(tab, [""], { shot: () => shownPicture(tab, zoom) })
                .catch((error) => { throw new Error(`at ${percent} %: ${error.message}`); });
        }
        await tab.close();
    },

    async "a reload asks first only while a game runs; a key after the ending plays again"(browser, url) {
        const tab = await openGame(browser, url);
        let dialogs = 0;
        browser.devTools.listeners.add((event) => {
            if (event.method === "Page.javascriptDialogOpening" && event.sessionId === tab.sessionId) ++dialogs;
        });
        // Before the first key of the game: after a click (the browser asks only a page that has
        // been used), and after keys that are the browser's or no key of the game's.
        const keysBeforeTheGame = { "a click alone": null, F5: { key: "F5", code: "F5", windowsVirtualKeyCode: 116 },
                                    "Ctrl+R": { key: "r", code: "KeyR", windowsVirtualKeyCode: 82, modifiers: 2 },
                                    Shift: { key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16, modifiers: 8 } };
        for (const [name, key] of Object.entries(keysBeforeTheGame)) {
            await expectPicture(tab, []);
            for (const type of ["mousePressed", "mouseReleased"])
                await tab.send("Input.dispatchMouseEvent", { type, x: 5, y: 5, button: "left", clickCount: 1 });
            if (key) for (const type of ["rawKeyDown", "keyUp"]) await tab.send("Input.dispatchKeyEvent", { type, ...key });
            await load(tab, () => tab.send("Page.reload"));
            if (dialogs) throw new Error(`a reload after ${name}, before the game's first key, asked first`);
        }

        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        const asked = tab.waitForEvent("Page.javascriptDialogOpening", 10, ({ type }) => type === "beforeunload");
        await tab.send("Page.reload");
        await asked;
        await tab.send("Page.handleJavaScriptDialog", { accept: false });
        await typeLine(tab, "n");
        await expectPicture(tab, ["", "n"]);

        await typeLine(tab, "q");
        await expectPicture(tab, ["", "n", "q"]);
        await pressKeys(tab, " ");
        await expectReplayOffered(tab);
        const before = dialogs;
        await load(tab, () => pressKeys(tab, "x"));
        if (dialogs !== before) throw new Error("leaving after the ending asked first");
        await expectPicture(tab, []);
        if ((await tab.evaluate(lineShown)) !== "") throw new Error("the new game still offers another");
        await tab.close();
    },

    async "opened from disk, the site says how to serve it and the one-file game plays"(browser) {
        const tab = await openGame(browser, pathToFileURL(resolve(siteDir, "index.html")).href);
        await waitUntil(tab, "the notice about serving the page",
                        "!document.getElementById('notice').hidden && document.getElementById('notice').textContent.includes('make play-web')");
        const kilobytes = statSync(onePage).size / 1024;
        if (kilobytes > 400) throw new Error(`the one-file game is ${kilobytes.toFixed(0)} kB, over 400 kB`);
        await load(tab, () => tab.send("Page.navigate", { url: pathToFileURL(resolve(onePage)).href }));
        await expectPicture(tab, []);
        await typeLine(tab, "");
        await typeLine(tab, "n");
        await expectPicture(tab, ["", "n"]);
        await tab.close();
    },
};

await runCases(cases, resolve(siteDir), work);
