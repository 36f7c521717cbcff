#pragma once
// The dialog that asks whether to leave the game, read from "lyExitGame": "btnExitGame" ends the
// director (the application quits with the dialog on screen), "btnClose" removes the dialog. 0.3 s
// after it has entered the scene it shows the interstitial "Before"; the timer goes with the
// dialog, so one closed sooner shows none. The back key does nothing while it is up.
#include <cstdint>
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

namespace engine {
class Label;
}

class LyExitGame : public QCoreLayer {
public:
    static constexpr int kZOrder = 2;
    static constexpr float kAdDelay = 0.3f;

    static LyExitGame* create();
    static LyExitGame* Layer();

    void onEnter() override;
    void onKeyBack() override {}
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    void onExitGame(QCoreBtn* button, int32_t tag);
    void onClose(QCoreBtn* button, int32_t tag);

protected:
    LyExitGame() = default;

private:
    QCoreBtn* btnClose_ = nullptr;
    QCoreBtn* btnExitGame_ = nullptr;
    engine::Label* lbTip2_ = nullptr;
    bool layoutLoaded_ = false;
};
