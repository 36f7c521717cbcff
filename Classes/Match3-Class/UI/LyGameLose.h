#pragma once
// The popup that ends a lost level, read from "lyGameLose". When its layout has loaded it reports
// the loss (level statistics, the play record upload), plays the lose sound, counts the attempt
// in the level's "failCounter" and empties the free boosts, so only what its gift egg grants
// reaches the next attempt. Entering the scene it plays its intro with the egg and shows the
// end-of-level interstitial. Retry ("btnPlay") starts a new level transition for the same level;
// "btnX" and the back key go back to the map. Destroyed with the level scene, it sends the
// level's end reports.
#include <cstdint>
#include <string>

#include "Match3-Class/UI/GiftEggPopup.h"

class LyGameLose : public GiftEggPopup {
public:
    static LyGameLose* create();
    static LyGameLose* Layer();

    ~LyGameLose() override;

    void onEnter() override;
    void onKeyBack() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Retry: a level transition unless one (tag 1988) is running.
    void onPlayClick(QCoreBtn* button, int32_t tag) override;
    void onCloseClick(QCoreLayer* button, int32_t tag) override;

protected:
    LyGameLose() = default;

private:
    void reportLoss();
    void countFailure();
};
