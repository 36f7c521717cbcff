/*
 * Holds a table that ties each static AdPlatformUtils call to the class path, method name, JNI
 * signature, argument values and result kind expected on the Java side. A test walks bridgeRows(),
 * runs a row's call and compares what reached Java with the rest of that row. The two halves are
 * written by hand, so a changed call needs its arguments and signature changed along with it.
 */
#pragma once
// Every operation of the Java ad bridge as one row: how to call it, the Java method it must reach
// with which arguments, and what kind of answer it gives. The fake back end and the real VM run
// the same table.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"
#include "platform/JavaValue.h"

namespace adbridgerows {

using ad::AdPlatformUtils;
using platform::JavaValue;
using Kind = JavaValue::Kind;

// The operation is the row's own label and may differ from the Java method: showVideo and
// showBanner both reach "show". The const char* members are borrowed, so they must point to
// literals or other storage that outlives the row.
struct BridgeRow {
    const char* operation;
    // Void operations return a default JavaValue here, so that one function type fits the whole
    // table.
    std::function<JavaValue()> call;
    const char* classPath;
    const char* method;
    const char* signature;
    std::vector<JavaValue> arguments;
    Kind result;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BridgeRow's namespace;
// without it a failing parameter prints as raw bytes.
inline void PrintTo(const BridgeRow& row, std::ostream* os) { *os << row.operation; }

// A key with characters outside the Basic Multilingual Plane: "ké😀".
inline const std::string kKey = "k\xC3\xA9\xF0\x9F\x98\x80";

inline std::vector<BridgeRow> bridgeRows() {
    const char* adClass = AdPlatformUtils::kClassPath;
    constexpr const char* kOnKey = "(Ljava/lang/String;)V";
    // Builds the rows whose call takes just a key and returns nothing. The inner lambda copies the
    // function pointer, so the row stays usable after bridgeRows() has returned.
    auto onKey = [adClass, kOnKey](const char* operation, void (*act)(const std::string&), const char* method) {
        return BridgeRow{operation, [act] { act(kKey); return JavaValue(); }, adClass, method, kOnKey, {kKey},
                         Kind::Void};
    };
    // Signature and arguments must agree in order and kind:
    // "(Ljava/lang/String;Ljava/lang/String;I)V" goes with "unit-id", kKey and an int32_t 401. The
    // two initPlatformAdpters rows share a Java name and differ by signature alone. The 0.5f is
    // exact in binary, so it can be compared for equality, and the -2 shows that a sign survives
    // the trip.
    return {
        {"init", [] { AdPlatformUtils::init("unit-id", kKey, 401); return JavaValue(); }, adClass, "init",
         "(Ljava/lang/String;Ljava/lang/String;I)V", {"unit-id", kKey, int32_t{401}}, Kind::Void},
        {"initPlatformAdpters2", [] { AdPlatformUtils::initPlatformAdpters(3, "app-3"); return JavaValue(); }, adClass,
         "initPlatformAdpters", "(ILjava/lang/String;)V", {int32_t{3}, "app-3"}, Kind::Void},
        {"initPlatformAdpters3",
         [] { AdPlatformUtils::initPlatformAdpters(4, "app-4", "extra-4"); return JavaValue(); }, adClass,
         "initPlatformAdpters", "(ILjava/lang/String;Ljava/lang/String;)V", {int32_t{4}, "app-4", "extra-4"},
         Kind::Void},
        onKey("preload", &AdPlatformUtils::preload, "preload"),
        onKey("show", &AdPlatformUtils::show, "show"),
        onKey("showVideo", &AdPlatformUtils::showVideo, "show"),
        onKey("showBanner", &AdPlatformUtils::showBanner, "show"),
        onKey("visibleShowBanner", &AdPlatformUtils::visibleShowBanner, "showBanner"),
        onKey("visibleHideBanner", &AdPlatformUtils::visibleHideBanner, "hideBanner"),
        onKey("bidQueryPrice", &AdPlatformUtils::bidQueryPrice, "bidQueryPrice"),
        onKey("bidNotifyWin", &AdPlatformUtils::bidNotifyWin, "bidNotifyWin"),
        onKey("bidNotifyLoss", &AdPlatformUtils::bidNotifyLoss, "bidNotifyLoss"),
        onKey("nativeAdShow", &AdPlatformUtils::nativeAdShow, "nativeAdShow"),
        onKey("nativeAdClicked", &AdPlatformUtils::nativeAdClicked, "nativeAdClicked"),
        onKey("nativeAdClosed", &AdPlatformUtils::nativeAdClosed, "nativeAdClosed"),
        onKey("nativeAdChoiceClicked", &AdPlatformUtils::nativeAdChoiceClicked, "nativeAdChoiceClicked"),
        {"isReady", [] { return JavaValue(AdPlatformUtils::isReady(kKey)); }, adClass, "isReady",
         "(Ljava/lang/String;)Z", {kKey}, Kind::Bool},
        {"getNativeAdContent", [] { return JavaValue(AdPlatformUtils::getNativeAdContent(kKey)); }, adClass,
         "getNativeAdContent", "(Ljava/lang/String;)Ljava/lang/String;", {kKey}, Kind::Text},
        {"getFacebookAdCacheDir", [] { return JavaValue(AdPlatformUtils::getFacebookAdCacheDir()); }, adClass,
         "getFacebookAdCacheDir", "()Ljava/lang/String;", {}, Kind::Text},
        {"showWithAlpha", [] { AdPlatformUtils::showWithAlpha(kKey, 0.5f); return JavaValue(); }, adClass,
         "showWithAlpha", "(Ljava/lang/String;F)V", {kKey, 0.5f}, Kind::Void},
        {"preInit_vungle", [] { AdPlatformUtils::preInit_vungle("first", "second"); return JavaValue(); }, adClass,
         "preInit_vungle", "(Ljava/lang/String;Ljava/lang/String;)V", {"first", "second"}, Kind::Void},
        {"setNativeMediaViewFrame", [] { AdPlatformUtils::setNativeMediaViewFrame(1, -2, 300, 250); return JavaValue(); },
         AdPlatformUtils::kNativeViewClassPath, "setNativeMediaViewFrame", "(IIII)V",
         {int32_t{1}, int32_t{-2}, int32_t{300}, int32_t{250}}, Kind::Void},
    };
}

}  // namespace adbridgerows
