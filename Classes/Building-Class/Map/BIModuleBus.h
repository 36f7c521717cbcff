#pragma once
// The one way the house side reaches the puzzle side, the app's dialogs, the shared sound switches
// and the app's log. The app shell implements it and registers it with ModuleBusMgr at start-up.
// A bus is never destroyed through this interface, hence the protected destructor.
#include <string>

namespace engine {
class Layer;
}

namespace building {

class ModuleBus {
public:
    // The player's A/B test group.
    virtual int getUserGroup() = 0;
    // The level type in use on the puzzle side.
    virtual int getLevelType() = 0;
    // The highest level the player may play now.
    virtual int getMaxLevel() = 0;
    // How often the player has lost that level.
    virtual int getLevelFailCounter(int level) = 0;
    // A new, unparented level-start popup for the player's current level; null shows nothing.
    virtual engine::Layer* getLyPopupLevel() = 0;
    // Leaves the map for the player's current level.
    virtual void enterLyGame() = 0;
    // The shared music switch.
    virtual bool getMusicEnabled() = 0;
    virtual void setMusicEnabled(bool enabled) = 0;
    // The shared sound-effect switch.
    virtual bool getSoundEnabled() = 0;
    virtual void setSoundEnabled(bool enabled) = 0;
    // A new exit-confirmation dialog; null shows nothing.
    virtual engine::Layer* getLyExitGame() = 0;
    // A new rate prompt; null shows nothing.
    virtual engine::Layer* getLyRate() = 0;
    // One diagnostic line for the app's log.
    virtual void reportLog(const std::string& text) = 0;

protected:
    ModuleBus() = default;
    ~ModuleBus() = default;
};

}  // namespace building
