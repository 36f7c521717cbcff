/*
 * Keeps one shared condition whose flags decide whether a return to the foreground may show an ad.
 * resumeBySdk() blocks and onResume() unblocks, so isResumeCanShow() has to be asked before
 * onResume() on the same return, or the block is already gone.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"

#include <new>

#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {
engine::RefPtr<AdConditionGameResume>& instance() {
    static engine::RefPtr<AdConditionGameResume> condition;
    return condition;
}
}  // namespace

AdConditionGameResume* AdConditionGameResume::shared() {
    engine::RefPtr<AdConditionGameResume>& held = instance();
    if (!held) {
        auto* created = new (std::nothrow) AdConditionGameResume();
        if (!created) return nullptr;
        held = created;
        // Must follow the assignment above: releasing before the holder has its own reference
        // would free the object.
        created->release();  // the holder keeps the only reference
    }
    return held.get();
}

void AdConditionGameResume::destroyInstance() { instance() = nullptr; }

void AdConditionGameResume::onResume() {
    allowed_ = true;
    KestrowTool::AdLog("进入前台，重置状态");
}

void AdConditionGameResume::resumeBySdk() {
    allowed_ = false;
    KestrowTool::AdLog("SDK导致进入后台，返回时不弹广告");
}

bool AdConditionGameResume::isResumeCanShow() const {
    KestrowTool::AdLog("后台返回广告条件:，本次是否用户进入后台【%s】，没有展示native广告【%s】",
                       allowed_ ? "true" : "false", inHouseAdShowing ? "false" : "true");
    return allowed_ && !inHouseAdShowing;
}

}  // namespace ad
