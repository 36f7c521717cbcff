#pragma once
// What the lose dialog and the level popup share: the same layout members (level number, play
// and close buttons, the play area, the pointing hand, the gift egg) and the same intro. Before
// the gift egg is unlocked (highest level below 7) the intro is "in_goal"; from 7 on it is
// "in_egg" and the hand waits for the egg to open; at exactly 7, the egg's first level, the play
// area waits too, so the player opens the egg before playing. Opening the egg brings the play
// area back with its "in" timeline and flies in the hand.
#include <cstdint>
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

namespace engine {
class Label;
}

class IG_BoostGiftEgg;

class GiftEggPopup : public QCoreLayer {
public:
    static constexpr int32_t kEggLevel = 7;

    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    // The egg's opened callback.
    void showShouZhi();
    // "btnPlay" (its own click sound off) and "btnX".
    virtual void onPlayClick(QCoreBtn* button, int32_t tag) = 0;
    virtual void onCloseClick(QCoreLayer* button, int32_t tag) = 0;

    IG_BoostGiftEgg* getEgg() const { return egg_; }
    engine::Node* getPlayArea() const { return ndPlay_; }
    engine::Node* getHandHolder() const { return ndShouzhi_; }
    QCoreBtn* getPlayButton() const { return btnPlay_; }

protected:
    GiftEggPopup() = default;

    // True the first time the layout's root reports loaded.
    bool takeLayoutLoaded(engine::Node* node);
    // Binds play and close, turns on the back key, and empties the free boosts: only what the
    // gift egg of this popup grants reaches the next level.
    void bindButtons();
    // The level number, the intro ("in_goal"/"in_egg" followed by the suffix), the click sound and
    // the egg's waiting animation with its opened callback.
    void playIntro(const std::string& suffix);

    engine::Label* lbLevel_ = nullptr;
    QCoreBtn* btnX_ = nullptr;
    engine::Node* ndPlay_ = nullptr;
    QCoreBtn* btnPlay_ = nullptr;
    engine::Node* ndShouzhi_ = nullptr;
    QCoreLayer* shouzi_ = nullptr;
    engine::Node* ndMormal_ = nullptr;
    engine::Node* ndLevel_ = nullptr;
    IG_BoostGiftEgg* egg_ = nullptr;
    QCoreLayer* igPopupLevel_ = nullptr;

private:
    bool layoutLoaded_ = false;
};
