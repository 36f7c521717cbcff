/*
 * Walks the entry's configurations on one skeleton: each completion callback starts the next
 * index, and the base class draws the timeline names and ends the chain.
 */
#include "Building-Class/Map/BIItemSpine.h"

#include "Building-Class/Common/Utils/BIQCoreSpine.h"

namespace building {

void ItemSpine::initUI(const s_item_ui_anim* entry) {
    ItemUI::initUI(entry);
    skeleton_ = QCoreSpine::createWithBinaryFile(entry->name1 + ".skel", entry->name2 + ".atlas", 1);
    if (skeleton_ != nullptr) addChild(skeleton_);
    playAnim(0);
}

void ItemSpine::playAnim(int index) {
    if (skeleton_ == nullptr) return;
    const std::string* name = nextTimeline(index);
    if (name == nullptr) return;
    // The index is in range because nextTimeline returned a name. The callback keeps this
    // reference, so the entry must outlive the playback.
    const s_item_ui_animCfg& cfg = entry_->animCfgs[index];
    skeleton_->playSpineAnim(
        *name,
        [this, index, &cfg] {
            if (cfg.randomTl) skeleton_->playAnimInRangeWithArray(cfg.tlsNames, cfg.tlsRatios);
            playAnim(index + 1);
        },
        false, cfg.loop, cfg.delay, true);
}

}  // namespace building
