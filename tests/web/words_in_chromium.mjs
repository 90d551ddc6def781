// The screen's words in the page, in Debian's Chromium, headless: what screen readers are told
// and can read (the accessibility tree, the live region, the time left also under HELP, the
// command field, the end of the game), Tab
// leaving the game, the text view and the choice of view, the transcript saved as a file, and
// axe-core's accessibility rules in both views.
//
// Usage: node words_in_chromium.mjs SITE_DIR PLAIN_GAME AXE_SCRIPT
// PLAIN_GAME is build/tundra-lantern-tale-tty, whose plain lines give the rooms' words to expect;
// AXE_SCRIPT is axe.min.js from the axe-core that tests/web/package-lock.json pins.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { lineShown, openPage, pressKeys, pressRawKey, runCases, typeLine, waitUntil } from "./chromium.mjs";

// Tab as the browser takes it: a key down and up, with no character.
const tabKey = { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9 };

const [siteDir, plainGame, axeScript] = process.argv.slice(2);
if (!existsSync(join(siteDir, "index.html"))) {
    console.log(`SKIP: no web build in ${siteDir}; \`make web\` makes it`);
    process.exit(77);
}
if (!existsSync(axeScript)) {
    console.log(`FAIL: no axe-core at ${axeScript}; \`make test\` installs it from npm`);
    process.exit(1);
}
const work = mkdtempSync(join(tmpdir(), "tlt-web-words-"));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const desk = { width: 1280, height: 900, deviceScaleFactor: 1, mobile: false };
const words = (text) => text.replace(/\s+/g, " ").trim();

// A room's block as the plain front end prints it after `moves`: its title and its prose, the
// last heading and passage before the last prompt.
function plainRoomBlock(moves, title) {
    const lines = execFileSync(plainGame, ["--plain"], { input: ["", ...moves, "q", "", ""].join("\n") })
        .toString().split("\n");
    const at = lines.lastIndexOf(title);
    return words(lines.slice(at, at + 2).join(" "));
}

const openGame = (browser, url, metrics = desk, touch = false) => openPage(browser, url, { metrics, touch });

// Enter, once the prologue waits for it.
async function closePrologue(tab) {
    await waitUntil(tab, "the prologue", "document.getElementById('transcript').innerText.includes('Press')");
    await pressKeys(tab, "Enter");
}

const shownNews = "document.getElementById('news').innerText";
const textView = "document.body.classList.contains('text-view')";
const fieldValue = "document.getElementById('typing').value";
const timeLeft = "document.getElementById('countdown').textContent";
// The player's choice of view is kept for every tab of the browser: a case that chooses forgets
// it at its end, so that the next case's tabs start as a new player's.
const forgetView = "localStorage.removeItem('tundra-lantern-tale.view')";

// Every name in the accessibility tree, as a screen reader finds them.
async function accessibleNames(tab) {
    await tab.devTools.send("Accessibility.enable");
    const { nodes } = await tab.devTools.send("Accessibility.getFullAXTree");
    return nodes.filter((node) => !node.ignored).map((node) => ({ role: node.role?.value, name: node.name?.value || "" }));
}

// Counts the live region's changes from now on, to show what was told and how often.
const countNews = `(() => { window.newsChanges = 0;
    new MutationObserver(() => ++window.newsChanges)
        .observe(document.getElementById('news'), { childList: true, subtree: true, characterData: true }); })()`;

async function axeViolations(tab) {
    await tab.page.evaluate(readFileSync(axeScript, "utf8") + ";true");
    return await tab.page.evaluate(`axe.run(document, { resultTypes: ['violations'] }).then((found) => found.violations
            .filter((rule) => rule.impact === 'serious' || rule.impact === 'critical')
            .map((rule) => rule.id + ' (' + rule.impact + '): ' + rule.nodes.map((node) => node.target.join(' ')).join(', ')))`)
        .catch((error) => { throw new Error(`axe-core did not run: ${error.message}`); });
}

async function expectNoAxeViolations(tab, where) {
    const violations = await axeViolations(tab);
    if (violations.length) throw new Error(`axe-core, ${where}:\n  ${violations.join("\n  ")}`);
}

