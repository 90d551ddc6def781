// The screen's words, as the game hands them over: the transcript of every screen below the
// line that led to it, the news told to screen readers, the time left and the exits; and the
// transcript saved as text. Reached through the global `tundraWords`.
"use strict";

var tundraWords = (function () {
    // The transcript keeps this many entries, dropping the oldest.
    var entriesKept = 2000;
    var transcript = document.getElementById("transcript");
    var news = document.getElementById("news");
    var countdown = document.getElementById("countdown");
    var exits = document.getElementById("exits");
    var newPassages = [];  // the passages of the screen being handed over
    var command = "";      // the line entered that the next screen answers
    var newsTimer = null;
    var deadlineAt = null; // when the time runs out, on performance.now()'s clock
    var clockTimer = null;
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
        if (left > 500 && !tundraPage.isOver()) clockTimer = setTimeout(showTimeLeft, (left - 500) % 1000 + 1);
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

    function endScreen() {
        var passages = newPassages;
        newPassages = [];
        if (passages.length) {
            addEntry(passages);
            tell(passages);
        } else if (command !== "") {
            addEntry([]);
        }
        command = "";
    }

    return {
        atPrompt: atPrompt,
        keepInSight: keepInSight,
        endScreen: endScreen,

        addPassage: function (heading, text) {
            newPassages.push({ heading: heading, text: text });
        },

        // The page's own last words, below the game's.
        gameEnded: function () {
            newPassages.push({ heading: false, text: "The game is over. To play again, press a key, tap, or choose Play again." });
            endScreen();
            exits.textContent = "";
        },

        showExits: function (words) {
            exits.textContent = words === "" ? "" : "Exits: " + words + ".";
        },

        setDeadline: function (milliseconds) {
            deadlineAt = performance.now() + milliseconds;
            if (clockTimer !== null) clearTimeout(clockTimer);
            showTimeLeft();
        },

        // The time left stays as it was last shown.
        stopClock: function () {
            if (clockTimer !== null) clearTimeout(clockTimer);
        },

        lineEntered: function (line) {
            command = atPrompt(line);
        },

        start: function () {
            document.getElementById("save").addEventListener("click", saveTranscript);
            transcript.addEventListener("scroll", function () {
                if (transcript.scrollTop === placedAt) return;
                var atEnd = transcript.scrollTop + transcript.clientHeight >= transcript.scrollHeight - 4;
                following = atEnd ? "end" : null;
            });
            // A change of the bar above (a line shown, the buttons wrapping), of the tab or of an
            // on-screen keyboard keeps the newest turn in sight.
            new ResizeObserver(keepInSight).observe(transcript);
        },
    };
})();
