#pragma once
// A developer overlay, read from "lyMemCheck", that shows every frame how many widget layers,
// board pieces and piece-removal effects are alive.
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

namespace engine {
class Label;
}

class LyMemCheck : public QCoreLayer {
public:
    static LyMemCheck* create();
    static LyMemCheck* Layer();

    void onEnter() override;
    void update(float dt) override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool isLayoutLoaded() const { return true; }

protected:
    LyMemCheck() = default;

private:
    void showCounts();

    engine::Label* lbQCoreLayer_ = nullptr;
    engine::Label* lbGameCandy_ = nullptr;
    engine::Label* lbEfxCandyDie_ = nullptr;
};
