// The real clock of the terminal and the window: the local time of day, and a steady count of
// seconds since the front end started.
#pragma once

#include <chrono>

namespace screen {

// Seconds since local midnight, now, with the fraction of the second.
double localTimeOfDayNow();

// What a front end on real hardware tells the text screen about time. Both readings are taken
// when it is made, so they agree.
class RealClock {
public:
    double secondsSinceStart() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    double timeOfDayAtStart() const { return timeOfDayAtStart_; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double timeOfDayAtStart_ = localTimeOfDayNow();
};

}  // namespace screen
