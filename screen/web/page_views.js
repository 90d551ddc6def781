// The choice of view: the picture, or the text view of the screen's words, as the player chose
// it or as the tab's size gives it; and what shows over the picture, the page's buttons while
// the pointer moves and the line asking for a click. Reached through the global `tundraViews`.
"use strict";

var tundraViews = (function () {
    // Unless the player chose, the text view is shown where the picture would be smaller than
    // this share of its size (a phone held upright).
    var readableShare = 0.75;
    var viewKey = "tundra-lantern-tale.view";
    var viewButton = document.getElementById("view");
    var line = document.getElementById("line");
    // The view the player chose, read from the browser once: a choice made in another tab is
    // this tab's from its next load. Kept for this visit even where the browser keeps nothing.
    var chosen = storedView();
    var automatic = null;  // the view the tab's size gives, until the player chooses
    var pointerTimer = null;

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
        if (automatic && tundraInput.typingOnScreen()) return automatic;
        var width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
        automatic = Math.min(width / tundraPlacement.width, height / tundraPlacement.height) < readableShare ? "text" : "picture";
        return automatic;
    }

    function showView(name) {
        var text = name === "text";
        if (text === textView()) return;
        document.body.classList.toggle("text-view", text);
        viewButton.textContent = text ? "Picture view" : "Text view";
        // The transcript scrolls by keys in the text view; out of sight, it takes no focus.
        var transcript = document.getElementById("transcript");
        if (text) transcript.setAttribute("tabindex", "0");
        else transcript.removeAttribute("tabindex");
        tundraWords.keepInSight();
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
        tundraPlacement.fit();
        tundraInput.backToGame();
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

    return {
        isText: textView,

        // The view for the tab as it is now; `viewHeight` is the visual viewport's height where
        // the picture keeps to it, else null.
        settle: function (viewHeight) {
            showView(chosen || automaticView());
            // The text view keeps to the visual viewport, above an on-screen keyboard.
            document.body.style.height = viewHeight !== null && textView() ? viewHeight + "px" : "";
        },

        // The line asking for a click or tap, or offering another game: `text`, run by `action`;
        // none where `text` is "".
        say: function (text, action) {
            line.textContent = text;
            line.onclick = action;
            line.hidden = text === "";
        },

        start: function () {
            viewButton.addEventListener("click", switchView);
            document.addEventListener("mousemove", pointerMoved);
            document.addEventListener("touchstart", pointerMoved, { passive: true });
        },
    };
})();
