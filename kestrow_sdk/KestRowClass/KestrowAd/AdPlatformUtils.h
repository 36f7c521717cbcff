#pragma once
// The calling side of the Java ad class "com/facebook/appevents/a/AdUtils": one static Java method
// per operation. A method the Java class lacks is logged by the Java seam and nothing is called;
// a boolean query then answers false and a text query "". Engine thread only.
#include <string>

namespace ad {

class AdPlatformUtils {
public:
    static constexpr const char* kClassPath = "com/facebook/appevents/a/AdUtils";
    // The engine's Java class for native ad views.
    static constexpr const char* kNativeViewClassPath = "com/marlowen/engine/NativeAdView";

    static void init(const std::string& adId, const std::string& adKey, int type);
    static void initPlatformAdpters(int platform, const std::string& appId);
    static void initPlatformAdpters(int platform, const std::string& appId, const std::string& extra);

    static void preload(const std::string& adKey);
    static void show(const std::string& adKey);
    static void showVideo(const std::string& adKey);
    static void showBanner(const std::string& adKey);
    static void visibleShowBanner(const std::string& adKey);
    static void visibleHideBanner(const std::string& adKey);

    static void bidQueryPrice(const std::string& adId);
    static void bidNotifyWin(const std::string& adId);
    static void bidNotifyLoss(const std::string& adId);

    static void nativeAdShow(const std::string& adKey);
    static void nativeAdClicked(const std::string& adKey);
    static void nativeAdClosed(const std::string& adKey);
    static void nativeAdChoiceClicked(const std::string& adKey);

    // True only when the Java side answers true.
    static bool isReady(const std::string& adKey);
    static std::string getNativeAdContent(const std::string& adKey);
    static std::string getFacebookAdCacheDir();
    static void showWithAlpha(const std::string& adKey, float alpha);
    static void preInit_vungle(const std::string& first, const std::string& second);
    static void setNativeMediaViewFrame(int x, int y, int width, int height);
};

}  // namespace ad
