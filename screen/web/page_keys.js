// The keys on their way to the game: each keyboard key the game should have, and text that came
// without keys (from an on-screen keyboard, an input method or a paste) typed as the keys that
// would type it, queued until the game takes them, waking it when one comes. Once the game has
// ended, a key plays again. Reached through the global `tundraKeys`.
"use strict";

var tundraKeys = (function () {
    var keys = [];
    var keysKept = 8191;   // a flood beyond this is dropped, oldest first
    var wake = null;       // resolves the game's wait, while it waits
    var started = false;   // a key has reached the game
    var pressedHere = new Set(); // the keys pressed down in this page, by code
    // Keys that scroll or move through the page: after an ending they read the transcript back.
    var readingKeys = /^(Arrow|Page|Home$|End$|Tab$)/;

    // Keys the browser keeps: its shortcuts (with Ctrl, Alt or Meta) and the function keys
    // (reload, full screen, developer tools). Everything else is the game's.
    function browserKeeps(event) {
        return event.ctrlKey || event.altKey || event.metaKey || /^F[0-9]+$/.test(event.key);
    }

    // An on-screen keyboard or an input method names no key: its text follows as input.
    function textFollows(event) {
        return event.key === "Unidentified" || event.key === "Process" || event.keyCode === 229;
    }

    function isModifier(key) {
        return ["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock", "ScrollLock"].includes(key);
    }

    function toggleFullScreen() {
        if (document.fullscreenElement) document.exitFullscreen();
        else document.documentElement.requestFullscreen().catch(function () {});
    }

    // A key as the game takes it: down (pressed or released), code (the physical key; "" for
    // text that no key of its own typed), name (the key's name when it types no one character,
    // otherwise ""), character (the one it types, or 0) and ctrl.
    function push(key) {
        keys.push(key);
        if (keys.length > keysKept) keys.shift();
        if (wake) wake();
    }

    // True where the game has the key and the browser may apply it to the field as well.
    function queue(event, down) {
        if (event.isComposing || textFollows(event)) return false;
        // Tab and Shift+Tab leave the game for the page's buttons.
        if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) return false;
        // A key still held from the page before this one repeats into it: it is not ours.
        if (down && event.repeat && !pressedHere.has(event.code)) {
            event.preventDefault();
            return false;
        }
        if (down) pressedHere.add(event.code);
        else pressedHere.delete(event.code);
        if (tundraPage.isOver()) {
            // The closing prompt still shows: any key, pressed anew, starts the next game.
            if (down && !event.repeat && !browserKeeps(event) && !isModifier(event.key) && !readingKeys.test(event.key)) {
                event.preventDefault();
                tundraPage.playAgain();
            }
            return false;
        }
        if (down && event.altKey && event.key === "Enter") {
            event.preventDefault();
            if (!event.repeat) toggleFullScreen();
            return false;
        }
        // Cmd with a key is the browser's (Cmd+V pastes, and the paste is typed).
        if (down && event.metaKey) return false;
        var characters = Array.from(event.key);
        // AltGr and Option type their character into the field too, and Ctrl with a letter can
        // edit it: the game has had the key once.
        var editsToo = browserKeeps(event) && down;
        if (!browserKeeps(event)) event.preventDefault();
        if (down && !browserKeeps(event) && !isModifier(event.key)) started = true;
        push({
            down: down,
            code: event.code,
            name: characters.length === 1 ? "" : event.key,
            character: characters.length === 1 ? characters[0].codePointAt(0) : 0,
            ctrl: event.ctrlKey,
        });
        return editsToo;
    }

    // A line break is Enter, "\b" is Backspace. A key with no code is a tap, pressed and released.
    function typeText(text) {
        if (text === "") return;
        if (tundraPage.isOver()) {
            tundraPage.playAgain();
            return;
        }
        started = true;
        for (var character of Array.from(text.replace(/\r\n?/g, "\n"))) {
            if (character === "\n") push({ down: true, code: "", name: "Enter", character: 0, ctrl: false });
            else if (character === "\b") push({ down: true, code: "", name: "Backspace", character: 0, ctrl: false });
            else push({ down: true, code: "", name: "", character: character.codePointAt(0), ctrl: false });
        }
    }

    return {
        queue: queue,
        typeText: typeText,
        browserKeeps: browserKeeps,
        hasStarted: function () { return started; },
        // The keys the game had not taken when it ended.
        drop: function () { keys = []; },

        // The oldest key, as the game reads it (a BrowserKey, field for field), or null.
        takeKey: function () {
            return keys.shift() || null;
        },

        waitForKey: function (milliseconds) {
            if (keys.length) return Promise.resolve();
            return new Promise(function (resolve) {
                var timer = milliseconds >= 0 ? setTimeout(done, milliseconds) : null;
                function done() {
                    if (timer !== null) clearTimeout(timer);
                    wake = null;
                    resolve();
                }
                wake = done;
            });
        },
    };
})();
