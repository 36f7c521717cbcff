#pragma once
// The banner manager of the ad mediation. The banner pages and their refresh come with the
// mediation; until then it keeps whether the banner may be visible, which the privacy prompt and
// the full-screen ads switch. Engine thread only.
#include "engine/base/Ref.h"

namespace ad {

class AdUtilsBanner : public engine::Ref {
public:
    static AdUtilsBanner* create();

    void visibleHide() { visible_ = false; }
    void visibleShow() { visible_ = true; }
    bool isVisible() const { return visible_; }

private:
    AdUtilsBanner() = default;

    bool visible_ = true;
};

}  // namespace ad
