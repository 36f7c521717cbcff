#pragma once
// The outside ad networks as the headless run plays them, on a fixed script: every interstitial
// load answers after 1 s of game time, every interstitial shown closes after 2 s. Polled once per
// frame.
#include <cstddef>
#include <map>
#include <string>

namespace marlowen {

class ScriptedAds {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kShowSeconds = 2.0;

    void update();
    int shown() const { return shown_; }

private:
    size_t seenRequests_ = 0;
    std::map<std::string, double> loading_;  // page -> when its load answers
    double closesAt_ = -1;                   // when the interstitial on screen closes
    int shown_ = 0;
};

}  // namespace marlowen
