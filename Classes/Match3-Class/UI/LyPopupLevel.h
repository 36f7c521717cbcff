#pragma once
// The popup before a level, read from "lyPopupLevel": the level number, an intro with the gift
// egg (see GiftEggPopup), close ("btnX", the back key) and play ("btnPlay"). Play runs the play
// callback, preloads the ads the level's end will want and starts a level transition (tag 1988)
// for the current level; a press while a transition runs does nothing.
//
// Play presses of a player above level 5 are counted for the process (M3GVar::_rateCount): the
// tenth, when the player has not rated the game, opens the rate prompt instead of starting the
// level, and the play button waits until the prompt closes. A level offered because the player
// lacked stars for a house task (level entry 0) reports how the popup ended to the task board.
#include <cstdint>
#include <functional>
#include <string>

#include "Match3-Class/UI/GiftEggPopup.h"

class LyPopupLevel : public GiftEggPopup {
public:
    static constexpr int32_t kRatePromptPress = 10;

    static LyPopupLevel* create();
    static LyPopupLevel* Layer();

    void onEnter() override;
    void onKeyBack() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Replaces an earlier callback.
    void setCallBack(std::function<void()> callback) { playCallback_ = std::move(callback); }
    // The level number and the intro: type 2 plays the "xing" intros.
    void setLyType(int32_t type);

    void onPlayClick(QCoreBtn* button, int32_t tag) override;
    void onCloseClick(QCoreLayer* button, int32_t tag) override;

protected:
    LyPopupLevel() = default;

private:
    // True when the press opened the rate prompt.
    bool offerRatePrompt();
    void startLevel();

    std::function<void()> playCallback_;
};
