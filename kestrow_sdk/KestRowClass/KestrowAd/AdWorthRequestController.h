#pragma once
// The floor-price requests. Its least form: the level-start hook of the level-event hub, which requests nothing yet.
// Engine thread only.

namespace ad {

class AdWorthRequestController {
public:
    static AdWorthRequestController* getInstance();
    static void destroyInstance();

    // A level start, at which floor prices may be requested.
    void onLevelStart(int level) { (void)level; }

private:
    AdWorthRequestController() = default;
};

}  // namespace ad
