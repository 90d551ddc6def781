// The web front end: paints the window's picture into wasm memory and hands the changed
// rectangle to the page; hands the page the screen's words too, for its text view and for
// screen readers; sleeps in the browser until a key arrives or the wake-up time comes.
#include "screen/web/web_front_end.h"

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen/cp437.h"
#include "screen/picture/cell_painter.h"
#include "screen/picture/picture_placement.h"
#include "screen/time_of_day.h"
#include "screen/web/browser_key_reader.h"

namespace screen {

namespace {

// The page's side of the conversation lives in the page's scripts, behind the global
// `tundraPage` (page_main.js).
// clang-format off
EM_JS(void, pageSetTitle, (const char* title), { tundraPage.setTitle(UTF8ToString(title)); });
EM_JS(void, pageSetIcon, (const std::uint8_t* rgba, int width, int height), {
    tundraPage.setIcon(HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, pageDraw, (const std::uint8_t* rgba, int x, int y, int width, int height), {
    tundraPage.draw(HEAPU8.buffer, rgba, x, y, width, height);
});
// Fills in the page's oldest key, field by field as the page queued it; false when none waits.
EM_JS(bool, pageTakeKey, (bool* down, char* code, int codeSize, char* name, int nameSize, char32_t* character, bool* ctrl), {
    var key = tundraPage.takeKey();
    if (!key) return false;
    HEAPU8[down] = key.down ? 1 : 0;
    stringToUTF8(key.code, code, codeSize);
    stringToUTF8(key.name, name, nameSize);
    HEAPU32[character >> 2] = key.character;
    HEAPU8[ctrl] = key.ctrl ? 1 : 0;
    return true;
});
EM_ASYNC_JS(void, pageWaitForKey, (double milliseconds), { await tundraPage.waitForKey(milliseconds); });
EM_JS(void, pageGameOver, (), { tundraPage.gameOver(); });
EM_JS(void, pageGameEnded, (), { tundraPage.gameEnded(); });
EM_JS(void, pageAddPassage, (int heading, const char* text), { tundraPage.addPassage(heading !== 0, UTF8ToString(text)); });
EM_JS(void, pageEndScreen, (), { tundraPage.endScreen(); });
EM_JS(void, pageShowExits, (const char* exits), { tundraPage.showExits(UTF8ToString(exits)); });
EM_JS(void, pageSetDeadline, (double milliseconds), { tundraPage.setDeadline(milliseconds); });
EM_JS(void, pageShowPromptLine, (const char* line), { tundraPage.showPromptLine(UTF8ToString(line)); });
EM_JS(void, pageLineEntered, (const char* line), { tundraPage.lineEntered(UTF8ToString(line)); });
EM_JS(void, pagePlaced, (int x, int y, int width, int height, int drawnScale, bool sharp), {
    tundraPage.placed(x, y, width, height, drawnScale, sharp);
});
// clang-format on

using picture::pictureHeight;
using picture::pictureWidth;

// A 0xAARRGGBB pixel as the R, G, B, A bytes a canvas takes.
void putRgba(std::uint32_t argb, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(argb >> 16);
    out[1] = static_cast<std::uint8_t>(argb >> 8);
    out[2] = static_cast<std::uint8_t>(argb);
    out[3] = static_cast<std::uint8_t>(argb >> 24);
}

class WebFrontEnd final : public FrontEnd {
public:
    ~WebFrontEnd() override { pageGameOver(); }

    void present(const Frame& frame) override;
    double secondsSinceStart() override { return clock_.secondsSinceStart(); }
    double timeOfDayAtStart() override { return clock_.timeOfDayAtStart(); }
    void deliverEvents(double wakeAt, EventSink& sink) override;
    void awaitingInput(const Wait& wait) override;
    void deadline(double at) override { pageSetDeadline((at - secondsSinceStart()) * 1000.0); }
    void commandLine(std::string_view typed) override { pageShowPromptLine(spelt(typed).c_str()); }
    void lineEntered(std::string_view line) override;
    void gameEnded() override { pageGameEnded(); }

private:
    void showIcon(const Icon& icon);
    bool takeKeys(EventSink& sink);
    static std::string spelt(std::string_view bytes);

    const RealClock clock_{};
    picture::CellPainter painter_;
    std::vector<std::uint8_t> rgba_ = std::vector<std::uint8_t>(std::size_t{pictureWidth} * pictureHeight * 4);
    web::BrowserKeyReader keyReader_;
    std::vector<KeyEvent> keys_;
    std::string title_;
    std::optional<Icon> icon_;
    std::optional<InputWait> waiting_;  // the wait whose screen the page was given, until it ends
};

// Code page 437 bytes as UTF-8, as the terminal spells them.
std::string WebFrontEnd::spelt(std::string_view bytes) {
    std::string text;
    appendGlyphs(text, bytes, true);
    return text;
}

void WebFrontEnd::present(const Frame& frame) {
    if (frame.title != title_) {
        title_ = frame.title;
        pageSetTitle(title_.c_str());
    }
    if (frame.icon && (!icon_ || *icon_ != *frame.icon)) showIcon(*frame.icon);

    picture::PixelRect changed = painter_.paint(frame.cells);
    if (changed.empty()) return;
    const std::vector<std::uint32_t>& pixels = painter_.pixels();
    for (int y = changed.y; y < changed.y + changed.height; ++y) {
        std::size_t at = static_cast<std::size_t>(y) * pictureWidth + static_cast<std::size_t>(changed.x);
        for (std::size_t end = at + static_cast<std::size_t>(changed.width); at < end; ++at)
            putRgba(pixels[at], &rgba_[at * 4]);
    }
    pageDraw(rgba_.data(), changed.x, changed.y, changed.width, changed.height);
}

void WebFrontEnd::showIcon(const Icon& icon) {
    icon_ = icon;
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() != static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
        return;
    std::vector<std::uint8_t> rgba(icon.pixels.size() * 4);
    for (std::size_t i = 0; i < icon.pixels.size(); ++i) putRgba(icon.pixels[i], &rgba[i * 4]);
    pageSetIcon(rgba.data(), icon.width, icon.height);
}

// What each new screen says goes to the page once, when the game first waits on it.
void WebFrontEnd::awaitingInput(const Wait& wait) {
    if (waiting_ == wait.kind) return;
    waiting_ = wait.kind;
    for (const Passage& passage : wait.news.passages) pageAddPassage(passage.heading ? 1 : 0, spelt(passage.text).c_str());
    if (wait.kind == InputWait::key && wait.cue == KeyCue::none) pageAddPassage(0, "(Press a key or tap to go on.)");
    pageEndScreen();
    if (wait.news.waysOut) pageShowExits(waysInWords(*wait.news.waysOut).c_str());
}

void WebFrontEnd::lineEntered(std::string_view line) {
    pageLineEntered(spelt(line).c_str());
    waiting_.reset();
}

void WebFrontEnd::deliverEvents(double wakeAt, EventSink& sink) {
    if (takeKeys(sink)) return;
    double wait = wakeAt - secondsSinceStart();
    if (wait <= 0) return;
    // The page resolves the wait at once when a key comes; -1 waits for a key alone.
    pageWaitForKey(std::isinf(wakeAt) ? -1.0 : wait * 1000.0);
    takeKeys(sink);
}

bool WebFrontEnd::takeKeys(EventSink& sink) {
    bool down = false;
    char code[32];
    char name[32];
    char32_t character = 0;
    bool ctrl = false;
    while (pageTakeKey(&down, code, sizeof code, name, sizeof name, &character, &ctrl))
        keyReader_.read({down, code, name, character, ctrl}, keys_);
    bool any = !keys_.empty();
    for (const KeyEvent& key : keys_) {
        // Any key but a modifier answers a wait for one key.
        if (waiting_ == InputWait::key && key.pressed && key.kind != KeyKind::modifier) waiting_.reset();
        sink.keyEvent(key);
    }
    keys_.clear();
    return any;
}

}  // namespace

// The page asks where the picture goes in a space of `width` x `height` device pixels, whenever
// the tab's size or zoom changes, so that the page and the window place it by one rule.
extern "C" EMSCRIPTEN_KEEPALIVE void tundraPlacePicture(int width, int height) {
    picture::PicturePlacement placed = picture::placePicture(width, height);
    pagePlaced(placed.shown.x, placed.shown.y, placed.shown.width, placed.shown.height, placed.drawnScale, placed.sharp);
}

std::unique_ptr<FrontEnd> openWebFrontEnd() { return std::make_unique<WebFrontEnd>(); }

}  // namespace screen
