// The local time of day, as the front ends read it for the text screen's clock.
#pragma once

namespace screen {

// Seconds since local midnight, now, with the fraction of the second.
double localTimeOfDayNow();

}  // namespace screen
