#pragma once
// Steps a frame-action sprite's frame index from one value to another over a duration: at
// progress t the index is the integer part of start + t x (end - start). Other nodes are left
// alone. It has no reverse.
#include <cstdint>

#include "engine/actions/ActionInterval.h"

class LayoutFrameIndexTo : public engine::ActionInterval {
public:
    static LayoutFrameIndexTo* create(float duration, int32_t startIndex, int32_t endIndex);

    LayoutFrameIndexTo* clone() const override;
    LayoutFrameIndexTo* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    LayoutFrameIndexTo() = default;

    int32_t start_ = 0;
    int32_t end_ = 0;
    float difference_ = 0;
};
