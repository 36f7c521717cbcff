#pragma once
// The game-over table placement of the in-house ad network: its list is asked for at start-up
// when a device id is stored and again when the Java side delivers one; the level-win screen
// shows its icons as a strip. Engine thread only.
#include <memory>
#include <string>

#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"

class KestrowTableViewAdController {
public:
    static KestrowTableViewAdController* getInstance();

    // Creates the placement (once per process) and asks for its list when a device id is stored.
    void init(const std::string& placementId);
    // An empty id, or no placement yet, changes nothing; otherwise the id is stored and the list
    // asked for.
    void firstRequestAd(const std::string& deviceId);
    KestrowAd* getKestrow() const { return mKestrow.get(); }

    // Tests: forgets the placement.
    void reset() { mKestrow.reset(); }

private:
    KestrowTableViewAdController() = default;

    std::unique_ptr<KestrowAd> mKestrow;
};
