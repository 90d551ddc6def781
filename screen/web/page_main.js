// The page's side of the web front end: starts the page's parts, says where the game cannot
// start, hides the loading line after the first frame, guards a game in progress against an
// accidental reload, and offers a new game at the end. The game reaches the page through the one
// global `tundraPage`, which hands each call to the part it concerns: the picture's placement,
// the views, the words, the keys and the typing.
"use strict";

// Null where the game cannot start; set before the parts start, which ask it whether the game is over.
var tundraPage = null;

(function () {
    // Where the game cannot start, the page says why in a player's words, and offers nothing
    // that would fail the same way. Opened from disk, the browser will not fetch the game's
    // WebAssembly from beside the page (the one-file page carries it inside, and plays).
    var cannotStart = typeof WebAssembly !== "object" ? "no-webassembly"
                    : location.protocol === "file:" && document.currentScript.src ? "from-disk" : "";
    if (cannotStart) {
        document.getElementById("loading").hidden = true;
        document.getElementById(cannotStart).hidden = false;
        document.getElementById("notice").hidden = false;
        return;
    }

    var loading = document.getElementById("loading");
    var over = false;      // the game has ended, or stopped
    // The loading line goes once the first frame is up, but not before it has been painted at
    // least once: where the game is quicker than the first paint, it is still the page's first
    // words, and what the browser times as its largest paint (the picture is a canvas, which
    // it does not time).
    var loadingEnds = false;

    function endLoading() {
        loadingEnds = true;
        requestAnimationFrame(function () {
            requestAnimationFrame(function () { loading.hidden = true; });
        });
    }

    function playAgain() {
        location.reload();
    }

    tundraPage = {
        // For the page's parts: whether the game is over, and a new one.
        isOver: function () { return over; },
        playAgain: playAgain,

        setTitle: function (title) { document.title = title; },

        setIcon: function (rgba, width, height) {
            var icon = document.createElement("canvas");
            icon.width = width;
            icon.height = height;
            icon.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), width, height), 0, 0);
            document.getElementById("icon").href = icon.toDataURL("image/png");
        },

        // The game's placement rule answers where the picture goes.
        placed: tundraPlacement.placed,

        // The whole picture lies at `at` in the game's memory; only the changed part is copied.
        draw: function (memory, at, x, y, width, height) {
            if (!loadingEnds) endLoading();
            tundraPlacement.paint(memory, at, x, y, width, height);
        },

        // The oldest key for the game, as page_keys.js queued it, or null when none waits.
        takeKey: tundraKeys.takeKey,

        // Resolves when a key comes or after `milliseconds` (never, when negative).
        waitForKey: tundraKeys.waitForKey,

        // The game has ended: the screen and its closing prompt stay; the next key or tap, or
        // the line below, plays again.
        gameOver: function () {
            over = true;
            document.body.classList.remove("keyboard-away");
            tundraKeys.drop();
            tundraWords.stopClock();
            tundraViews.say("Play again", playAgain);
        },

        // The closing prompt has had its key: the page says so, and how to play again.
        gameEnded: tundraWords.gameEnded,

        // A passage of what a new screen adds: a title (heading) or a paragraph.
        addPassage: tundraWords.addPassage,

        // The new screen is handed over: it goes to the transcript, below the line that led to
        // it, and is told to screen readers. A screen that adds nothing is neither.
        endScreen: tundraWords.endScreen,

        // The ways out, in words ("north and south"); "" where there are none.
        showExits: tundraWords.showExits,

        // When the time runs out, in milliseconds from now. The countdown is no live region:
        // it is read on demand, never announced.
        setDeadline: tundraWords.setDeadline,

        // The line at the prompt as the game echoes it while the player types.
        showPromptLine: function (typed) {
            tundraInput.showPromptLine(tundraWords.atPrompt(typed));
        },

        // The player entered the line: it heads the next screen's entry in the transcript.
        lineEntered: function (line) {
            tundraWords.lineEntered(line);
            tundraInput.showPromptLine("");
        },
    };

    for (var part of [tundraPlacement, tundraViews, tundraWords, tundraInput]) part.start();
    window.addEventListener("beforeunload", function (event) {
        if (!tundraKeys.hasStarted() || over) return;
        event.preventDefault();
        event.returnValue = "The game in progress will be lost.";
    });
    // Should the game itself fail, the page says so instead of showing a frozen screen.
    window.Module = {
        // The picture is placed by the game's own rule, once its module runs.
        onRuntimeInitialized: function () {
            tundraPlacement.useRule(function (width, height) { Module._tundraPlacePicture(width, height); });
        },
        onAbort: function () {
            over = true;
            loading.hidden = true;
            tundraViews.say("The game stopped unexpectedly. Play again", playAgain);
        },
    };
    tundraPlacement.fit();
    tundraInput.takeKeyboard();
    tundraInput.showFocus();
})();