const cases = {
    async "screen readers are told each new screen once, and read the time left and the exits"(browser, url) {
        const roomOne = plainRoomBlock([], "The Snowy Trailhead"), roomTwo = plainRoomBlock(["n"], "The Icebound Stream");
        const tab = await openGame(browser, url);
        await closePrologue(tab);
        await waitUntil(tab, "room 1 told", `${shownNews}.includes("The Snowy Trailhead")`);
        if (!words(await tab.page.evaluate(shownNews)).endsWith(roomOne))
            throw new Error(`room 1's news lacks its block:\n${await tab.page.evaluate(shownNews)}\nexpected at its end:\n${roomOne}`);
        let names = await accessibleNames(tab);
        if (!names.some(({ role, name }) => role === "heading" && name === "The Snowy Trailhead"))
            throw new Error("the accessibility tree has no heading for room 1");
        const description = roomOne.slice("The Snowy Trailhead ".length);
        if (!names.some(({ name }) => words(name) === description))
            throw new Error(`the accessibility tree lacks room 1's description:\n${description}`);

        // The countdown: its own element, minutes and seconds, ticking without a word told.
        const started = Date.now();
        await tab.page.evaluate(countNews);
        const first = await tab.page.evaluate(timeLeft);
        await waitUntil(tab, "the countdown ticking", `${timeLeft} !== ${JSON.stringify(first)}`, 5);
        const [, minutes, seconds] = /^(\d+):(\d\d) left$/.exec(await tab.page.evaluate(timeLeft)) || [];
        const left = Number(minutes) * 60 + Number(seconds), spent = (Date.now() - started) / 1000;
        if (!(left <= 7200 && left >= 7200 - spent - 30))
            throw new Error(`the countdown shows ${await tab.page.evaluate(timeLeft)} soon after the first turn`);
        const label = await tab.page.evaluate("document.getElementById('countdown').getAttribute('aria-label')");
        if (label !== `${Number(minutes)} minutes ${Number(seconds)} seconds left`) throw new Error(`the countdown says "${label}"`);
        if (await tab.page.evaluate("window.newsChanges")) throw new Error("the countdown's ticking reached the live region");
        if (await tab.page.evaluate("!!document.getElementById('countdown').closest('[aria-live]')"))
            throw new Error("the countdown lies inside a live region");

        // A move: the news is the new room's block, nothing else; the tree follows.
        await typeLine(tab, "n");
        await waitUntil(tab, "room 2 told", `${shownNews}.includes("The Icebound Stream")`);
        const told = words(await tab.page.evaluate(shownNews));
        if (told !== roomTwo) throw new Error(`after a move the live region says:\n${told}\nnot room 2's block:\n${roomTwo}`);
        names = await accessibleNames(tab);
        if (!names.some(({ role, name }) => role === "heading" && name === "The Icebound Stream"))
            throw new Error("the accessibility tree did not follow the player to room 2");
        const exits = await tab.page.evaluate("document.getElementById('exits').textContent");
        if (exits !== "Exits: north and south.") throw new Error(`room 2's exits read "${exits}"`);

        // A way that is closed shows nothing new, and nothing is told again.
        await tab.page.evaluate(countNews);
        await typeLine(tab, "w");
        await waitUntil(tab, "the blocked move in the transcript",
                        "[...document.querySelectorAll('#transcript .command')].some((c) => c.textContent === '> W')");
        // The field follows the prompt's line as the game echoes it.
        await pressKeys(tab, "h", "e");
        await waitUntil(tab, "the command field echoing the prompt", `${fieldValue} === "> HE"`);
        if (await tab.page.evaluate("window.newsChanges")) throw new Error(`a move that went nowhere was told: ${await tab.page.evaluate(shownNews)}`);
        await tab.page.close();
    },

    async "the time left ticks under HELP, and the end of the game is told"(browser, url) {
        const tab = await openGame(browser, url);
        await closePrologue(tab);
        await waitUntil(tab, "the first prompt", `${fieldValue} === ">"`);
        await typeLine(tab, "help");
        await waitUntil(tab, "the help told", `${shownNews}.includes("Basic Controls")`);
        const first = await tab.page.evaluate(timeLeft);
        await waitUntil(tab, "the countdown ticking under HELP", `${timeLeft} !== ${JSON.stringify(first)}`, 5);
        await pressKeys(tab, "Enter");
        await waitUntil(tab, "the prompt again", `${fieldValue} === ">"`);
        await typeLine(tab, "q");
        await waitUntil(tab, "the farewell told", `${shownNews}.includes("Thank you for playing")`);
        await pressKeys(tab, "x");
        await waitUntil(tab, "the end told", `${shownNews}.includes("The game is over")`);
        const names = await accessibleNames(tab);
        if (!names.some(({ name }) => name.includes("The game is over") && name.includes("play again")))
            throw new Error("the accessibility tree does not tell that the game is over and how to play again");
        const exits = await tab.page.evaluate("document.getElementById('exits').textContent");
        if (exits !== "") throw new Error(`exits still read "${exits}" after the end`);
        await tab.page.close();
    },

    async "Tab and Shift+Tab leave the game for the page's buttons, focus shown"(browser, url) {
        const tab = await openGame(browser, url);
        await closePrologue(tab);
        await waitUntil(tab, "the first prompt", `${fieldValue} === ">"`);
        const pressTab = async (modifiers) => {
            const before = await tab.page.evaluate("document.activeElement.id");
            await pressRawKey(tab, { ...tabKey, modifiers });
            await waitUntil(tab, "the focus moving", `document.activeElement.id !== ${JSON.stringify(before)}`);
            const focused = await tab.page.evaluate(`(() => { const e = document.activeElement, style = getComputedStyle(e);
                return { id: e.id, tag: e.tagName, outline: style.outlineStyle, opacity: style.opacity }; })()`);
            // The field over the picture is unseen: the picture's own cursor shows where it types.
            if (focused.outline === "none" || (focused.tag === "BUTTON" && focused.opacity !== "1")) throw new Error(`the focus is not shown: ${JSON.stringify(focused)}`);
            return focused;
        };
        // Tab leaves the game for a button; Shift+Tab comes back by way of the page's buttons.
        const left = await pressTab(0);
        if (left.tag !== "BUTTON") throw new Error(`Tab went to ${JSON.stringify(left)}, not a button of the page`);
        let back = left;
        for (let presses = 0; back.id !== "typing"; ++presses) {
            if (presses === 3) throw new Error(`Shift+Tab did not come back to the command field: ${JSON.stringify(back)}`);
            back = await pressTab(8);
        }
        // The game had no Tab: the prompt's line is as it was.
        await pressKeys(tab, "n");
        await waitUntil(tab, "the prompt taking keys again", `${fieldValue} === "> N"`);
        await tab.page.close();
    },

    async "over the picture, whether the game has the keyboard shows; a click gives it back"(browser, url) {
        const tab = await openGame(browser, url);
        await closePrologue(tab);
        await waitUntil(tab, "the first prompt", `${fieldValue} === ">"`);
        // The line asking for a click, in the middle of the picture, and the picture dimmed.
        const away = `(() => { const line = document.getElementById('line').getBoundingClientRect(),
            picture = document.getElementById('screen').getBoundingClientRect();
            const middle = Math.abs(line.x + line.width / 2 - (picture.x + picture.width / 2)) < 2 &&
                           Math.abs(line.y + line.height / 2 - (picture.y + picture.height / 2)) < 2;
            return middle && Number(getComputedStyle(document.getElementById('screen')).opacity) < 0.6; })()`;
        const playing = `${lineShown} === "" && getComputedStyle(document.getElementById('screen')).opacity === "1"`;
        await waitUntil(tab, "the picture bright while the game has the keyboard", playing);
        await tab.page.evaluate("document.getElementById('typing').blur()");
        await waitUntil(tab, "the line asking for a click over the dimmed picture", `${lineShown} === "Click here to play" && ${away}`);
        await tab.page.mouse.click(100, 300);
        await waitUntil(tab, "the keyboard back with the game after a click", playing);
        await tab.page.close();
    },

    async "a letter typed on a page button or the transcript goes to the game; Tab, Enter and Space keep their meaning there"(browser, url) {
        const tab = await openGame(browser, url);
        await closePrologue(tab);
        await waitUntil(tab, "the first prompt", `${fieldValue} === ">"`);
        // Each row: what has the focus, in which view, the key pressed there, then the prompt's
        // line, the view and what has the focus after it. The last row's letter shows that no
        // Tab, Enter or Space before it reached the game.
        const rows = [
            ["the view button", "view", "picture", "n", "> N", "picture", "typing"],
            ["the transcript", "transcript", "text", "e", "> NE", "text", "typing"],
            ["the save button", "save", "text", "Tab", "> NE", "text", "away"],
            ["the view button", "view", "text", "Enter", "> NE", "picture", "typing"],
            ["the view button", "view", "picture", " ", "> NE", "text", "typing"],
            ["the command field", "typing", "text", "x", "> NEX", "text", "typing"],
        ];
        for (const [where, id, view, key, line, viewAfter, focusAfter] of rows) {
            const what = `${JSON.stringify(key)} on ${where} in the ${view} view`;
            if ((await tab.page.evaluate(textView)) !== (view === "text")) await tab.page.evaluate("document.getElementById('view').click()");
            await tab.page.evaluate(`document.getElementById('${id}').focus()`);
            await waitUntil(tab, `the focus on ${where}`, `document.activeElement.id === '${id}'`);
            if (key === "Tab") await pressRawKey(tab, tabKey);
            else await pressKeys(tab, key);
            const focus = focusAfter === "away" ? `document.activeElement.id !== '${id}' && document.activeElement.id !== 'typing'`
                                                : `document.activeElement.id === '${focusAfter}'`;
            await waitUntil(tab, `after ${what}, the view and the focus`, `${textView} === ${viewAfter === "text"} && ${focus}`);
            await waitUntil(tab, `after ${what}, the prompt's line ${line}`, `${fieldValue} === ${JSON.stringify(line)}`);
        }
        await tab.page.evaluate(forgetView);
        await tab.page.close();
    },

    async "a view chosen in one tab leaves another open tab as it is until that one loads again"(browser, url) {
        const [chooser, other] = [await openGame(browser, url), await openGame(browser, url)];
        for (const tab of [chooser, other]) await waitUntil(tab, "the picture view on a wide tab", `!${textView}`);
        await chooser.page.evaluate("document.getElementById('view').click()");
        await waitUntil(chooser, "the text view chosen", textView);
        // A resize makes the other tab fit its picture again, in the view it shows.
        await other.devTools.send("Emulation.setDeviceMetricsOverride", { ...desk, width: desk.width - 100 });
        await waitUntil(other, "the other tab resized and fitted",
                        `innerWidth === ${desk.width - 100} && document.getElementById('screen').getBoundingClientRect().right <= innerWidth`);
        await other.page.evaluate("new Promise((done) => requestAnimationFrame(() => done()))");
        if (await other.page.evaluate(textView)) throw new Error("the view chosen in one tab switched another at its resize");
        await other.page.reload();
        await waitUntil(other, "the chosen view in the other tab at its next load", textView);
        await other.page.evaluate(forgetView);
        for (const tab of [chooser, other]) await tab.page.close();
    },

    async "a phone upright gets the text view; the player's choice of view is kept"(browser, url) {
        const tab = await openGame(browser, url, phone, true);
        await waitUntil(tab, "the text view on a phone", textView);
        await closePrologue(tab);
        await typeLine(tab, "n");
        await waitUntil(tab, "room 2 in the transcript", "document.getElementById('transcript').innerText.includes('The Icebound Stream')");
        const layout = await tab.page.evaluate(`(() => {
            const sizes = [...document.querySelectorAll('#transcript p, #transcript h2, #status, #typing')]
                .map((element) => parseFloat(getComputedStyle(element).fontSize));
            const transcript = document.getElementById('transcript');
            return { smallest: Math.min(...sizes), pageWide: document.documentElement.scrollWidth,
                     transcriptWide: transcript.scrollWidth - transcript.clientWidth,
                     newestSeen: transcript.scrollTop + transcript.clientHeight >= transcript.scrollHeight - 2,
                     fieldBottom: document.getElementById('typing').getBoundingClientRect().bottom };
        })()`);
        if (layout.smallest < 16) throw new Error(`text at ${layout.smallest} px in the text view`);
        if (layout.pageWide > phone.width || layout.transcriptWide > 0) throw new Error(`the text view scrolls sideways: ${JSON.stringify(layout)}`);
        if (!layout.newestSeen) throw new Error("the newest turn is not scrolled into view");
        // With the line asking for a tap as well, the buttons still fit the width.
        await tab.page.evaluate("document.getElementById('typing').blur()");
        await waitUntil(tab, "the line asking for a tap", "!document.getElementById('line').hidden");
        const overhang = await tab.page.evaluate(`Math.max(...[...document.querySelectorAll('#controls button')]
            .map((button) => button.getBoundingClientRect().right)) - document.documentElement.clientWidth`);
        if (overhang > 0) throw new Error(`the page's buttons run ${overhang} px past the right edge`);
        if (Math.abs(layout.fieldBottom - phone.height) > 1) throw new Error(`the command field ends at ${layout.fieldBottom}, not at the bottom`);
        await expectNoAxeViolations(tab, "text view on a phone");

        // One tap on the view button switches, with the field unfocused and the line asking
        // for a tap up, and where the browser keeps nothing for the page.
        await tab.page.evaluate(`Object.defineProperty(window, 'localStorage',
            { get() { throw new DOMException('blocked', 'SecurityError'); } }); true`);
        const button = await tab.page.evaluate(`(() => { const r = document.getElementById('view').getBoundingClientRect();
            return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; })()`);
        await tab.page.touchscreen.tap(button.x, button.y);
        await waitUntil(tab, "the picture view after one tap", `!${textView}`);
        await tab.page.close();

        // Chosen on a wide tab, the text view stays after a reload; the picture view too, even
        // on a phone.
        const wide = await openGame(browser, url);
        await waitUntil(wide, "the picture view on a wide tab", `!${textView}`);
        for (const view of ["text", "picture"]) {
            await wide.page.evaluate("document.getElementById('view').click()");
            await wide.page.reload();
            await waitUntil(wide, `the ${view} view kept`, view === "text" ? textView : `!${textView}`);
        }
        await wide.devTools.send("Emulation.setDeviceMetricsOverride", phone);
        await waitUntil(wide, "the picture view, chosen, kept on a phone",
                        `!${textView} && document.getElementById('view').textContent === 'Text view'`);
        await wide.page.close();
    },

    async "the transcript saves as a text file; axe-core finds nothing serious in the picture view"(browser, url) {
        const tab = await openGame(browser, url);
        const downloads = join(work, "downloads");
        mkdirSync(downloads);
        await tab.page.browserContext().setDownloadBehavior({ policy: "allow", downloadPath: downloads });
        await closePrologue(tab);
        await typeLine(tab, "n");
        await waitUntil(tab, "room 2 told", `${shownNews}.includes("The Icebound Stream")`);
        await expectNoAxeViolations(tab, "picture view");
        await tab.page.evaluate("document.getElementById('save').click()");
        const file = join(downloads, "tundra-lantern-tale-transcript.txt");
        const deadline = Date.now() + 10000;
        while (!existsSync(file) || readdirSync(downloads).some((name) => name.endsWith(".crdownload"))) {
            if (Date.now() > deadline) throw new Error(`no transcript in ${downloads}: ${readdirSync(downloads)}`);
            await new Promise((next) => setTimeout(next, 50));
        }
        const saved = readFileSync(file, "utf8");
        const expected = [plainRoomBlock([], "The Snowy Trailhead").slice(0, 40), "> N",
                          plainRoomBlock(["n"], "The Icebound Stream").slice(0, 40)];
        let at = 0;
        for (const part of expected) {
            at = words(saved).indexOf(part, at);
            if (at < 0) throw new Error(`the saved transcript lacks "${part}" in its place:\n${saved}`);
        }
        await tab.page.close();
    },
};

await runCases(cases, resolve(siteDir), work);
