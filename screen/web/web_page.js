// The page's side of the web front end: draws what the game paints, queues the keys it types
// (from a keyboard, or as text from an on-screen keyboard, an input method or a paste), wakes
// it when a key comes, fits the picture to the tab, guards a game in progress against an
// accidental reload, and offers a new game at the end.
// The game reaches all of this through the one global `tundraPage`.
"use strict";

var tundraPage = (function () {
    // Opened from disk, the browser will not fetch the game's WebAssembly from beside the page
    // (the one-file page carries it inside, and plays): the page says how to serve it instead.
    if (location.protocol === "file:" && document.currentScript.src) {
        document.getElementById("notice").hidden = false;
        return null;
    }

    var pictureWidth = 640, pictureHeight = 480;
    // A whole scale is used while it fills at least this share of the limiting side;
    // below that the picture fills the tab, drawn sharp and scaled smoothly.
    var wholeScaleShare = 0.85;
    var screen = document.getElementById("screen");
    var context = screen.getContext("2d", { alpha: false });
    // The game paints into this 1× picture; the screen shows it enlarged.
    var picture = document.createElement("canvas");
    picture.width = pictureWidth;
    picture.height = pictureHeight;
    var pictureContext = picture.getContext("2d", { alpha: false });
    var field = document.getElementById("typing");
    var line = document.getElementById("line");
    var coarsePointer = window.matchMedia("(pointer: coarse)").matches;
    var keys = [];
    var keysKept = 8191;   // a flood beyond this is dropped, oldest first
    var wake = null;       // resolves the game's wait, while it waits
    var started = false;   // a key has reached the game
    var over = false;
    var composing = false;
    var keyEditsToo = false; // a key given to the game that the browser may also apply to the field
    var pressedHere = new Set(); // the keys pressed down in this page, by code
    var tapped = false;      // a touch screen has been tapped, which brings up its keyboard
    var enlargement = 0;   // the screen canvas's size as a multiple of the picture

    function copyToScreen(x, y, width, height) {
        context.imageSmoothingEnabled = false;
        context.drawImage(picture, x, y, width, height,
                          x * enlargement, y * enlargement, width * enlargement, height * enlargement);
    }

    // Everything in device pixels, so that the picture's edges fall on device pixels at any
    // zoom: a whole scale shows each picture pixel as a square of device pixels; otherwise the
    // picture is drawn at the next whole scale up and the browser shrinks that smoothly.
    function fit() {
        var ratio = window.devicePixelRatio || 1;
        var view = window.visualViewport;
        // The visual viewport leaves out an on-screen keyboard; pinch zoom keeps the layout.
        var useView = view && Math.abs(view.scale - 1) < 0.01;
        var cssWidth = useView ? view.width : document.documentElement.clientWidth;
        var cssHeight = useView ? view.height : document.documentElement.clientHeight;
        var deviceWidth = Math.floor(cssWidth * ratio + 0.01), deviceHeight = Math.floor(cssHeight * ratio + 0.01);
        var fill = Math.max(Math.min(deviceWidth / pictureWidth, deviceHeight / pictureHeight), 1 / pictureHeight);
        var whole = Math.floor(fill);
        var exact = whole >= 1 && whole >= fill * wholeScaleShare;
        var shownWidth, shownHeight;
        if (exact) {
            shownWidth = pictureWidth * whole;
            shownHeight = pictureHeight * whole;
        } else if (deviceWidth * pictureHeight <= deviceHeight * pictureWidth) {
            shownWidth = deviceWidth;
            shownHeight = Math.round(deviceWidth * pictureHeight / pictureWidth);
        } else {
            shownHeight = deviceHeight;
            shownWidth = Math.round(deviceHeight * pictureWidth / pictureHeight);
        }
        // The visual viewport's place in the page, on whole device pixels.
        var viewLeft = useView ? Math.round(view.pageLeft * ratio) : 0, viewTop = useView ? Math.round(view.pageTop * ratio) : 0;
        var left = viewLeft + Math.floor((deviceWidth - shownWidth) / 2);
        var top = viewTop + Math.floor((deviceHeight - shownHeight) / 2);
        var box = {
            left: left / ratio + "px",
            top: top / ratio + "px",
            width: shownWidth / ratio + "px",
            height: shownHeight / ratio + "px",
        };
        for (var element of [screen, field]) Object.assign(element.style, box);
        screen.className = exact ? "exact" : "smooth";
        var wanted = exact ? whole : Math.max(1, Math.ceil(fill));
        if (wanted !== enlargement) {
            enlargement = wanted;
            screen.width = pictureWidth * enlargement;
            screen.height = pictureHeight * enlargement;
            copyToScreen(0, 0, pictureWidth, pictureHeight);
        }
    }

    function say(text, action) {
        line.textContent = text;
        line.onclick = action;
        line.hidden = text === "";
    }

    function showFocus() {
        if (over) return;
        // A touch screen shows its keyboard only after a tap, whatever has the focus.
        if (document.activeElement === field && document.hasFocus() && (tapped || !coarsePointer)) say("", null);
        else say(coarsePointer ? "Tap here to play" : "Click here to play", takeKeyboard);
    }

    // Focus on the field; on a touch screen a tap also brings its keyboard back, which a
    // field that kept the focus would not do.
    function takeKeyboard() {
        if (document.activeElement === field && coarsePointer) field.blur();
        field.focus({ preventScroll: true });
    }

    function playAgain() {
        location.reload();
    }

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

    function push(key) {
        keys.push(key);
        if (keys.length > keysKept) keys.shift();
        if (wake) wake();
    }

    function queue(event, down) {
        if (event.isComposing || textFollows(event)) return;
        // A key still held from the page before this one repeats into it: it is not ours.
        if (down && event.repeat && !pressedHere.has(event.code)) {
            event.preventDefault();
            return;
        }
        if (down) pressedHere.add(event.code);
        else pressedHere.delete(event.code);
        if (over) {
            // The closing prompt still shows: any key, pressed anew, starts the next game.
            if (down && !event.repeat && !browserKeeps(event) && !isModifier(event.key)) {
                event.preventDefault();
                playAgain();
            }
            return;
        }
        if (down && event.altKey && event.key === "Enter") {
            event.preventDefault();
            if (!event.repeat) toggleFullScreen();
            return;
        }
        // Cmd with a key is the browser's (Cmd+V pastes, and the paste is typed).
        if (down && event.metaKey) return;
        var characters = Array.from(event.key);
        if (!browserKeeps(event)) event.preventDefault();
        // AltGr and Option type their character into the field too, and Ctrl with a letter can
        // edit it: the game has had the key once.
        else if (down) keyEditsToo = true;
        if (down && !browserKeeps(event) && !isModifier(event.key)) started = true;
        push({
            down: down,
            code: event.code,
            name: characters.length === 1 ? "" : event.key,
            character: characters.length === 1 ? characters[0].codePointAt(0) : 0,
            ctrl: event.ctrlKey,
        });
    }

    // Text that came without keys of its own, typed as the keys that would type it: a line
    // break is Enter, "\b" is Backspace. A key with no code is a tap, pressed and released.
    function typeText(text) {
        if (text === "") return;
        if (over) {
            playAgain();
            return;
        }
        started = true;
        for (var character of Array.from(text.replace(/\r\n?/g, "\n"))) {
            if (character === "\n") push({ down: true, code: "", name: "Enter", character: 0, ctrl: false });
            else if (character === "\b") push({ down: true, code: "", name: "Backspace", character: 0, ctrl: false });
            else push({ down: true, code: "", name: "", character: character.codePointAt(0), ctrl: false });
        }
    }

    // The field stays empty: whatever would change it goes to the game instead. An input
    // method's composition is left alone until it is committed.
    function input(event) {
        var kind = event.inputType || "";
        if (composing || event.isComposing || kind.includes("Composition")) return;
        event.preventDefault();
        // An autocorrection replaces a word the game has already been given.
        if (keyEditsToo || kind === "insertReplacementText") return;
        if (kind === "insertLineBreak" || kind === "insertParagraph") typeText("\n");
        else if (kind === "deleteContentBackward") typeText("\b");
        else if (kind.startsWith("insert"))
            typeText(event.data || (event.dataTransfer ? event.dataTransfer.getData("text/plain") : ""));
    }

    field.addEventListener("keydown", function (event) {
        keyEditsToo = false;
        queue(event, true);
    });
    field.addEventListener("keyup", function (event) {
        keyEditsToo = false;
        queue(event, false);
    });
    field.addEventListener("beforeinput", input);
    field.addEventListener("paste", function (event) {
        event.preventDefault();
        typeText(event.clipboardData ? event.clipboardData.getData("text/plain") : "");
    });
    field.addEventListener("compositionstart", function () {
        if (over) playAgain();
        composing = true;
    });
    field.addEventListener("compositionend", function (event) {
        composing = false;
        typeText(event.data || "");
        field.value = "";
    });
    // Anything that reached the field regardless (an autocorrection, say) is dropped.
    field.addEventListener("input", function () { if (!composing) field.value = ""; });
    field.addEventListener("focus", showFocus);
    field.addEventListener("blur", function () {
        keyEditsToo = false;
        showFocus();
    });
    window.addEventListener("focus", showFocus);
    window.addEventListener("blur", showFocus);
    // A click or tap anywhere gives the game the keyboard back; after an ending it plays again.
    document.addEventListener("mousedown", function (event) {
        if (event.target === line) return;
        if (over) {
            if (event.button === 0) playAgain();
            return;
        }
        if (event.target !== field) {
            event.preventDefault();
            takeKeyboard();
        }
    });
    // A tap, not a swipe or a pinch; the mouse events that follow a touch are not run again.
    var touchMoved = false;
    document.addEventListener("touchstart", function () { touchMoved = false; }, { passive: true });
    document.addEventListener("touchmove", function () { touchMoved = true; }, { passive: true });
    document.addEventListener("touchend", function (event) {
        if (event.target === line || touchMoved) return;
        tapped = true;
        if (over) {
            event.preventDefault();
            playAgain();
        } else if (event.target !== field) {
            event.preventDefault();
            takeKeyboard();
        } else {
            showFocus();
        }
    });
    window.addEventListener("beforeunload", function (event) {
        if (!started || over) return;
        event.preventDefault();
        event.returnValue = "The game in progress will be lost.";
    });
    window.addEventListener("resize", fit);
    window.addEventListener("scroll", fit);
    if (window.visualViewport) {
        window.visualViewport.addEventListener("resize", fit);
        window.visualViewport.addEventListener("scroll", fit);
    }
    // A change of zoom or screen changes the ratio without always resizing the window.
    (function watchRatio() {
        matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)")
            .addEventListener("change", function () { fit(); watchRatio(); }, { once: true });
    })();

    // Should the game itself fail, the page says so instead of showing a frozen screen.
    window.Module = {
        onAbort: function () {
            over = true;
            say("The game stopped unexpectedly. Play again", playAgain);
        },
    };

    pictureContext.fillStyle = "#000";
    pictureContext.fillRect(0, 0, pictureWidth, pictureHeight);
    fit();
    field.focus({ preventScroll: true });
    showFocus();

    return {
        setTitle: function (title) { document.title = title; },

        setIcon: function (rgba, width, height) {
            var icon = document.createElement("canvas");
            icon.width = width;
            icon.height = height;
            icon.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), width, height), 0, 0);
            document.getElementById("icon").href = icon.toDataURL("image/png");
        },

        // The whole picture lies at `at` in the game's memory; only the changed part is copied.
        draw: function (memory, at, x, y, width, height) {
            var pixels = new Uint8ClampedArray(memory, at, pictureWidth * pictureHeight * 4);
            pictureContext.putImageData(new ImageData(pixels, pictureWidth, pictureHeight), 0, 0, x, y, width, height);
            copyToScreen(x, y, width, height);
        },

        // Hands the oldest key to the game: its code and name through write(text, at, size),
        // the rest packed as flags (1 pressed, 2 Ctrl) and the character from bit 8 up; -1 when none.
        takeKey: function (write, codeAt, codeSize, nameAt, nameSize) {
            var key = keys.shift();
            if (!key) return -1;
            write(key.code, codeAt, codeSize);
            write(key.name, nameAt, nameSize);
            return (key.down ? 1 : 0) | (key.ctrl ? 2 : 0) | (key.character << 8);
        },

        // Resolves when a key comes or after `milliseconds` (never, when negative).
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

        // The game has ended: the screen and its closing prompt stay; the next key or tap, or
        // the line below, plays again.
        gameOver: function () {
            over = true;
            keys = [];
            say("Play again", playAgain);
        },
    };
})();
