/*
 * Gives the concrete visuals the two steps of a chain: drawing the timeline for an index, and
 * scheduling the finish callback once the index has passed the last configuration.
 */
#include "Building-Class/Map/BIItemUI.h"

#include "Building-Class/Common/Utils/BIZelUtil.h"
#include "engine/base/Log.h"

namespace building {

void ItemUI::initUI(const s_item_ui_anim* entry) { entry_ = entry; }

void ItemUI::setAnimFinishCb(FinishCallback callback) { finishCallback_ = std::move(callback); }

void ItemUI::finishChain() {
    scheduleOnce(
        [this](float) {
            if (!finishCallback_) return;
            const FinishCallback callback = finishCallback_;  // it may replace this visual
            callback();
        },
        kFinishDelay, kFinishKey);
}

const std::string* ItemUI::nextTimeline(int index) {
    // The cast turns a negative index into a huge one, so it also counts as past the end. With two
    // configurations, 0 and 1 can play and 2 finishes the chain.
    if (static_cast<size_t>(index) >= entry_->animCfgs.size()) {
        finishChain();
        return nullptr;
    }
    const s_item_ui_animCfg& cfg = entry_->animCfgs[index];
    if (cfg.type != "TimeLine") return nullptr;
    // After the cast a negative pick fails the bounds test below.
    const size_t pick = static_cast<size_t>(ZelUtil::randomIndexByRatio(cfg.tlsRatios));
    if (pick < cfg.tlsNames.size()) return &cfg.tlsNames[pick];
    engine::Log::format(engine::LogLevel::Warning, "building", "ItemUI %s: configuration %d names no timeline",
                        entry_->name1.c_str(), index);
    return nullptr;
}

}  // namespace building
