// The terminal's modes for the game, taken back on every way out, crashes included.
#pragma once

#include <termios.h>

#include <optional>
#include <string_view>
#include <vector>

#include "screen/signals/signal_takeover.h"
#include "screen/terminal/terminal_output.h"

namespace screen {

// A stack of undo steps, run newest first by leave() and by the destructor, and a prebuilt
// copy of it that every signal that would end the program without a word writes out first
// (crashes, SIGPIPE, SIGALRM, SIGUSR1 and the like; the close signals are the game's own).
class TerminalModes {
public:
    // in: the terminal's keyboard side, whose settings change; out: where the escapes go.
    // original: the settings to return to. patience: how long writes wait for a stalled terminal.
    TerminalModes(int in, int out, const termios& original, OutputPatience patience = {});
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    // Raw keys without echo, the alternate screen, the title saved, the cursor hidden.
    void enter();
    // Everything enter() did, undone newest first.
    void leave();
    // Someone stopped and continued us and the shell may have reset the terminal meanwhile:
    // set the modes again, without saving the title a second time. Nothing while in the
    // background: the terminal is the shell's.
    void reassert();
    // Whether the game is in the terminal's foreground: a job the shell holds in the background
    // that changes the terminal's modes is stopped for it (SIGTTOU).
    bool inForeground() const;

private:
    void setRawInput();
    void push(std::string_view undo);
    void prepareCrashRestore();
    void writeAll(std::string_view bytes);

    int in_;
    int out_;
    termios original_;
    OutputPatience patience_;
    bool inputRaw_ = false;
    std::vector<std::string_view> undo_;
    std::optional<SignalTakeover> fatalSignals_;
};

}  // namespace screen
