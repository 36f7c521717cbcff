#pragma once
// What the Java class "a/a/a/platform" calls back into: messages that become engine custom
// events, the device-id answer, the in-house interstitial's result and two questions. The
// exported natives (Java_a_a_a_platform_*) convert the Java texts and call these; the Java side
// must call them on the engine thread.
#include <string>

class KestrowNatives {
public:
    // Whether a non-empty device id is stored.
    static bool isKestrowHasDeviceId();
    // Dispatches the custom event `name` with a pointer to `data` (a std::string, valid during
    // the dispatch) as user data; dropped while the director has no view.
    static void sendMessage2Cpp(const std::string& name, const std::string& data);
    // The answer to the device-id request, handed to the three in-house placement controllers.
    static void requestInterstitialAdMapCallback(const std::string& deviceId);
    // The in-house interstitial's result for the service delegate; dropped without a delegate.
    static void interstitialAdCallback(const std::string& text);
    // Whether downloaded in-house ad data for the position is ready.
    static bool isHasKestrowInterstitialAd(const std::string& position);
};
