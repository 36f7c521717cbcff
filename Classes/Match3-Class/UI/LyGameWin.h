#pragma once
// The dialog that closes a won level. When its layout has loaded it reports the win to the level
// statistics and the analytics collector; entering the scene it counts the win of the process and
// shows the house star balance; initGameWin stores the best stars and score in the level's record
// and unlocks the next level; playAnimIn plays the entrance for the stars and then shows an
// end-of-level interstitial. Continuing flies a star into the house star counter, adds it to the
// balance and goes back to the map; the back key goes back without the star.
//
// Fast mode (the highest unlocked level above 20 and more than two wins in this process) and a
// skipped bonus time play the short entrances ("in3-1") and time the star sound differently.
#include <cstdint>
#include <map>
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

namespace engine {
class Label;
}

class LyGameWin : public QCoreLayer {
public:
    static LyGameWin* create();
    // The dialog read from "lyGameWin", with the win already reported; unparented.
    static LyGameWin* Layer();

    void onEnter() override;
    void onKeyBack() override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignLayoutCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    // Records the result: best stars and score, completion, the next level unlocked.
    void initGameWin(int32_t stars);
    void playAnimIn();
    // Either continue button: the star flight, +1 star, back to the map. Only the first press
    // flies a star.
    void onContinue(QCoreBtn* button, int32_t tag);
    // The back key: back to the map without the star.
    void onClose(QCoreBtn* button, int32_t tag);
    // Raises the level record's best score to the dialog's score (saved by initGameWin).
    void submitScore();

    int32_t getStars() const { return stars_; }
    int32_t getScore() const { return score_; }
    bool isFastMode() const { return fastMode_; }
    // The entrance timeline of the stars.
    std::string entranceName() const;
    // Seconds from initGameWin to the new-star sound.
    float starSoundDelay() const;
    int32_t getCustomInt(const std::string& name) const;

protected:
    LyGameWin() = default;

private:
    void reportWin();
    void flyStar();
    void onStarArrived();
    void leave();

    engine::Label* lbLevel_ = nullptr;
    QCoreBtn* btnContinue_ = nullptr;
    QCoreBtn* btnX_ = nullptr;
    QCoreLayer* shouzi_ = nullptr;
    QCoreBtn* btnClose_ = nullptr;
    engine::Label* bmfScore_ = nullptr;
    engine::Node* ndContent_ = nullptr;
    engine::Node* ndLevel_ = nullptr;
    QCoreLayer* topStar_ = nullptr;
    QCoreLayer* centerStar_ = nullptr;
    int32_t stars_ = 0;
    int32_t score_ = 0;
    std::map<std::string, int32_t> customProperties_;
    bool fastMode_ = false;
    bool continued_ = false;
    bool layoutLoaded_ = false;
};
