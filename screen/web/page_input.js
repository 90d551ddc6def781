// Where the typing comes in: the command field (which shows the prompt's line and hands what is
// typed into it to the keys), an input method's composition, and the clicks and taps that give
// the game the keyboard back. Reached through the global `tundraInput`.
"use strict";

var tundraInput = (function () {
    var field = document.getElementById("typing");
    var composition = document.getElementById("composing");
    var coarsePointer = window.matchMedia("(pointer: coarse)").matches;
    var composing = false;
    var keyEditsToo = false; // a key given to the game that the browser may also apply to the field
    var tapped = false;      // a touch screen has been tapped, which brings up its keyboard
    var touchMoved = false;  // the touch is a swipe or a pinch, not a tap
    var promptLine = "";     // the field's text: the prompt's line as the game shows it

    function showPromptLine() {
        if (composing || field.value === promptLine) return;
        field.value = promptLine;
        if (document.activeElement === field) field.setSelectionRange(promptLine.length, promptLine.length);
        // A line longer than the field is wide wraps: its last row, where the caret is, shows.
        field.scrollTop = field.scrollHeight;
    }

    // Clicks and taps on the page's buttons, and on the transcript in the text view (to
    // scroll it, or select and copy from it), are not the game's.
    function pageOwns(target) {
        return target.closest && (target.closest("#controls") || (tundraViews.isText() && target.closest("#transcript")));
    }

    // Whether the game has the keyboard shows: over the picture, when it has not, the picture
    // dims behind the line that asks for a click or tap.
    function showFocus() {
        if (tundraPage.isOver()) return;
        // A touch screen shows its keyboard only after a tap, whatever has the focus.
        var playing = document.activeElement === field && document.hasFocus() && (tapped || !coarsePointer);
        document.body.classList.toggle("keyboard-away", !playing);
        if (playing) tundraViews.say("", null);
        else tundraViews.say(coarsePointer ? "Tap here to play" : "Click here to play", takeKeyboard);
    }

    // Focus on the field; on a touch screen a tap also brings its keyboard back, which a
    // field that kept the focus would not do.
    function takeKeyboard() {
        if (document.activeElement === field && coarsePointer) field.blur();
        field.focus({ preventScroll: true });
    }

    // The field stays empty: whatever would change it goes to the game instead. An input
    // method's composition is left alone until it is committed.
    function input(event) {
        var kind = event.inputType || "";
        if (composing || event.isComposing || kind.includes("Composition")) return;
        event.preventDefault();
        showPromptLine();
        // An autocorrection replaces a word the game has already been given; so does a key the
        // game had that the browser applied too, but a paste (Ctrl+V) is only the browser's.
        if ((keyEditsToo && kind !== "insertFromPaste") || kind === "insertReplacementText") return;
        if (kind === "insertLineBreak" || kind === "insertParagraph") tundraKeys.typeText("\n");
        else if (kind === "deleteContentBackward") tundraKeys.typeText("\b");
        else if (kind.startsWith("insert"))
            tundraKeys.typeText(event.data || (event.dataTransfer ? event.dataTransfer.getData("text/plain") : ""));
    }

    function watchField() {
        field.addEventListener("keydown", function (event) { keyEditsToo = tundraKeys.queue(event, true); });
        field.addEventListener("keyup", function (event) { keyEditsToo = tundraKeys.queue(event, false); });
        field.addEventListener("beforeinput", input);
        // A paste comes as input, where it is typed; the paste itself is never cancelled.
        field.addEventListener("compositionstart", function () {
            if (tundraPage.isOver()) tundraPage.playAgain();
            composing = true;
        });
        // The text view shows a composition in the command field; over the picture it shows below
        // the game's screen, until the word is committed and typed.
        field.addEventListener("compositionupdate", function (event) {
            composition.textContent = event.data || "";
            composition.hidden = !event.data;
        });
        field.addEventListener("compositionend", function (event) {
            composing = false;
            composition.hidden = true;
            tundraKeys.typeText(event.data || "");
            field.value = "";
            showPromptLine();
        });
        // Anything that reached the field regardless (an autocorrection, say) is dropped.
        field.addEventListener("input", function () {
            if (composing) return;
            field.value = "";
            showPromptLine();
        });
        field.addEventListener("focus", showFocus);
        field.addEventListener("blur", function () {
            keyEditsToo = false;
            composition.hidden = true;
            showFocus();
            // With the on-screen keyboard down, the view may follow the tab's size again.
            tundraPlacement.fit();
        });
        window.addEventListener("focus", showFocus);
        window.addEventListener("blur", showFocus);
    }

    function watchPage() {
        // A letter typed while a page button or the transcript has the focus is the game's: the
        // keyboard goes back to the game with it. Tab, Enter and Space keep their meaning there.
        document.addEventListener("keydown", function (event) {
            if (event.target === field || event.isComposing || tundraKeys.browserKeeps(event)) return;
            if (Array.from(event.key).length !== 1 || event.key === " ") return;
            if (event.target !== document.body && !pageOwns(event.target)) return;
            takeKeyboard();
            keyEditsToo = tundraKeys.queue(event, true);
        });
        // A click or tap anywhere gives the game the keyboard back; after an ending it plays again.
        document.addEventListener("mousedown", function (event) {
            if (pageOwns(event.target)) return;
            if (tundraPage.isOver()) {
                if (event.button === 0) tundraPage.playAgain();
                return;
            }
            if (event.target !== field) {
                event.preventDefault();
                takeKeyboard();
            }
        });
        // A tap, not a swipe or a pinch; the mouse events that follow a touch are not run again.
        document.addEventListener("touchstart", function () { touchMoved = false; }, { passive: true });
        document.addEventListener("touchmove", function () { touchMoved = true; }, { passive: true });
        document.addEventListener("touchend", tap);
        // A click on the transcript that selected nothing gives the keyboard back to the game.
        document.getElementById("transcript").addEventListener("click", function () {
            if (!tundraPage.isOver() && tundraViews.isText() && String(window.getSelection()).length === 0) takeKeyboard();
        });
        // A press on the page's buttons leaves the keyboard with the game: the focus stays in the
        // field, and the line asking for a tap does not come up under the finger to move them.
        document.getElementById("controls").addEventListener("mousedown", function (event) { event.preventDefault(); });
    }

    function tap(event) {
        if (touchMoved) return;
        var over = tundraPage.isOver();
        // The line asking for a tap brings the keyboard by its own click.
        if (event.target.id === "line" && !over) tapped = true;
        if (event.target.closest && event.target.closest("#controls")) return;
        // A tap on the transcript brings the keyboard, but never a new game.
        if (over && pageOwns(event.target)) return;
        tapped = true;
        if (over) {
            event.preventDefault();
            tundraPage.playAgain();
        } else if (event.target !== field) {
            event.preventDefault();
            takeKeyboard();
        } else {
            showFocus();
        }
    }

    return {
        showFocus: showFocus,
        takeKeyboard: takeKeyboard,

        // Whether an on-screen keyboard may be up, brought by a tap on the field.
        typingOnScreen: function () {
            return coarsePointer && tapped && document.activeElement === field;
        },

        // The keyboard back to the game after a page button; a touch screen's keyboard waits for a tap.
        backToGame: function () {
            if (!coarsePointer) takeKeyboard();
        },

        // The prompt's line as the field shows it.
        showPromptLine: function (text) {
            promptLine = text;
            showPromptLine();
        },

        start: function () {
            watchField();
            watchPage();
        },
    };
})();
