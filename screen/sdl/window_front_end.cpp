// The window front end: one SDL window showing the 640 x 480 picture where the picture's placement
// rule puts it, redrawn only when a cell changed, and asleep in SDL between frames.
#include "screen/sdl/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/picture/cell_painter.h"
#include "screen/sdl/key_reader.h"
#include "screen/sdl/sdl_handles.h"
#include "screen/sdl/shown_picture.h"
#include "screen/sdl/shown_window_size.h"
#include "screen/sdl/stale_wakeup_guard.h"
#include "screen/signals/signal_takeover.h"
#include "screen/time_of_day.h"

namespace screen {

namespace {

using picture::pictureHeight;
using picture::pictureWidth;

// Desktops match the window to a launcher by this name, the executable's.
constexpr const char* applicationId = "tundra-lantern-tale";

// The desktop window systems, each with the variable that names its display. SDL would fall
// back to drivers that draw where nobody looks, so only these are tried.
struct WindowSystem {
    const char* displayVariable;
    const char* sdlDriver;
};
constexpr WindowSystem windowSystems[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

using window::RendererHandle;
using window::SurfaceHandle;
using window::WindowHandle;

// Shuts SDL down last, after the window and everything drawn into it are gone.
struct SdlSession {
    bool started = false;
    ~SdlSession() {
        if (started) SDL_Quit();
    }
};

class WindowFrontEnd final : public FrontEnd {
public:
    bool open(std::string& whyNot);

    void present(const Frame& frame) override;
    double secondsSinceStart() override { return clock_.secondsSinceStart(); }
    double timeOfDayAtStart() override { return clock_.timeOfDayAtStart(); }
    void deliverEvents(double wakeAt, EventSink& sink) override;

private:
    bool startWindowSystem(std::string& whyNot);
    bool createWindow(std::string& whyNot);
    static int scaleThatFitsTheDesktop();
    void showIcon(const Icon& icon);
    void handle(const SDL_Event& event, EventSink& sink);
    void toggleFullScreen();
    void repaint(const picture::PixelRect* changedArea = nullptr);

    const RealClock clock_{};

    // Declared first, so that it is given back last, when the window is gone.
    std::optional<SignalTakeover> closeSignals_;
    std::optional<window::StaleWakeupGuard> x11Guard_;  // outlives SDL, which reports to it to the end
    SdlSession session_;
    WindowHandle window_;
    RendererHandle renderer_;
    window::ShownPicture picture_;

    picture::CellPainter painter_;
    window::KeyReader keyReader_;
    std::vector<KeyEvent> keys_;

    std::string title_;
    std::optional<Icon> icon_;
    bool shown_ = false;
    bool needsRepaint_ = false;
    bool keepsPicture_ = false;  // the window holds what was drawn last, so changes alone will do
};

// SIGINT and SIGTERM end the program at once, with the status a shell expects (130, 143), from
// the moment the window system is asked for a window: a display that accepts the connection and
// never answers must not hold them up. The window holds nothing that needs saving. A front end
// that does not open gives them back with itself, for the terminal to take.
constexpr int closeSignals[] = {SIGINT, SIGTERM};

void endNow(int signal) { endBySignal(signal); }

struct sigaction endingNow() {
    struct sigaction ending {};
    ending.sa_handler = endNow;
    sigemptyset(&ending.sa_mask);
    return ending;
}

bool WindowFrontEnd::open(std::string& whyNot) {
    closeSignals_.emplace(closeSignals, endingNow());
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", applicationId, 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", applicationId, 1);
    // A text game left waiting at its prompt should not keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // What SIGINT and SIGTERM do is ours, as above.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A 640 x 480 picture that changes once a second needs no GPU: the software renderer idles
    // at a fraction of what OpenGL costs, above all where OpenGL itself runs in software.
    // SDL_RENDER_DRIVER in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    return startWindowSystem(whyNot) && createWindow(whyNot);
}

bool WindowFrontEnd::startWindowSystem(std::string& whyNot) {
    std::string failures;
    for (const WindowSystem& system : windowSystems) {
        if (!isSet(system.displayVariable)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, system.sdlDriver);
        bool x11 = std::string_view(system.sdlDriver) == "x11";
        if (x11) x11Guard_.emplace();
        session_.started = true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // Where the software renderer draws, as it does unless told otherwise, X11 can show its
            // pixels from shared memory. SDL's default would pass them through OpenGL, loading a
            // GL driver (a hundred megabytes with a software rasteriser) to copy a picture.
            if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            return true;
        }
        failures += std::string(failures.empty() ? "" : "; ") + system.displayVariable + "=" +
                    std::getenv(system.displayVariable) + ": " + SDL_GetError();
    }
    whyNot = failures.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : failures;
    return false;
}

bool WindowFrontEnd::createWindow(std::string& whyNot) {
    int scale = scaleThatFitsTheDesktop();
    window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pictureWidth * scale,
                                   pictureHeight * scale,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    std::string pictureWhyNot;
    if (!renderer_ || !picture_.create(renderer_.get(), pictureWhyNot)) {
        whyNot = "the window did not open: " + (renderer_ ? pictureWhyNot : std::string(SDL_GetError()));
        return false;
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_SetWindowMinimumSize(window_.get(), pictureWidth, pictureHeight);
    // The software renderer draws straight into the window's own pixels, which stay as drawn;
    // other renderers present a fresh back buffer each time.
    SDL_RendererInfo info;
    keepsPicture_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && std::string_view(info.name) == "software";
    return true;
}

// The largest whole multiple of the picture that fits the usable area of the display the
// window opens on. The window gets its size when it is made: SDL's renderer reads it then.
int WindowFrontEnd::scaleThatFitsTheDesktop() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / pictureWidth, usable.h / pictureHeight));
}

