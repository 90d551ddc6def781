// The page's side of the web front end: draws what the game paints, queues the keys it types,
// wakes it when a key comes, fits the screen to the tab, and offers a new game at the end.
// The game reaches all of this through the one global `tundraPage`.
"use strict";

var tundraPage = (function () {
    var pictureWidth = 640, pictureHeight = 480;
    var canvas = document.getElementById("screen");
    var context = canvas.getContext("2d", { alpha: false });
    var line = document.getElementById("line");
    var keys = [];
    var keysKept = 8191;   // a flood beyond this is dropped, oldest first
    var wake = null;       // resolves the game's wait, while it waits
    var over = false;

    // The largest whole multiple of the picture in device pixels that fits the space left
    // above the line, so that every picture pixel is a sharp square of device pixels.
    function fit() {
        var ratio = window.devicePixelRatio || 1;
        var room = canvas.parentElement;
        var scale = Math.max(1, Math.floor(Math.min(room.clientWidth * ratio / pictureWidth,
                                                    room.clientHeight * ratio / pictureHeight)));
        canvas.style.width = (pictureWidth * scale / ratio) + "px";
        canvas.style.height = (pictureHeight * scale / ratio) + "px";
    }

    function say(text, action) {
        line.textContent = text;
        line.onclick = action;
        line.hidden = text === "";
    }

    function showFocus() {
        if (over) return;
        if (document.activeElement === canvas && document.hasFocus()) say("", null);
        else say("Click here to play", function () { canvas.focus(); });
    }

    // Keys the browser keeps: its shortcuts (with Ctrl, Alt or Meta) and the function keys
    // (reload, full screen, developer tools). Everything else is the game's.
    function browserKeeps(event) {
        return event.ctrlKey || event.altKey || event.metaKey || /^F[0-9]+$/.test(event.key);
    }

    function toggleFullScreen() {
        if (document.fullscreenElement) document.exitFullscreen();
        else document.documentElement.requestFullscreen().catch(function () {});
    }

    function queue(event, down) {
        if (over || event.isComposing) return;
        if (down && event.altKey && event.key === "Enter") {
            event.preventDefault();
            if (!event.repeat) toggleFullScreen();
            return;
        }
        if (!browserKeeps(event)) event.preventDefault();
        var characters = Array.from(event.key);
        keys.push({
            down: down,
            code: event.code,
            name: characters.length === 1 ? "" : event.key,
            character: characters.length === 1 ? characters[0].codePointAt(0) : 0,
            ctrl: event.ctrlKey,
        });
        if (keys.length > keysKept) keys.shift();
        if (wake) wake();
    }

    canvas.addEventListener("keydown", function (event) { queue(event, true); });
    canvas.addEventListener("keyup", function (event) { queue(event, false); });
    canvas.addEventListener("focus", showFocus);
    canvas.addEventListener("blur", showFocus);
    window.addEventListener("focus", showFocus);
    window.addEventListener("blur", showFocus);
    // A click anywhere gives the game the keyboard back, without taking it from the canvas.
    document.addEventListener("mousedown", function (event) {
        if (!over) { event.preventDefault(); canvas.focus(); }
    });
    window.addEventListener("resize", fit);
    // A change of zoom or screen changes the ratio without always resizing the window.
    (function watchRatio() {
        matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)")
            .addEventListener("change", function () { fit(); watchRatio(); }, { once: true });
    })();

    // Should the game itself fail, the page says so instead of showing a frozen screen.
    window.Module = {
        onAbort: function () {
            over = true;
            say("The game stopped unexpectedly. Play again", function () { location.reload(); });
        },
    };

    context.fillStyle = "#000";
    context.fillRect(0, 0, pictureWidth, pictureHeight);
    fit();
    canvas.focus();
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
            var picture = new Uint8ClampedArray(memory, at, pictureWidth * pictureHeight * 4);
            context.putImageData(new ImageData(picture, pictureWidth, pictureHeight), 0, 0, x, y, width, height);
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

        // The game has ended: the screen stays, no key goes anywhere, and one click plays again.
        gameOver: function () {
            over = true;
            keys = [];
            say("Play again", function () { location.reload(); });
            line.focus();
        },
    };
})();
