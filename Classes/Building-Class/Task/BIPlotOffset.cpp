/*
 * initUI fixes both ends of the camera move and its length once; update then interpolates between
 * them every frame until the move time has passed, and endMove stops the updates and lets the step
 * go a frame later. Zoom and offset share one elapsed time but have their own lengths, so the zoom
 * can rest at its target while the offset still moves.
 */
#include "Building-Class/Task/BIPlotOffset.h"

#include <algorithm>
#include <cmath>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace building {

void PlotOffset::initUI() {
    const s_plot_data& data = getPlotInfo()->data;
    view_ = GVar::_lyMap == nullptr ? nullptr : GVar::_lyMap->getLyScrollview();
    if (view_ == nullptr) return skipPlot("no map to move");
    if (CtlMapParse::getInstance()->getMapItemInfo(data.centerItem) == nullptr)
        return skipPlot("no item " + data.centerItem + " to centre");
    toScale_ = std::clamp(data.toScale, kMinZoom, kMaxZoom);
    targetOffset_ = CtlMapParse::getInstance()->getItemCenterPosition(data.centerItem, toScale_) +
                    engine::Vec2(data.offsetPos.x * toScale_, data.offsetPos.y * toScale_);
    // The start offset is read at the target zoom, so that the move runs in the target's terms.
    startScale_ = view_->getZoomScale();
    view_->setZoomScale(toScale_);
    startOffset_ = view_->getContentOffset();
    view_->setZoomScale(startScale_);
    // 900 points would take 2 s and are cut to 1.5; 90 points would take 0.2 s and are raised to
    // 0.6. Even a distance of zero gives 0.6, so update never divides by zero.
    const float distance = std::hypot(targetOffset_.x - startOffset_.x, targetOffset_.y - startOffset_.y);
    moveTime_ = std::clamp(distance / kPointsPerSecond, kMinMoveSeconds, kMaxMoveSeconds);
    if (data.offsetTime > 0) moveTime_ = data.offsetTime;
    view_->stopAutoScroll();
    scheduleUpdate();
    if (!getPlotInfo()->waitFinish) reportEnd();
}

// The offset's factor is not limited to 1: the last frame may pass the target a little.
void PlotOffset::update(float dt) {
    elapsed_ += dt;
    const float scale = startScale_ + (toScale_ - startScale_) * std::min(elapsed_ / zoomTime_, 1.0f);
    const float factor = elapsed_ / moveTime_;
    const engine::Vec2 offset(startOffset_.x + (targetOffset_.x - startOffset_.x) * factor,
                              startOffset_.y + (targetOffset_.y - startOffset_.y) * factor);
    engine::Log::format(engine::LogLevel::Debug, "building", "[PlotOffset] scale: %f, position: %f, %f", scale,
                        offset.x, offset.y);
    // The offsets were worked out at the target zoom, so each one is set while the view has that
    // zoom. The frame's own scale is set last and is the one that stays.
    view_->setZoomScale(toScale_);
    view_->setContentOffset(offset);
    view_->setZoomScale(scale);
    if (elapsed_ >= moveTime_) endMove();
}

void PlotOffset::endMove() {
    unscheduleUpdate();
    // The timer belongs to the map, not to the step; the captured reference keeps the step alive
    // until it fires.
    engine::RefPtr<PlotOffset> self(this);
    if (GVar::_lyMap == nullptr) return leaveMap();
    GVar::_lyMap->scheduleOnce([self](float) {
        if (self->getPlotInfo()->waitFinish) self->reportEnd();
        self->leaveMap();
    }, 1.0f / 60, kEndKey);
}

}  // namespace building
