#pragma once
// The outside ad networks as the headless run plays them: the Java ad class answers on a fixed
// script, on game time: every load succeeds 1 s after it is asked for, every full-screen ad shown
// closes 2 s after it opens, every bid is 1.0. Banners stay up. The ads shown are counted from
// the Java side's show calls, read once per frame before the frame's calls are dropped.
#include "platform/FakeJavaBackend.h"

namespace marlowen {

class ScriptedAds {
public:
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr float kShowSeconds = 2.0f;

    // Installs the scripted ad class on the back end.
    static void install(platform::FakeJavaBackend& java);
    // Forgets the scripts and every answer not yet given.
    static void reset();

    // Counts the full-screen shows asked for since the last frame's calls were dropped.
    void update(const platform::FakeJavaBackend& java);
    int shown() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace marlowen
