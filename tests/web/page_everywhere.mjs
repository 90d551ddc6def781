// The web build away from a desk, in Debian's Chromium, headless, with DevTools' device and
// touch emulation: a phone played with taps and on-screen keyboard text alone, the newest text
// in sight with its keyboard up or down, an input method's composition and a paste, the
// picture's place in tabs of many sizes and zooms, the guard against a reload mid-game, a key
// after an ending, a slow link, a browser without WebAssembly, and the upload zip opened from disk.
//
// Usage: node page_everywhere.mjs SITE_DIR SITE_ZIP SCREEN_CHECK
// SCREEN_CHECK is the window tests' window_screen_check; SITE_ZIP is
// build-web/tundra-lantern-tale-web.zip.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { decodePng, expectReplayOffered, lineShown, load, notePicture, openPage, pictureShot, pressKeys, pressRawKey,
         runCases, screenChecker, screenshot, typeLine, waitForEvent, waitUntil } from "./chromium.mjs";

const [siteDir, siteZip, screenCheck] = process.argv.slice(2);
if (!existsSync(join(siteDir, "index.html")) || !existsSync(siteZip)) {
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

// Lets the page at `url` read and write the clipboard.
const grantClipboard = (tab, url) => tab.page.browserContext().overridePermissions(
    new URL(url).origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);

const tap = (tab, x, y) => tab.page.touchscreen.tap(x, y);

// Text as an on-screen keyboard sends it: one character at a time, no key events.
async function typeOnScreen(tab, text) {
    for (const character of Array.from(text)) await tab.page.keyboard.sendCharacter(character);
}

// What a tap aims at to bring the keyboard: the picture, or in the text view the command field.
const tapTarget = `(() => { const text = document.body.classList.contains('text-view');
    const r = document.getElementById(text ? 'typing' : 'screen').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, text }; })()`;

// Whether what the player needs is in sight: in the text view, once the transcript holds
// `entries` screens, the command field inside the tab and the newest line above it (or, with only
// the prologue there, its heading); in the picture view the whole picture, which holds the
// prompt and the newest text.
const inSight = (entries) => `(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    if (!document.body.classList.contains('text-view')) {
        const picture = box('screen');
        return picture.top >= -0.5 && picture.left >= -0.5 && picture.bottom <= innerHeight + 0.5 && picture.right <= innerWidth + 0.5;
    }
    const transcript = document.getElementById('transcript'), field = box('typing'), shown = box('transcript');
    if (transcript.childElementCount !== ${entries}) return false;
    const newest = transcript.childElementCount > 1 ? transcript.lastElementChild.lastElementChild.getBoundingClientRect()
                                                    : transcript.querySelector('h2').getBoundingClientRect();
    return field.bottom <= innerHeight + 0.5 && newest.top >= shown.top - 0.5 && newest.bottom <= field.top + 0.5; })()`;

// The phone walks from the prologue to the winning kick with nothing but taps and text, in the
// text view when held upright.
async function playByTouch(browser, url, metrics) {
    const tab = await openGame(browser, url, { metrics, touch: true });
    await expectPicture(tab, []);
    // The field lost, a tap on the picture brings it (and so the keyboard) back.
    await tab.page.evaluate("document.getElementById('typing').blur()");
    await waitUntil(tab, "the line asking for a tap", `${lineShown} === "Tap here to play"`);
    const box = await tab.page.evaluate(tapTarget);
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
    await tab.page.close();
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
    const box = await tab.page.evaluate(pictureBox);
    const whole = decodePng(await screenshot(tab));
    const left = Math.round(box.x * deviceScaleFactor), top = Math.round(box.y * deviceScaleFactor);
    const width = Math.round(box.width * deviceScaleFactor), height = Math.round(box.height * deviceScaleFactor);
    return { width, height, rgb: (x, y) => whole.rgb(left + x, top + y) };
}

// The tab's height as an on-screen keyboard of `keyboard` px leaves it; 0 puts it away.
async function showKeyboard(tab, metrics, keyboard) {
    const height = metrics.height - keyboard;
    await tab.devTools.send("Emulation.setDeviceMetricsOverride", { ...metrics, height });
    await waitUntil(tab, `the tab ${height} px tall`, `innerHeight === ${height}`);
}

// The newest line (the prologue's heading at first) stays in sight with the keyboard up or
// down, and the view that shows stays while the player types.
async function keepInSight(browser, url, metrics, keyboard) {
    const tab = await openGame(browser, url, { metrics, touch: true });
    const textView = metrics.height > metrics.width;
    const view = `document.body.classList.contains('text-view') === ${textView}`;
    await waitUntil(tab, "the prologue in sight", `${inSight(1)} && ${view}`);
    if (textView && (await tab.page.evaluate("document.getElementById('transcript').scrollTop")) !== 0)
        throw new Error("the text view does not open at the start of the prologue");
    const box = await tab.page.evaluate(tapTarget);
    await tap(tab, box.x + box.width / 2, box.y + box.height / 2);
    await waitUntil(tab, "the field focused by a tap", "document.activeElement.id === 'typing'");
    const lines = [""];
    await typeOnScreen(tab, "\n");
    // Each step, then what the picture shows after it: the lines entered and the letters typed.
    for (const [step, act, typed] of [["the first turn", () => {}, ""],
                                      ["the keyboard up", () => showKeyboard(tab, metrics, keyboard), ""],
                                      ["a move typed", async () => { await typeOnScreen(tab, "n\n"); lines.push("n"); }, ""],
                                      ["a letter typed", () => typeOnScreen(tab, "w"), "w"],
                                      ["the keyboard down", () => showKeyboard(tab, metrics, 0), "w"]]) {
        await act();
        await expectPicture(tab, lines, { typed });
        await waitUntil(tab, `the view kept and the newest line in sight after ${step}`, `${inSight(lines.length + 1)} && ${view}`)
            .catch(async (error) => {
                writeFileSync(join(work, "not-in-sight.png"), await screenshot(tab));
                throw error;
            });
    }
    await tab.page.close();
}

const cases = {
    async "a phone in portrait reaches the winning kick by taps and on-screen keyboard text alone"(browser, url) {
        await playByTouch(browser, url, phone);
    },

    async "a phone in landscape too, the picture filling its height"(browser, url) {
        await playByTouch(browser, url, phoneLandscape);
    },

    async "a phone upright opens at the prologue's start; its newest line stays above the field, keyboard up or down"(browser, url) {
        await keepInSight(browser, url, phone, 380);
    },

    async "a phone on its side keeps the whole picture in sight above its keyboard"(browser, url) {
        await keepInSight(browser, url, phoneLandscape, 200);
    },

    async "an input method's composition shows over the picture and a paste, never cancelled, types its letters once"(browser, url) {
        const tab = await openGame(browser, url);
        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        const composed = `(() => { const shown = document.getElementById('composing'), box = shown.getBoundingClientRect(),
            picture = document.getElementById('screen').getBoundingClientRect();
            return shown.hidden ? '' : box.top >= picture.top && box.bottom <= picture.bottom + 0.5 ? shown.textContent : 'astray'; })()`;
        for (const text of ["n", "no", "nor"]) {
            await tab.devTools.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
            await waitUntil(tab, `"${text}" composing over the picture`, `${composed} === "${text}"`);
        }
        await tab.page.keyboard.sendCharacter("north");
        await expectPicture(tab, [""], { typed: "north" });
        if (await tab.page.evaluate(composed)) throw new Error("the composition still shows once committed");
        await tab.page.evaluate(`document.addEventListener('paste', (event) =>
            setTimeout(() => { window.pasteCancelled = event.defaultPrevented; }), true); true`);
        // Ctrl+V: the prompt takes the letters and spaces and drops the rest by its own rules.
        await grantClipboard(tab, url);
        await tab.page.evaluate("navigator.clipboard.writeText(' w1e!')");
        const ctrlV = { key: "v", code: "KeyV", windowsVirtualKeyCode: 86, modifiers: 2 };
        await tab.devTools.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...ctrlV, commands: ["paste"] });
        await tab.devTools.send("Input.dispatchKeyEvent", { type: "keyUp", ...ctrlV });
        await expectPicture(tab, [""], { typed: "north w1e!" });
        if (await tab.page.evaluate("window.pasteCancelled !== false")) throw new Error("the paste event was cancelled, or never came");
        await tab.page.close();
    },

    async "keys of every kind reach the game once"(browser, url) {
        const tab = await openGame(browser, url);
        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        await grantClipboard(tab, url);
        const send = (type, fields) => tab.devTools.send("Input.dispatchKeyEvent", { type, ...fields });
        // Each row acts at the prompt; `typed` is the whole line typed so far.
        const rows = [
            ["an Android keyboard: a key of no name, then its text", "n", async () => {
                const unnamed = { key: "Unidentified", code: "", windowsVirtualKeyCode: 229 };
                await send("rawKeyDown", unnamed);
                await tab.page.keyboard.sendCharacter("n");
                await send("keyUp", unnamed);
            }],
            ["Ctrl+H, which a Mac also applies as a delete", "nab\b", async () => {
                await pressKeys(tab, "a", "b");
                const ctrlH = { key: "h", code: "KeyH", windowsVirtualKeyCode: 72, modifiers: 2 };
                await send("rawKeyDown", { ...ctrlH, commands: ["deleteBackward"] });
                await send("keyUp", ctrlH);
            }],
            ["Cmd+V pastes with no stray letter", "nab\bxy", async () => {
                await tab.page.evaluate("navigator.clipboard.writeText('xy')");
                const cmdV = { key: "v", code: "KeyV", windowsVirtualKeyCode: 86, modifiers: 4 };
                await send("rawKeyDown", { ...cmdV, commands: ["paste"] });
                await send("keyUp", cmdV);
            }],
        ];
        for (const [name, typed, act] of rows) {
            await act();
            await expectPicture(tab, [""], { typed }).catch((error) => { throw new Error(`${name}: ${error.message}`); });
        }
        await tab.page.close();
    },

    async "the picture, once chosen, fills tabs of every size, whole and at 4:3"(browser, url) {
        const tab = await openGame(browser, url);
        // Chosen, the picture view is kept at every size (else small tabs show the text view).
        for (let click = 0; click < 2; ++click) await tab.page.evaluate("document.getElementById('view').click()");
        // 1366 x 560 and 1366 x 570 lie either side of where a whole scale gives way to filling.
        const sizes = [[1920, 969, 1, false], [1366, 657, 1, false], [1366, 560, 1, false], [1366, 570, 1, false],
                       [800, 457, 1, false], [640, 480, 1, false], [300, 200, 1, false],
                       [phone.width, phone.height, 3, true], [844, 390, 3, true]];
        for (const [width, height, deviceScaleFactor, mobile] of sizes) {
            await tab.devTools.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor, mobile });
            const where = `${width} x ${height} at ${deviceScaleFactor}`;
            await waitUntil(tab, `the picture fitted to ${where}`,
                            `document.documentElement.clientWidth === ${width} && document.documentElement.clientHeight === ${height}`);
            // The page fits on resize; one more frame lets it.
            await tab.page.evaluate("new Promise((done) => requestAnimationFrame(() => done()))");
            const box = await tab.page.evaluate(pictureBox);
            const fault = placementFault(box, width, height, deviceScaleFactor);
            if (fault) throw new Error(`at ${where} the picture (${JSON.stringify(box)}) is ${fault}`);
            if (width === 1920 && box.height < 900) throw new Error(`at ${where} the picture is only ${box.height} px tall`);
            if (box.exact !== (height === 560 || width === 1920 || width === 640))
                throw new Error(`at ${where} the picture is ${box.exact ? "" : "not "}at a whole scale`);
        }
        await tab.page.close();
    },

    async "whole scales stay pixel-exact at every zoom"(browser, url) {
        const tab = await openGame(browser, url);
        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        for (const zoom of [1, 1.1, 1.25, 1.5, 2]) {
            // About 1300 x 1000 device pixels: twice the picture, with some black round it.
            const width = Math.round(1300 / zoom), height = Math.round(1000 / zoom), percent = Math.round(zoom * 100);
            await tab.devTools.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: zoom, mobile: false });
            await waitUntil(tab, `the picture at twice its size at ${percent} %`,
                            `Math.round(document.getElementById('screen').getBoundingClientRect().width * ${zoom}) === 1280`);
            await expectScreen(tab, [""], { shot: () => shownPicture(tab, zoom) })
                .catch((error) => { throw new Error(`at ${percent} %: ${error.message}`); });
        }
        await tab.page.close();
    },

    async "a reload asks first only while a game runs; a key after the ending plays again"(browser, url) {
        const tab = await openGame(browser, url);
        let dialogs = 0;
        tab.page.on("dialog", () => ++dialogs);
        // Before the first key of the game: after a click (the browser asks only a page that has
        // been used), and after keys that are the browser's or no key of the game's.
        const keysBeforeTheGame = { "a click alone": null, F5: { key: "F5", code: "F5", windowsVirtualKeyCode: 116 },
                                    "Ctrl+R": { key: "r", code: "KeyR", windowsVirtualKeyCode: 82, modifiers: 2 },
                                    Shift: { key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16, modifiers: 8 } };
        for (const [name, key] of Object.entries(keysBeforeTheGame)) {
            await expectPicture(tab, []);
            await tab.page.mouse.click(5, 5);
            if (key) await pressRawKey(tab, key);
            await tab.page.reload();
            if (dialogs) throw new Error(`a reload after ${name}, before the game's first key, asked first`);
        }

        await pressKeys(tab, "Enter");
        await expectPicture(tab, [""]);
        const asked = waitForEvent(tab.page, "dialog", 10, (dialog) => dialog.type() === "beforeunload");
        // Not puppeteer's reload, which would wait for a load that the answer below calls off.
        await tab.devTools.send("Page.reload");
        await (await asked).dismiss();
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
        if ((await tab.page.evaluate(lineShown)) !== "") throw new Error("the new game still offers another");
        await tab.page.close();
    },

    async "a slow link shows the game's name and that it loads, from the first paint to the first frame"(browser, url) {
        const tab = await openGame(browser, "about:blank");
        // 150 ms a round trip, 1.6 Mbit/s down, 750 kbit/s up, and a processor four times slower.
        await tab.page.emulateNetworkConditions({ latency: 150, download: 200000, upload: 93750 });
        await tab.page.emulateCPUThrottling(4);
        // The page is looked at while it loads: the navigation is not waited for.
        await tab.devTools.send("Page.navigate", { url });
        const loadingShown = `(() => { const line = document.getElementById('loading');
            return !!line && !line.hidden && line.checkVisibility() && line.innerText; })()`;
        await waitUntil(tab, "the loading line", loadingShown, 20);
        const png = await screenshot(tab);
        if (await tab.page.evaluate("!!window.gamePicture")) throw new Error("the first frame came before the loading line was seen");
        const said = await tab.page.evaluate(loadingShown);
        if (!/Tundra Lantern Tale/.test(said) || !/Loading/.test(said)) throw new Error(`the loading line says "${said}"`);
        // Its words are on the screen, not only in the page: the tab is not all black.
        const shot = decodePng(png);
        let lit = 0;
        for (let y = 0; y < shot.height; y += 2)
            for (let x = 0; x < shot.width; x += 2) if ((shot.rgb(x, y) & 0x808080) !== 0) ++lit;
        if (lit < 50) {
            writeFileSync(join(work, "loading.png"), png);
            throw new Error("the tab shows nothing while the game loads");
        }
        await expectPicture(tab, [], { seconds: 60 });
        await waitUntil(tab, "the loading line gone once the first frame is up", "document.getElementById('loading').hidden");
        await tab.page.emulateNetworkConditions(null);
        await tab.page.emulateCPUThrottling(null);
        await tab.page.close();
    },

    async "a browser without WebAssembly is told so, and offered nothing that cannot work"(browser, url) {
        const tab = await openPage(browser, url, { script: "delete window.WebAssembly;" });
        await waitUntil(tab, "the notice", "!document.getElementById('notice').hidden");
        const shown = await tab.page.evaluate("document.body.innerText");
        if (!/cannot run in this browser/.test(shown) || !/needs\s+WebAssembly/.test(shown))
            throw new Error(`without WebAssembly the page says:\n${shown}`);
        if (/Play again|stopped unexpectedly|Loading|make play-web/.test(shown) || (await tab.page.evaluate(lineShown)) !== "")
            throw new Error(`without WebAssembly the page offers what cannot work:\n${shown}`);
        await tab.page.close();
    },

    async "the upload zip opened from disk names the one-file game beside it, which plays"(browser) {
        const unzipped = join(work, "unzipped");
        execFileSync("python3", ["-m", "zipfile", "-e", siteZip, unzipped]);
        const onePage = join(unzipped, "tundra-lantern-tale.html");
        const kilobytes = statSync(onePage).size / 1024;
        if (kilobytes > 400) throw new Error(`the one-file game is ${kilobytes.toFixed(0)} kB, over 400 kB`);
        const tab = await openGame(browser, pathToFileURL(join(unzipped, "index.html")).href);
        await waitUntil(tab, "the notice naming the one-file game", "!document.getElementById('notice').hidden");
        const shown = await tab.page.evaluate("document.getElementById('notice').innerText");
        if (!shown.includes("tundra-lantern-tale.html") || !/any web\s+server/.test(shown) || /make|build-web/.test(shown))
            throw new Error(`opened from disk, the site says:\n${shown}`);
        await load(tab, () => tab.page.evaluate("document.querySelector('#notice a').click()"));
        await expectPicture(tab, []);
        await typeLine(tab, "");
        await typeLine(tab, "n");
        await expectPicture(tab, ["", "n"]);
        await tab.page.close();
    },
};

await runCases(cases, resolve(siteDir), work);
