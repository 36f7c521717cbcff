#pragma once
// The stand-by bus until the app registers its own: queries answer 0, false or null, everything
// else does nothing.
#include "Building-Class/Map/BIModuleBus.h"

namespace building {

class ModuleBusFake : public ModuleBus {
public:
    int getUserGroup() override { return 0; }
    int getLevelType() override { return 0; }
    int getMaxLevel() override { return 0; }
    int getLevelFailCounter(int) override { return 0; }
    engine::Layer* getLyPopupLevel() override { return nullptr; }
    void enterLyGame() override {}
    bool getMusicEnabled() override { return false; }
    void setMusicEnabled(bool) override {}
    bool getSoundEnabled() override { return false; }
    void setSoundEnabled(bool) override {}
    engine::Layer* getLyExitGame() override { return nullptr; }
    engine::Layer* getLyRate() override { return nullptr; }
    void reportLog(const std::string&) override {}
};

}  // namespace building
