#include "Match3-Class/Controller/CtlGameLose.h"

#include "Match3-Class/Controller/CtlGameInput.h"

CtlGameLose* CtlGameLose::getInstance() {
    static CtlGameLose instance;
    return &instance;
}

void CtlGameLose::init() {
    loseShown_ = false;
    continueOffered_ = false;
}

bool CtlGameLose::checkPopGameLoseLy() { return loseShown_; }

void CtlGameLose::showGameLose(int32_t) { loseShown_ = true; }

void CtlGameLose::gameLoseByReroll() {
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_GAME_LOSE_REROLL);
    showGameLose(0);
}
