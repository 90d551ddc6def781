// The web build as a player meets it, in Debian's Chromium, headless: the title, the pictures
// compared pixel by pixel with what the game should show, typed commands, Backspace, and the
// three endings, the time-out reached through DevTools' virtual time.
//
// Usage: node web_in_chromium.mjs SITE_DIR SCREEN_CHECK [FIRST_TURN_PNG]
// SCREEN_CHECK is the window tests' window_screen_check. With FIRST_TURN_PNG a screenshot of the
// page on the first turn is saved there; docs/screenshot-web.png is made that way:
//   node tests/web/web_in_chromium.mjs build-web/site \
//       build/tests/window/window_screen_check docs/screenshot-web.png
import { existsSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { canvasShot, expectReplayOffered, lineShown, notePicture, openTab, pictureShot, pressKeys, pressRawKey, runCases,
         screenChecker, screenshot, typeLine, waitForEvent, waitUntil } from "./chromium.mjs";

const [siteDir, screenCheck, firstTurnPicture] = process.argv.slice(2);
if (!existsSync(join(siteDir, "index.html"))) {
    console.log(`SKIP: no web build in ${siteDir}; \`make web\` makes it`);
    process.exit(77);
}
const title = "Tundra Lantern Tale - v1.0";
// From room 1 to the Glacier Throne Gallery (room 36), by the map's passages.
const routeToTheThroneGallery = "NNNWWNWNNWNNNESSEESE";
const work = mkdtempSync(join(tmpdir(), "tlt-web-test-"));
const checkScreen = screenChecker(screenCheck, work);
// The game's own picture; the canvas as the tab shows it only where a whole scale is checked.
const expectScreen = (tab, lines, options = {}) => checkScreen(tab, lines, { shot: pictureShot, ...options });

async function openGame(browser, url) {
    const tab = await openTab(browser);
    await tab.page.evaluateOnNewDocument(notePicture);
    // The game is not the tab's first page, so that a Backspace that navigated would leave it.
    for (const page of [url + "favicon.png", url]) await tab.page.goto(page);
    await expectScreen(tab, []);
    return tab;
}

const cases = {
    async "title, prologue, first turn, a move, help, Backspace, and quitting"(browser, url) {
        const tab = await openGame(browser, url);
        const shown = await tab.page.evaluate("document.title");
        if (shown !== title) throw new Error(`the page's title is ${JSON.stringify(shown)}`);
        if (!(await tab.page.evaluate("document.querySelector('link[rel=icon]').href.startsWith('data:image/png')")))
            throw new Error("the favicon is not the game's own lantern");

        // Alt+Enter is the page's, not the game's: full screen and back, the prologue still up.
        for (const fullScreen of [true, false]) {
            await pressRawKey(tab, { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, modifiers: 1 });
            await waitUntil(tab, `full screen ${fullScreen ? "on" : "off"}`, `!!document.fullscreenElement === ${fullScreen}`);
        }
        await expectScreen(tab, []);

        await pressKeys(tab, "Enter");
        await expectScreen(tab, [""]);
        if (firstTurnPicture) {
            await tab.devTools.send("Emulation.setDeviceMetricsOverride", { width: 680, height: 540, deviceScaleFactor: 1, mobile: false });
            await expectScreen(tab, [""], { shot: canvasShot });
            writeFileSync(resolve(firstTurnPicture), await screenshot(tab));
        }

        // Without the keyboard the page says how to get it back, and a click does.
        await tab.page.evaluate("document.getElementById('typing').blur()");
        await waitUntil(tab, "the line asking for a click", `${lineShown} === "Click here to play"`);
        await tab.page.mouse.click(100, 100);
        await waitUntil(tab, "the line gone after a click", `${lineShown} === ""`);
        // A larger tab, then a screen of twice the pixel density: the picture follows at the
        // largest whole multiple in device pixels, sharp.
        for (const [width, height, deviceScaleFactor] of [[1400, 1100, 1], [700, 560, 2]]) {
            await tab.devTools.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor, mobile: false });
            await waitUntil(tab, `the picture fitted to ${width} x ${height} at ${deviceScaleFactor}`,
                            `document.getElementById('screen').getBoundingClientRect().width * ${deviceScaleFactor} === 1280`);
            await expectScreen(tab, [""], { shot: canvasShot });
        }
        await tab.devTools.send("Emulation.clearDeviceMetricsOverride");
        await typeLine(tab, "n");
        await expectScreen(tab, ["", "n"]);
        await typeLine(tab, "help");
        await expectScreen(tab, ["", "n", "help"]);
        await pressKeys(tab, "x");
        await expectScreen(tab, ["", "n", "help"], { typed: "x" });

        const page = await tab.page.evaluate("location.href");
        await pressKeys(tab, "w", "Backspace");
        await expectScreen(tab, ["", "n", "help"], { typed: "xw\b" });
        if ((await tab.page.evaluate("location.href")) !== page) throw new Error("Backspace left the page");

        await typeLine(tab, "q");
        await expectScreen(tab, ["", "n", "help", "xw\bq"]);
        if ((await tab.page.evaluate(lineShown)) !== "") throw new Error("the replay line came before the last key");
        await pressKeys(tab, " ");
        await expectReplayOffered(tab);
        await expectScreen(tab, ["", "n", "help", "xw\bq"]);
        await tab.page.close();
    },

    async "the winning kick in the Glacier Throne Gallery"(browser, url) {
        const tab = await openGame(browser, url);
        const lines = [""];
        await pressKeys(tab, "Enter");
        for (const move of [...Array.from(routeToTheThroneGallery), "kick door"]) {
            await expectScreen(tab, lines);
            await typeLine(tab, move);
            lines.push(move);
        }
        await expectScreen(tab, lines);
        // The victory screen is read first; one key brings the closing prompt, one more ends.
        await pressKeys(tab, " ");
        await expectScreen(tab, lines, { typed: " " });
        await pressKeys(tab, " ");
        await expectReplayOffered(tab);
        await tab.page.close();
    },

    async "the countdown runs out, on virtual time"(browser, url) {
        const tab = await openGame(browser, url);
        await pressKeys(tab, "Enter");
        await expectScreen(tab, [""]);
        // Timers and clocks run as fast as the page can keep up, for a little over two hours.
        const budget = (7200 + 60) * 1000;
        const expired = waitForEvent(tab.devTools, "Emulation.virtualTimeBudgetExpired", 600);
        await tab.devTools.send("Emulation.setVirtualTimePolicy", { policy: "advance", budget });
        await expired;
        await tab.devTools.send("Emulation.setVirtualTimePolicy", { policy: "advance" });
        await expectScreen(tab, [""], { within: 7200 + 600, seconds: 60 });
        await pressKeys(tab, " ");
        await expectReplayOffered(tab);
        await tab.page.close();
    },
};

await runCases(cases, resolve(siteDir), work);
