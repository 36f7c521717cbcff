#pragma once
// The milestone conversion events. Its least form: the level-end hook of the level-event hub, which sets nothing yet.
// Engine thread only.

namespace ad {

class AdWorthEventUtils {
public:
    static AdWorthEventUtils* getInstance();
    static void destroyInstance();

    // The retention flags set at every level end.
    void setUserRetainInHoursByLevelOver() {}

private:
    AdWorthEventUtils() = default;
};

}  // namespace ad
