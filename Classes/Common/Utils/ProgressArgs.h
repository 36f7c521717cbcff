#pragma once
// How a progress bar made from a sprite is set up; the one record of both sides.
#include <cstdint>

namespace common {

struct s_progress_args {
    float midpointX = 0;
    float midpointY = 0;
    float barChangeRateX = 0;
    float barChangeRateY = 0;
    bool reverseDirection = false;
    int32_t type = 0;  // the progress timer's kind: 0 radial, 1 bar
};

}  // namespace common