void WindowFrontEnd::present(const Frame& frame) {
    if (frame.title != title_) {
        title_ = frame.title;
        SDL_SetWindowTitle(window_.get(), title_.c_str());
    }
    if (frame.icon && (!icon_ || *icon_ != *frame.icon)) showIcon(*frame.icon);

    picture::PixelRect changed = painter_.paint(frame.cells);
    if (!changed.empty()) {
        picture_.update(changed, painter_.pixels().data());
        if (shown_ && !needsRepaint_ && keepsPicture_)
            repaint(&changed);
        else
            needsRepaint_ = true;
    }
    if (!shown_) {
        SDL_ShowWindow(window_.get());
        shown_ = true;
        needsRepaint_ = true;
    }
    if (needsRepaint_) repaint();
}

void WindowFrontEnd::showIcon(const Icon& icon) {
    icon_ = icon;
    if (icon.width <= 0 || icon.height <= 0 || icon_->pixels.size() != static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
        return;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(icon_->pixels.data(), icon.width, icon.height, 32,
                                                             icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

void WindowFrontEnd::deliverEvents(double wakeAt, EventSink& sink) {
    SDL_Event event;
    bool arrived = false;
    while (SDL_PollEvent(&event)) {
        handle(event, sink);
        arrived = true;
    }
    double wait = wakeAt - secondsSinceStart();
    if (!arrived && wait > 0) {
        int got = std::isinf(wakeAt)
                      ? SDL_WaitEvent(&event)
                      : SDL_WaitEventTimeout(&event, static_cast<int>(std::min(std::ceil(wait * 1000.0), double{INT_MAX})));
        if (got) {
            handle(event, sink);
            while (SDL_PollEvent(&event)) handle(event, sink);
        }
    }
    keyReader_.endOfBatch(keys_);
    for (const KeyEvent& key : keys_) sink.keyEvent(key);
    keys_.clear();
    if (needsRepaint_ && shown_) repaint();
}

void WindowFrontEnd::handle(const SDL_Event& event, EventSink& sink) {
    if (event.type == SDL_QUIT) {
        sink.closeRequested();
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) sink.closeRequested();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            needsRepaint_ = true;
    } else if (keyReader_.read(event, keys_) == window::WindowRequest::toggleFullScreen) {
        toggleFullScreen();
    }
}

void WindowFrontEnd::toggleFullScreen() {
    bool fullScreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    needsRepaint_ = true;
}

// The whole picture, placed anew from the window's real size: every resize and full-screen
// change asks for one, so whatever a window manager made of a full-screen request, or with none
// at all, the picture is whole and centred. Or only the area of it given, where it was placed
// last, as the window keeps the rest.
void WindowFrontEnd::repaint(const picture::PixelRect* changedArea) {
    if (changedArea) {
        picture_.drawChanged(*changedArea);
    } else {
        window::WindowSize shown = window::shownWindowSize(window_.get(), renderer_.get());
        picture_.drawWhole(shown.width, shown.height);
    }
    SDL_RenderPresent(renderer_.get());
    needsRepaint_ = false;
}

}  // namespace

std::unique_ptr<FrontEnd> openWindowFrontEnd(std::string& whyNot) {
    auto frontEnd = std::make_unique<WindowFrontEnd>();
    if (!frontEnd->open(whyNot)) return nullptr;
    return frontEnd;
}

}  // namespace screen
