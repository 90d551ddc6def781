// Where the picture lies in the tab: the game paints into a 1× picture, and the screen canvas
// shows it enlarged to fit, with the command field and an input method's word placed over it.
// The page reaches this through the one global `tundraPlacement`.
"use strict";

var tundraPlacement = (function () {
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
    var composition = document.getElementById("composing");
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
        // A composition shows over the picture's foot, below the prompt, where rows are mostly blank.
        Object.assign(composition.style, { left: box.left, width: box.width, top: (top + shownHeight) / ratio + "px" });
        tundraViews.settle(useView ? view.height : null);
        screen.className = exact ? "exact" : "smooth";
        var wanted = exact ? whole : Math.max(1, Math.ceil(fill));
        if (wanted !== enlargement) {
            enlargement = wanted;
            screen.width = pictureWidth * enlargement;
            screen.height = pictureHeight * enlargement;
            copyToScreen(0, 0, pictureWidth, pictureHeight);
        }
    }

    return {
        width: pictureWidth,
        height: pictureHeight,
        fit: fit,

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
