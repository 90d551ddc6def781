// A terminal that has stopped reading (a dead link, flow control) makes writes wait; these waits
// end when the game is asked to end, so a close signal is never stuck behind one.
#include "screen/terminal/terminal_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <optional>

namespace screen {

namespace {

using Clock = std::chrono::steady_clock;

// Sleeps until the terminal has room for more output; false when it is time to give up.
bool waitForRoom(int fd, const OutputPatience& patience, std::optional<Clock::time_point>& graceEnds) {
    pollfd watched[] = {{fd, POLLOUT, 0}, {patience.giveUpFd, POLLIN, 0}};
    nfds_t count = patience.giveUpFd >= 0 && !graceEnds ? 2 : 1;
    int milliseconds = -1;
    if (graceEnds) {
        auto left = std::chrono::duration<double, std::milli>(*graceEnds - Clock::now()).count();
        if (left <= 0) return false;
        milliseconds = static_cast<int>(std::ceil(left));
    }
    int ready = poll(watched, count, milliseconds);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return false;  // the grace has run out
    if (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
    // Asked to stop, the write goes no further even where there is room: the call may have been
    // interrupted by the very signal that asks.
    bool askedToStop = count == 2 && (watched[1].revents & POLLIN);
    if (!askedToStop) return (watched[0].revents & POLLOUT) != 0;
    if (patience.graceSeconds <= 0) return false;
    graceEnds = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(patience.graceSeconds));
    return true;
}

}  // namespace

Written writeToTerminal(int fd, std::string_view bytes, OutputPatience patience) {
    Written written;
    std::optional<Clock::time_point> graceEnds;
    while (written.bytes < bytes.size()) {
        ssize_t wrote = write(fd, bytes.data() + written.bytes, bytes.size() - written.bytes);
        ++written.calls;
        if (wrote > 0) {
            written.bytes += static_cast<std::size_t>(wrote);
            continue;
        }
        // EINTR: a blocking descriptor was interrupted by a signal, perhaps a close request.
        bool mayRetry = wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        if (!mayRetry || !waitForRoom(fd, patience, graceEnds)) break;
    }
    return written;
}

}  // namespace screen
