#pragma once
// A laser beam between two points: two half sprites sharing its ends, told apart by the channel
// they pass to the shader (30 and 40).
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class CensHalfLaser;

class CensLaser : public engine::Node {
public:
    static CensLaser* create();

    bool init() override;
    void setStart(const engine::Vec2& start);
    void setEnd(const engine::Vec2& end);
    void startFadeOut();

    CensHalfLaser* getFirstHalf() const { return first_; }
    CensHalfLaser* getSecondHalf() const { return second_; }
    const engine::Vec2& getStart() const { return start_; }
    const engine::Vec2& getEnd() const { return end_; }

    // Beams and halves constructed since the last reset.
    static int32_t getGlobalCount() { return globalCount_; }
    static void resetGlobalParams() { globalCount_ = 0; }
    static void countConstruction() { ++globalCount_; }

protected:
    CensLaser();

private:
    CensHalfLaser* makeHalf(uint8_t channel);

    static int32_t globalCount_;
    CensHalfLaser* first_ = nullptr;
    CensHalfLaser* second_ = nullptr;
    engine::Vec2 start_{0, 0};
    engine::Vec2 end_{0, 0};
};
