// Where the picture lies in the tab: the game paints into a 1× picture, and the screen canvas
// shows it enlarged to fit, with the command field and an input method's word placed over it.
// Where it goes, and at what scale, the game's own placement rule says.
// The page reaches this through the one global `tundraPlacement`.
"use strict";

var tundraPlacement = (function () {
    var pictureWidth = 640, pictureHeight = 480;
    var screen = document.getElementById("screen");
    var context = screen.getContext("2d", { alpha: false });
    // The game paints into this 1× picture; the screen shows it enlarged.
    var picture = document.createElement("canvas");
    picture.width = pictureWidth;
    picture.height = pictureHeight;
    var pictureContext = picture.getContext("2d", { alpha: false });
    var field = document.getElementById("typing");
    var composition = document.getElementById("composing");
    var enlargement = 0;   // the screen canvas's size as a multiple of the picture
    // The game's placement rule, the same as its window's: given a space in device pixels, it
    // answers through `placed`. Until the game's module runs, the picture takes no room.
    var rule = null;
    var placement = null;

    function copyToScreen(x, y, width, height) {
        context.imageSmoothingEnabled = false;
        context.drawImage(picture, x, y, width, height,
                          x * enlargement, y * enlargement, width * enlargement, height * enlargement);
    }

    // Everything in device pixels, so that the picture's edges fall on device pixels at any
    // zoom: a sharp placement shows each picture pixel as a square of device pixels; a smooth
    // one has the picture drawn at a whole scale and the browser shrinks that smoothly.
    function fit() {
        var ratio = window.devicePixelRatio || 1;
        var view = window.visualViewport;
        // The visual viewport leaves out an on-screen keyboard; pinch zoom keeps the layout.
        var useView = view && Math.abs(view.scale - 1) < 0.01;
        if (rule) {
            var cssWidth = useView ? view.width : document.documentElement.clientWidth;
            var cssHeight = useView ? view.height : document.documentElement.clientHeight;
            rule(Math.floor(cssWidth * ratio + 0.01), Math.floor(cssHeight * ratio + 0.01));
            // The visual viewport's place in the page, on whole device pixels.
            var viewLeft = useView ? Math.round(view.pageLeft * ratio) : 0, viewTop = useView ? Math.round(view.pageTop * ratio) : 0;
            show(placement, viewLeft, viewTop, ratio);
        }
        tundraViews.settle(useView ? view.height : null);
    }

    function show(placed, viewLeft, viewTop, ratio) {
        var top = viewTop + placed.y;
        var box = {
            left: (viewLeft + placed.x) / ratio + "px",
            top: top / ratio + "px",
            width: placed.width / ratio + "px",
            height: placed.height / ratio + "px",
        };
        for (var element of [screen, field]) Object.assign(element.style, box);
        // A composition shows over the picture's foot, below the prompt, where rows are mostly blank.
        Object.assign(composition.style, { left: box.left, width: box.width, top: (top + placed.height) / ratio + "px" });
        screen.className = placed.sharp ? "exact" : "smooth";
        if (placed.drawnScale !== enlargement) {
            enlargement = placed.drawnScale;
            screen.width = pictureWidth * enlargement;
            screen.height = pictureHeight * enlargement;
            copyToScreen(0, 0, pictureWidth, pictureHeight);
        }
    }

    return {
        width: pictureWidth,
        height: pictureHeight,
        fit: fit,

        // The game's module runs: from now on its rule places the picture.
        useRule: function (placePicture) {
            rule = placePicture;
            fit();
        },

        // The rule's answer, in device pixels within the space it was given.
        placed: function (x, y, width, height, drawnScale, sharp) {
            placement = { x: x, y: y, width: width, height: height, drawnScale: drawnScale, sharp: sharp };
        },

        // Starts black, and follows the tab's size, the on-screen keyboard and the zoom.
        start: function () {
            pictureContext.fillStyle = "#000";
            pictureContext.fillRect(0, 0, pictureWidth, pictureHeight);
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
        },

        // The whole picture lies at `at` in the game's memory; only the changed part is copied.
        paint: function (memory, at, x, y, width, height) {
            var pixels = new Uint8ClampedArray(memory, at, pictureWidth * pictureHeight * 4);
            pictureContext.putImageData(new ImageData(pixels, pictureWidth, pictureHeight), 0, 0, x, y, width, height);
            copyToScreen(x, y, width, height);
        },
    };
})();
