// The page's side of the web front end: draws what the game paints, queues the keys it types
// (from a keyboard, or as text from an on-screen keyboard, an input method or a paste), wakes
// it when a key comes, fits the picture to the tab, guards a game in progress against an
// accidental reload, and offers a new game at the end. It also keeps the screen's words, as
// the game hands them over: a transcript, news for screen readers, the time left and the
// exits, and the prompt's line in the command field; the text view shows them instead of the
// picture.
// The game reaches all of this through the one global `tundraPage`.
"use strict";

var tundraPage = (function () {
    // Where the game cannot start, the page says why in a player's words, and offers nothing
    // that would fail the same way. Opened from disk, the browser will not fetch the game's
    // WebAssembly from beside the page (the one-file page carries it inside, and plays).
    var cannotStart = typeof WebAssembly !== "object" ? "no-webassembly"
                    : location.protocol === "file:" && document.currentScript.src ? "from-disk" : "";
    if (cannotStart) {
        document.getElementById("loading").hidden = true;
        document.getElementById(cannotStart).hidden = false;
        document.getElementById("notice").hidden = false;
        return null;
    }

    var pictureWidth = 640, pictureHeight = 480;
    // A whole scale is used while it fills at least this share of the limiting side;
    // below that the picture fills the tab, drawn sharp and scaled smoothly.
    var wholeScaleShare = 0.85;
    // Unless the player chose, the text view is shown where the picture would be smaller than
    // this share of its size (a phone held upright).
    var readableShare = 0.75;
    // The transcript keeps this many entries, dropping the oldest.
    var entriesKept = 2000;
    var loading = document.getElementById("loading");
    var screen = document.getElementById("screen");
    var context = screen.getContext("2d", { alpha: false });
    // The game paints into this 1× picture; the screen shows it enlarged.
    var picture = document.createElement("canvas");
    picture.width = pictureWidth;
    picture.height = pictureHeight;
    var pictureContext = picture.getContext("2d", { alpha: false });
    var field = document.getElementById("typing");
    var composition = document.getElementById("composing");
    var line = document.getElementById("line");
    var viewButton = document.getElementById("view");
    var saveButton = document.getElementById("save");
    var transcript = document.getElementById("transcript");
    var news = document.getElementById("news");
    var countdown = document.getElementById("countdown");
    var exits = document.getElementById("exits");
    var newPassages = [];  // the passages of the screen being handed over
    var command = "";      // the line entered that the next screen answers
    var promptLine = "";   // the field's text: the prompt's line as the game shows it
    var newsTimer = null;
    var deadlineAt = null; // when the time runs out, on performance.now()'s clock
    var clockTimer = null;
    var pointerTimer = null;
    var viewKey = "tundra-lantern-tale.view";
    // The view the player chose, read from the browser once: a choice made in another tab is
    // this tab's from its next load. Kept for this visit even where the browser keeps nothing.
    var chosen = storedView();
    var automatic = null;  // the view the tab's size gives, until the player chooses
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
        // A composition shows over the picture's foot, below the prompt, where rows are mostly blank.
        Object.assign(composition.style, { left: box.left, width: box.width, top: (top + shownHeight) / ratio + "px" });
        showView(chosen || automaticView());
        // The text view keeps to the visual viewport, above an on-screen keyboard.
        document.body.style.height = useView && textView() ? view.height + "px" : "";
        screen.className = exact ? "exact" : "smooth";
        var wanted = exact ? whole : Math.max(1, Math.ceil(fill));
        if (wanted !== enlargement) {
            enlargement = wanted;
            screen.width = pictureWidth * enlargement;
            screen.height = pictureHeight * enlargement;
            copyToScreen(0, 0, pictureWidth, pictureHeight);
        }
    }

    function textView() {
        return document.body.classList.contains("text-view");
    }

    // The view the player chose, kept from visit to visit; null when none was chosen (or the
    // browser keeps nothing).
    function storedView() {
        try {
            return localStorage.getItem(viewKey);
        } catch (error) {
            return null;
        }
    }

    // The text view where the tab is too small for a readable picture (a phone held upright),
    // by the layout viewport, which an on-screen keyboard leaves alone. While that keyboard may
    // be up the view stays as it is: it never changes under the player's typing.
    function automaticView() {
        var typingOnScreen = coarsePointer && tapped && document.activeElement === field;
        if (automatic && typingOnScreen) return automatic;
        var width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
        automatic = Math.min(width / pictureWidth, height / pictureHeight) < readableShare ? "text" : "picture";
        return automatic;
    }

    function showView(name) {
        var text = name === "text";
        if (text === textView()) return;
        document.body.classList.toggle("text-view", text);
        viewButton.textContent = text ? "Picture view" : "Text view";
        // The transcript scrolls by keys in the text view; out of sight, it takes no focus.
        if (text) transcript.setAttribute("tabindex", "0");
        else transcript.removeAttribute("tabindex");
        keepInSight();
    }

    function switchView() {
        var name = textView() ? "picture" : "text";
        chosen = name;
        try {
            localStorage.setItem(viewKey, name);
        } catch (error) {
            // Not kept; the view switches all the same.
        }
        showView(name);
        fit();
        // Back to the game; a touch screen's keyboard waits for a tap.
        if (!coarsePointer) takeKeyboard();
    }

    // Where the transcript keeps to: "start", the start of the first screen (the prologue, read
    // from its heading); "end", its newest line; null where the player scrolled it. The place
    // it was last put is noted, so that only the player's own scrolling lets it go.
    var following = "start";
    var placedAt = 0;

    function keepInSight() {
        if (!following) return;
        transcript.scrollTop = following === "start" ? 0 : transcript.scrollHeight;
        placedAt = transcript.scrollTop;
    }

    function followNewest() {
        following = transcript.childElementCount > 1 ? "end" : "start";
        keepInSight();
    }

    // Each passage as an element of its own: a title as a heading where `headings` asks.
    function appendPassages(parent, passages, headings) {
        for (var passage of passages) {
            var element = document.createElement(headings && passage.heading ? "h2" : "p");
            element.textContent = passage.text;
            parent.appendChild(element);
        }
    }

    // The newest entry is read from the live region, which follows the transcript: a screen
    // reader meets it there once, and in the transcript from the next entry on.
    function addEntry(passages) {
        var entry = document.createElement("div");
        entry.className = "entry";
        entry.setAttribute("aria-hidden", "true");
        if (command !== "") {
            var said = document.createElement("p");
            said.className = "command";
            said.textContent = command;
            entry.appendChild(said);
        }
        appendPassages(entry, passages, true);
        var newest = transcript.lastElementChild;
        if (newest) newest.removeAttribute("aria-hidden");
        transcript.appendChild(entry);
        while (transcript.childElementCount > entriesKept) transcript.firstElementChild.remove();
        followNewest();
    }

    // The live region is emptied first, so that news the same as the last is told again.
    function tell(passages) {
        if (newsTimer !== null) clearTimeout(newsTimer);
        news.textContent = "";
        newsTimer = setTimeout(function () {
            newsTimer = null;
            appendPassages(news, passages, true);
        }, 100);
    }

    // The prompt's line as the screen shows it, from the line typed.
    function atPrompt(typed) {
        return ("> " + typed).trimEnd();
    }

    // The time left, from the deadline the game gave; it ticks here, whatever screen is open.
    function showTimeLeft() {
        clockTimer = null;
        if (deadlineAt === null) return;
        var left = deadlineAt - performance.now();
        var seconds = Math.max(0, Math.round(left / 1000)), minutes = Math.floor(seconds / 60);
        seconds %= 60;
        var text = minutes + ":" + (seconds < 10 ? "0" : "") + seconds + " left";
        if (countdown.textContent !== text) {
            countdown.textContent = text;
            countdown.setAttribute("aria-label", minutes + (minutes === 1 ? " minute " : " minutes ") + seconds +
                                   (seconds === 1 ? " second left" : " seconds left"));
        }
        // The shown second changes when what is left passes a half second.
        if (left > 500 && !over) clockTimer = setTimeout(showTimeLeft, (left - 500) % 1000 + 1);
    }

    // The transcript as plain text: commands, titles and paragraphs, a blank line between.
    function transcriptText() {
        var parts = [];
        for (var element of transcript.querySelectorAll(".command, h2, p")) parts.push(element.textContent);
        return document.title + "\n\n" + parts.join("\n\n") + "\n";
    }

    function saveTranscript() {
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([transcriptText()], { type: "text/plain;charset=utf-8" }));
        link.download = "tundra-lantern-tale-transcript.txt";
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    }

    function showPromptLine() {
        if (composing || field.value === promptLine) return;
        field.value = promptLine;
        if (document.activeElement === field) field.setSelectionRange(promptLine.length, promptLine.length);
        // A line longer than the field is wide wraps: its last row, where the caret is, shows.
        field.scrollTop = field.scrollHeight;
    }

    // Over the picture, the page's buttons show for a while after the pointer moves.
    function pointerMoved() {
        document.body.classList.add("pointer-moved");
        if (pointerTimer !== null) clearTimeout(pointerTimer);
        pointerTimer = setTimeout(function () {
            pointerTimer = null;
            document.body.classList.remove("pointer-moved");
        }, 3000);
    }

    // Clicks and taps on the page's buttons, and on the transcript in the text view (to
    // scroll it, or select and copy from it), are not the game's.
    function pageOwns(target) {
        return target.closest && (target.closest("#controls") || (textView() && target.closest("#transcript")));
    }

    function say(text, action) {
        line.textContent = text;
        line.onclick = action;
        line.hidden = text === "";
    }

    // Whether the game has the keyboard shows: over the picture, when it has not, the picture
    // dims behind the line that asks for a click or tap.
    function showFocus() {
        if (over) return;
        // A touch screen shows its keyboard only after a tap, whatever has the focus.
        var playing = document.activeElement === field && document.hasFocus() && (tapped || !coarsePointer);
        document.body.classList.toggle("keyboard-away", !playing);
        if (playing) say("", null);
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

    // Keys that scroll or move through the page: after an ending they read the transcript back.
    var readingKeys = /^(Arrow|Page|Home$|End$|Tab$)/;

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
        // Tab and Shift+Tab leave the game for the page's buttons.
        if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) return;
        // A key still held from the page before this one repeats into it: it is not ours.
        if (down && event.repeat && !pressedHere.has(event.code)) {
            event.preventDefault();
            return;
        }
        if (down) pressedHere.add(event.code);
        else pressedHere.delete(event.code);
        if (over) {
            // The closing prompt still shows: any key, pressed anew, starts the next game.
            if (down && !event.repeat && !browserKeeps(event) && !isModifier(event.key) && !readingKeys.test(event.key)) {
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
        showPromptLine();
        // An autocorrection replaces a word the game has already been given; so does a key the
        // game had that the browser applied too, but a paste (Ctrl+V) is only the browser's.
        if ((keyEditsToo && kind !== "insertFromPaste") || kind === "insertReplacementText") return;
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
    // A paste comes as input, where it is typed; the paste itself is never cancelled.
    field.addEventListener("compositionstart", function () {
        if (over) playAgain();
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
        typeText(event.data || "");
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
        fit();
    });
    // A letter typed while a page button or the transcript has the focus is the game's: the
    // keyboard goes back to the game with it. Tab, Enter and Space keep their meaning there.
    document.addEventListener("keydown", function (event) {
        if (event.target === field || event.isComposing || browserKeeps(event)) return;
        if (Array.from(event.key).length !== 1 || event.key === " ") return;
        if (event.target !== document.body && !pageOwns(event.target)) return;
        takeKeyboard();
        keyEditsToo = false;
        queue(event, true);
    });
    window.addEventListener("focus", showFocus);
    window.addEventListener("blur", showFocus);
    // A click or tap anywhere gives the game the keyboard back; after an ending it plays again.
    document.addEventListener("mousedown", function (event) {
        if (pageOwns(event.target)) return;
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
        if (touchMoved) return;
        // The line asking for a tap brings the keyboard by its own click.
        if (event.target.id === "line" && !over) tapped = true;
        if (event.target.closest && event.target.closest("#controls")) return;
        // A tap on the transcript brings the keyboard, but never a new game.
        if (over && pageOwns(event.target)) return;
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
    // A click on the transcript that selected nothing gives the keyboard back to the game.
    transcript.addEventListener("click", function () {
        if (!over && textView() && String(window.getSelection()).length === 0) takeKeyboard();
    });
    transcript.addEventListener("scroll", function () {
        if (transcript.scrollTop === placedAt) return;
        var atEnd = transcript.scrollTop + transcript.clientHeight >= transcript.scrollHeight - 4;
        following = atEnd ? "end" : null;
    });
    // A change of the bar above (a line shown, the buttons wrapping), of the tab or of an
    // on-screen keyboard keeps the newest turn in sight.
    new ResizeObserver(keepInSight).observe(transcript);
    document.addEventListener("mousemove", pointerMoved);
    document.addEventListener("touchstart", pointerMoved, { passive: true });
    // A press on the page's buttons leaves the keyboard with the game: the focus stays in the
    // field, and the line asking for a tap does not come up under the finger to move them.
    document.getElementById("controls").addEventListener("mousedown", function (event) { event.preventDefault(); });
    viewButton.addEventListener("click", switchView);
    saveButton.addEventListener("click", saveTranscript);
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
            loading.hidden = true;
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
            if (!loadingEnds) endLoading();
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
            document.body.classList.remove("keyboard-away");
            keys = [];
            if (clockTimer !== null) clearTimeout(clockTimer);
            say("Play again", playAgain);
        },

        // The closing prompt has had its key: the page says so, and how to play again.
        gameEnded: function () {
            newPassages.push({ heading: false, text: "The game is over. To play again, press a key, tap, or choose Play again." });
            this.endScreen();
            exits.textContent = "";
        },

        // A passage of what a new screen adds: a title (heading) or a paragraph.
        addPassage: function (heading, text) {
            newPassages.push({ heading: heading, text: text });
        },

        // The new screen is handed over: it goes to the transcript, below the line that led to
        // it, and is told to screen readers. A screen that adds nothing is neither.
        endScreen: function () {
            var passages = newPassages;
            newPassages = [];
            if (passages.length) {
                addEntry(passages);
                tell(passages);
            } else if (command !== "") {
                addEntry([]);
            }
            command = "";
        },

        // The ways out, in words ("north and south"); "" where there are none.
        showExits: function (words) {
            exits.textContent = words === "" ? "" : "Exits: " + words + ".";
        },

        // When the time runs out, in milliseconds from now. The countdown is no live region:
        // it is read on demand, never announced.
        setDeadline: function (milliseconds) {
            deadlineAt = performance.now() + milliseconds;
            if (clockTimer !== null) clearTimeout(clockTimer);
            showTimeLeft();
        },

        // The line at the prompt as the game echoes it while the player types.
        showPromptLine: function (typed) {
            promptLine = atPrompt(typed);
            showPromptLine();
        },

        // The player entered the line: it heads the next screen's entry in the transcript.
        lineEntered: function (line) {
            command = atPrompt(line);
            promptLine = "";
            showPromptLine();
        },
    };
})();
