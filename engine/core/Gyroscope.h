#pragma once
// One gyroscope reading: the turn rate about each axis and when it was taken (seconds).
#include "engine/base/Ref.h"

namespace engine {

class Gyroscope : public Ref {
public:
    Gyroscope() = default;
    Gyroscope(double x, double y, double z, double timestamp) : x(x), y(y), z(z), timestamp(timestamp) {}

    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

}  // namespace engine
