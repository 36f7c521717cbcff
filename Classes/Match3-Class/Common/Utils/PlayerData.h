#pragma once
// The match-three player's lasting state in the settings store: sound switches, highest unlocked
// level, lives and their countdown record, the rating flag, the adaptive drop rate with the last
// ten move rates, tutorial-trigger flags and one progress record per level. Values are read once
// when the instance is created (level records on first access) and written through to the store
// whenever they change; the store writes its file once at the end of each frame that changed it.
// Engine thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Match3-Class/Common/Utils/PlayLvMes.h"

class PlayerData {
public:
    static constexpr int32_t kMaxLevelCap = 10000;
    static constexpr int32_t kMaxLife = 5;
    static constexpr size_t kMoveRateCount = 10;
    static constexpr float kDropRateMax = 3.0f;
    static constexpr float kDropRateMin = 0.2f;

    static PlayerData* getInstance();
    // Tests: drops the instance, so that the next getInstance reads the store again as a restart
    // would.
    static void destroyInstance();

    bool getBackgroundMusicEnabled() const { return backgroundMusicEnabled_; }
    bool getSoundEffectEnabled() const { return soundEffectEnabled_; }
    // Only the audio manager sets the switches.
    void setBackgroundMusicEnabled(bool enabled);
    void setSoundEffectEnabled(bool enabled);

    int32_t getMaxLevel() const { return maxLevel_; }
    // One more level unlocked, at most kMaxLevelCap.
    void updateMaxLevel();

    bool isRateGame() const { return rateGame_; }
    // Records that the player has rated the game; once only.
    void rateGame();

    int32_t getLife() const { return life_; }
    // Stores the value as it comes: no bounds, no event.
    void setLife(int32_t value);
    // Adds lives up to kMaxLife and sends "EVENT_LIFE_CHANGE".
    void addLife(int32_t n);
    // Takes lives down to 0, sends "EVENT_LIFE_CHANGE" and starts the lives countdown.
    void reduceLife(int32_t n);
    void saveLife();

    // The countdown record: [0] the start in milliseconds since the epoch, [1] the stopped flag
    // (1 = stopped). The countdown changes it in place and then calls setLifeCD.
    int64_t* getLifeCD() { return lifeCD_; }
    void setLifeCD();

    // Move rates of the last levels, oldest first.
    const std::vector<float>& getLast10MoveRates() const { return last10MoveRates_; }
    // Appends the rate of a finished level (0 for a loss), keeps the last ten, stores them and
    // adapts the drop rate.
    void updateLast10MoveRates(float rate);
    // Scales the drop rate by the first rule the move rates meet, if any.
    void initDropRate();
    // The drop rate times the factor, kept within [kDropRateMin, kDropRateMax], stored.
    void dropRateScale(float factor);
    float getDropRate() const { return dropRate_; }

    // Whether the tutorial trigger has run.
    bool getTriggerStatus(int id) const;
    void setTriggerStatus(int id, bool done);

    // The level's record, owned here; callers change it in place and then call saveLevelMes.
    // Loaded (and written straight back) on first access; open for every level up to getMaxLevel.
    PlayLvMes* getLevelMes(int level);
    // Writes the level's record when it has been loaded.
    void saveLevelMes(int level);

private:
    PlayerData();

    static std::string levelMapKey(int level);

    bool soundEffectEnabled_;
    bool backgroundMusicEnabled_;
    int32_t maxLevel_;
    int32_t life_;
    bool rateGame_;
    std::map<std::string, std::unique_ptr<PlayLvMes>> levelMes_;
    int64_t lifeCD_[2];
    std::vector<float> last10MoveRates_;
    float dropRate_;
};
