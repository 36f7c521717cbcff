#pragma once
// The Java ad class "com/facebook/appevents/a/AdUtils" played on the in-process back end. The
// back end records every call; this class answers them the way the Java side does, after chosen
// delays on the virtual clock, through the routing of the Java side's ad callbacks (AdJniHelper):
//   preload       -> start loading, then loaded or a load error
//   show          -> shown, then (when scripted) clicked, reward and closed
//   bidQueryPrice -> the price
// Each ad key follows its own script, or the default one. An answer for an ad key that has no
// adapter (or bidder) by then is dropped. Engine thread only.
#include <functional>
#include <map>
#include <string>

namespace platform {
class FakeJavaBackend;
}

namespace adfake {

struct AdScript {
    // Load: start after startDelay, the outcome loadDelay later.
    bool answersLoad = true;
    float startDelay = 0.1f;
    float loadDelay = 1.0f;
    bool loads = true;
    std::string loadError = "No Fill";
    // Show: shown after showDelay, then (when scripted) a click, a reward, and the close.
    bool answersShow = true;
    float showDelay = 0.1f;
    bool clicks = false;
    bool rewards = false;
    bool closes = true;  // a banner stays up
    float closeDelay = 5.0f;
    // Price request of a header bidder.
    bool answersPrice = true;
    float priceDelay = 0.5f;
    float price = 1.0f;
};

class FakeJavaAdNetwork {
public:
    static constexpr const char* kClassPath = "com/facebook/appevents/a/AdUtils";

    static FakeJavaAdNetwork& shared();

    // Teaches the back end every method of the class.
    void install(platform::FakeJavaBackend& backend);
    void setDefaultScript(const AdScript& script) { defaultScript_ = script; }
    void script(const std::string& adKey, const AdScript& script) { scripts_[adKey] = script; }
    // Drops the scripts and every answer not yet delivered.
    void reset();

    // Whether the last load of the ad key succeeded (what the Java "isReady" answers).
    bool isLoaded(const std::string& adKey) const;

private:
    FakeJavaAdNetwork() = default;

    const AdScript& scriptFor(const std::string& adKey) const;
    void after(float delay, std::function<void()> answer);

    void onPreload(const std::string& adKey);
    void onShow(const std::string& adKey);
    void onBidQueryPrice(const std::string& adId);

    AdScript defaultScript_;
    std::map<std::string, AdScript> scripts_;
    std::map<std::string, bool> loaded_;
    unsigned long long nextAnswer_ = 0;
};

}  // namespace adfake
