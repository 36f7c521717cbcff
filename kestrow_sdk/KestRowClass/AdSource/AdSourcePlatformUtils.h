#pragma once
// The attribution bridge to the Java class "com/facebook/appevents/b/AdSourceUtils": the static
// calls that ask the Java side for the social network's answer, the install referrer and the
// server date, and the entry points of the natives it answers through (exported as
// "Java_com_facebook_appevents_b_AdSourceUtils_<method>"). Engine thread only.
#include <string>

namespace adsource {

class AdSourcePlatformUtils {
public:
    static constexpr const char* kClassPath = "com/facebook/appevents/b/AdSourceUtils";

    // Static void Java methods without arguments; their answers come back through the natives.
    static void callFacebookApi();
    static void callGoogleReferrerApi();
    static void requestGoogleReferrerBroadcast();
    static void sendUserRetain();
    static void requestServerDate();

    // What the natives do once the Java string is UTF-8 text.
    static void nativeCallS2S();
    static void nativeSendLog();
    static void receiveGoogleReferrerApi(const std::string& referrer);
    static void receiveGoogleReferrerBroadcast(const std::string& referrer);
    static void receiveFacebookApi(const std::string& answer);
};

}  // namespace adsource
