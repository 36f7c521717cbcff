#pragma once
// The OFFSET story step: moves the map camera (the scroll view's zoom and content offset) frame by
// frame to centre an item at a zoom between 1/2.2 and 1.1. The move lasts its distance / 450
// seconds (0.6 to 1.5 s) unless "offsetTime" gives its length; the zoom reaches its target in
// 0.6 s. The end comes at once ("wait_finish" 0) or a frame after the move. A centre item that is
// not on the map ends the step at once.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class LyMapScrollView;

class PlotOffset : public TaskPlot {
public:
    static constexpr const char* kEndKey = "plotOffset_end";
    static constexpr float kMinZoom = 0.45454544f;
    static constexpr float kMaxZoom = 1.1f;
    static constexpr float kZoomSeconds = 0.6f;
    static constexpr float kPointsPerSecond = 450.0f;
    static constexpr float kMinMoveSeconds = 0.6f;
    static constexpr float kMaxMoveSeconds = 1.5f;

    static PlotOffset* create() { return createPlotNode<PlotOffset>(); }

    void initUI() override;
    void update(float dt) override;

    float getMoveTime() const { return moveTime_; }
    float getTargetZoom() const { return toScale_; }

private:
    void endMove();

    float elapsed_ = 0;
    float moveTime_ = 0;
    engine::Vec2 startOffset_;
    engine::Vec2 targetOffset_;
    float zoomTime_ = kZoomSeconds;
    float startScale_ = 1;
    float toScale_ = 1;
    LyMapScrollView* view_ = nullptr;  // the live map's
};

}  // namespace building
