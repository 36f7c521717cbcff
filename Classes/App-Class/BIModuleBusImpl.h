#pragma once
// The app's module bus: how the house side reaches the puzzle side. The music and sound slots
// share the match-three audio manager's switches, so both sides have one of each; log lines go to
// the Java side's log report. The level popup and the level entry both take the highest unlocked
// level; entering starts the loading transition unless one is already running. AppModuleBus
// registers the bus.
#include "Building-Class/Map/BIModuleBus.h"

class BIModuleBusImpl : public building::ModuleBus {
public:
    int getUserGroup() override;
    int getLevelType() override;
    int getMaxLevel() override;
    int getLevelFailCounter(int level) override;
    engine::Layer* getLyPopupLevel() override;
    void enterLyGame() override;
    bool getMusicEnabled() override;
    void setMusicEnabled(bool enabled) override;
    bool getSoundEnabled() override;
    void setSoundEnabled(bool enabled) override;
    engine::Layer* getLyExitGame() override;
    engine::Layer* getLyRate() override;
    void reportLog(const std::string& text) override;
};
