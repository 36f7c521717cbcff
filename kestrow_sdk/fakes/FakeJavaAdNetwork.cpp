#include "kestrow_sdk/fakes/FakeJavaAdNetwork.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdJniHelper.h"
#include "platform/FakeJavaBackend.h"

namespace adfake {

namespace {

using platform::JavaCall;
using platform::JavaMethod;
using platform::JavaValue;

constexpr const char* kOnKey = "(Ljava/lang/String;)V";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

FakeJavaAdNetwork& FakeJavaAdNetwork::shared() {
    static FakeJavaAdNetwork* network = new FakeJavaAdNetwork();
    return *network;
}

void FakeJavaAdNetwork::install(platform::FakeJavaBackend& backend) {
    auto onKey = [&backend, this](const char* name, std::function<void(const std::string&)> act) {
        backend.handle(JavaMethod{kClassPath, name, kOnKey}, [act](const JavaCall& call) {
            if (act) act(call.arguments.at(0).asText());
            return JavaValue();
        });
    };
    backend.answer(JavaMethod{kClassPath, "init", "(Ljava/lang/String;Ljava/lang/String;I)V"});
    backend.answer(JavaMethod{kClassPath, "initPlatformAdpters", "(ILjava/lang/String;)V"});
    backend.answer(JavaMethod{kClassPath, "initPlatformAdpters", "(ILjava/lang/String;Ljava/lang/String;)V"});
    onKey("preload", [this](const std::string& adKey) { onPreload(adKey); });
    onKey("show", [this](const std::string& adKey) { onShow(adKey); });
    onKey("bidQueryPrice", [this](const std::string& adId) { onBidQueryPrice(adId); });
    for (const char* name : {"showBanner", "hideBanner", "bidNotifyWin", "bidNotifyLoss", "nativeAdShow",
                             "nativeAdClicked", "nativeAdClosed", "nativeAdChoiceClicked"}) {
        onKey(name, nullptr);
    }
    backend.handle(JavaMethod{kClassPath, "isReady", "(Ljava/lang/String;)Z"},
                   [this](const JavaCall& call) { return JavaValue(isLoaded(call.arguments.at(0).asText())); });
    backend.answer(JavaMethod{kClassPath, "getNativeAdContent", "(Ljava/lang/String;)Ljava/lang/String;"},
                   JavaValue(""));
    backend.answer(JavaMethod{kClassPath, "getFacebookAdCacheDir", "()Ljava/lang/String;"}, JavaValue(""));
    backend.answer(JavaMethod{kClassPath, "showWithAlpha", "(Ljava/lang/String;F)V"});
    backend.answer(JavaMethod{kClassPath, "preInit_vungle", "(Ljava/lang/String;Ljava/lang/String;)V"});
}

void FakeJavaAdNetwork::reset() {
    scheduler()->unscheduleAllForTarget(this);
    defaultScript_ = AdScript();
    scripts_.clear();
    loaded_.clear();
}

bool FakeJavaAdNetwork::isLoaded(const std::string& adKey) const {
    auto found = loaded_.find(adKey);
    return found != loaded_.end() && found->second;
}

const AdScript& FakeJavaAdNetwork::scriptFor(const std::string& adKey) const {
    auto found = scripts_.find(adKey);
    return found == scripts_.end() ? defaultScript_ : found->second;
}

void FakeJavaAdNetwork::after(float delay, std::function<void()> answer) {
    const std::string key = "FakeJavaAdNetwork_answer_" + std::to_string(nextAnswer_++);
    scheduler()->scheduleOnce([answer](float) { answer(); }, this, delay, false, key);
}

void FakeJavaAdNetwork::onPreload(const std::string& adKey) {
    const AdScript script = scriptFor(adKey);
    if (!script.answersLoad) return;
    loaded_[adKey] = false;
    after(script.startDelay, [adKey] { ad::AdJniHelper::onAdStartLoading(adKey); });
    after(script.startDelay + script.loadDelay, [this, adKey, script] {
        loaded_[adKey] = script.loads;
        if (script.loads) {
            ad::AdJniHelper::onAdLoaded(adKey);
        } else {
            ad::AdJniHelper::onAdLoadError(adKey, false, script.loadError);
        }
    });
}

void FakeJavaAdNetwork::onShow(const std::string& adKey) {
    const AdScript script = scriptFor(adKey);
    if (!script.answersShow) return;
    loaded_[adKey] = false;
    after(script.showDelay, [adKey, script] {
        ad::AdJniHelper::onAdShow(adKey);
        if (script.clicks) ad::AdJniHelper::onAdClicked(adKey);
    });
    if (!script.closes && !script.rewards) return;
    after(script.showDelay + script.closeDelay, [adKey, script] {
        if (script.rewards) ad::AdJniHelper::onVideoAdRewardGot(adKey);
        if (script.closes) ad::AdJniHelper::onAdClosed(adKey);
    });
}

void FakeJavaAdNetwork::onBidQueryPrice(const std::string& adId) {
    const AdScript script = scriptFor(adId);
    if (!script.answersPrice) return;
    after(script.priceDelay, [adId, script] { ad::AdJniHelper::onPriceReady(adId, script.price); });
}

}  // namespace adfake
