#pragma once
// The in-game time counter. Its least form: the level hooks of the level-event hub, which keep nothing yet.
// Engine thread only.

namespace ad {

class AdTimeCountUtils {
public:
    static AdTimeCountUtils* getInstance();
    static void destroyInstance();

    // The in-game time at a level start, and the measure of the level that just ended.
    void setLevelStartTime() {}
    void countLevelStartTime() {}

private:
    AdTimeCountUtils() = default;
};

}  // namespace ad
