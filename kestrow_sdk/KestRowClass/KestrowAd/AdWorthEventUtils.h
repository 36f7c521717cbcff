#pragma once
// The revenue milestones of the accumulated ad worth. The milestone rules come with the
// conversion events; until then the milestone state is empty and nothing is queued or sent.
// Engine thread only.
namespace ad {

class AdWorthEventUtils {
public:
    static AdWorthEventUtils* getInstance();

    // Loads the milestone state and starts the milestone timer.
    void _init() { initialised_ = true; }
    bool isInitialised() const { return initialised_; }
    // Queues the accumulated-worth milestone and sends the head of the saved queue when online.
    void sendTotalWorthForEventByGame() {}
    // The retention flags set at every level end; nothing is kept yet.
    void setUserRetainInHoursByLevelOver() {}

private:
    AdWorthEventUtils() = default;

    bool initialised_ = false;
};

}  // namespace ad
