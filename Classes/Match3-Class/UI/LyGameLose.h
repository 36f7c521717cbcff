#pragma once
// The popup that ends a lost level, read from "lyGameLose": retry ("btnPlay", through a new
// level transition) or back to the map ("btnX", the back key). Only the free boosts of the next
// attempt are its business so far: it empties them when its layout has loaded. Its reports, the
// failure count, the gift egg and the interstitial come with the dialog's own work.
#include <cstdint>
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

namespace engine {
class Label;
}

class LyGameLose : public QCoreLayer {
public:
    static LyGameLose* create();
    static LyGameLose* Layer();

    void onEnter() override;
    void onKeyBack() override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    // Retry: a level transition unless one (tag 1988) is running.
    void onPlayClick(QCoreBtn* button, int32_t tag);
    void onCloseClick(QCoreLayer* button, int32_t tag);

protected:
    LyGameLose() = default;

private:
    engine::Label* lbLevel_ = nullptr;
    QCoreBtn* btnX_ = nullptr;
    QCoreBtn* btnPlay_ = nullptr;
    bool layoutLoaded_ = false;
};
