#pragma once
// The ad mediation over a small "ad" configuration with one pool of one unit for each page the
// game uses (interstitials "Before", "After", "LuckOut" and "OnResume", the video "Video1", the
// banner "banner"; no show conditions, no gap), its Java ad class played by the scripted fake on
// a back end. The fake answers no load or show by itself: a test makes a page ready with load(),
// ends its show with close() or reward() (each first reports the show open, as the Java side
// does before either), and reads what the mediation asked of the Java side by page. The loads that reading the configuration starts end without an ad. Header only:
// the binary links kestrow_sdk.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdJniHelper.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/fakes/FakeJavaAdNetwork.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniHelper.h"

namespace testsupport {

class ScriptedAdPages {
public:
    using strings = std::vector<std::string>;

    static constexpr const char* kAdConfig = R"({
        "platform_ids": [],
        "global": {"showGap": 0, "bci": 50},
        "banners": {"pools": {"pbanner": {"unit_banner": 1}},
                    "pools_load_strategy": {"pbanner": {"root": "unit_banner",
                                                        "strategy": {"unit_banner": {"platform": "admob"}}}},
                    "pages": {"banner": {"ctrl": {}, "pools": ["pbanner"]}}},
        "interstitials": {
            "pools": {"pAfter": {"unit_After": 1}, "pBefore": {"unit_Before": 1}, "pLuckOut": {"unit_LuckOut": 1},
                      "pOnResume": {"unit_OnResume": 1}},
            "pools_load_strategy": {
                "pAfter": {"root": "unit_After", "strategy": {"unit_After": {"platform": "admob"}}},
                "pBefore": {"root": "unit_Before", "strategy": {"unit_Before": {"platform": "admob"}}},
                "pLuckOut": {"root": "unit_LuckOut", "strategy": {"unit_LuckOut": {"platform": "admob"}}},
                "pOnResume": {"root": "unit_OnResume", "strategy": {"unit_OnResume": {"platform": "admob"}}}},
            "pages": {"After": {"ctrl": {}, "pools": ["pAfter"]}, "Before": {"ctrl": {}, "pools": ["pBefore"]},
                      "LuckOut": {"ctrl": {}, "pools": ["pLuckOut"]}, "OnResume": {"ctrl": {}, "pools": ["pOnResume"]}}},
        "videos": {"pools": {"pVideo1": {"unit_Video1": 1}},
                   "pools_load_strategy": {"pVideo1": {"root": "unit_Video1",
                                                       "strategy": {"unit_Video1": {"platform": "admob"}}}},
                   "pages": {"Video1": {"ctrl": {}, "pools": ["pVideo1"]}}}})";

    // Installs the scripted ad class on the back end (and the back end on the Java bridge, unless
    // the test brought its own) and reads the configuration into fresh managers.
    void start(platform::FakeJavaBackend* backend = nullptr) {
        java_ = backend ? backend : &ownBackend_;
        if (!backend) platform::JniHelper::setBackend(&ownBackend_);
        restart();
    }
    // The mediation forgotten and read again; the Java calls so far dropped.
    void restart() {
        forget();
        reportedShows_.clear();
        owedShows_.clear();
        adfake::AdScript script;
        script.answersLoad = false;
        script.answersShow = false;
        script.answersPrice = false;
        network().setDefaultScript(script);
        network().install(*java_);
        std::string error;
        ad::AdUtils::shared()->initAdUitls(json11::Json::parse(kAdConfig, error));
        // The reading asked for the first loads.
        failPreloads();
    }
    // The loads asked for so far find nothing, so that each later request of a page reaches the
    // Java side; the calls so far are dropped.
    void failPreloads() {
        for (const std::string& page : preloads()) fail(page);
        java_->clearCalls();
    }
    void stop() {
        forget();
        if (java_ == &ownBackend_) platform::JniHelper::setBackend(nullptr);
        java_ = nullptr;
    }

    static std::string unitOf(const std::string& page) { return "unit_" + page; }
    static std::string pageOf(const std::string& unit) { return unit.rfind("unit_", 0) == 0 ? unit.substr(5) : unit; }

    // The page's unit has loaded, or failed to load.
    static void load(const std::string& page) { ad::AdJniHelper::onAdLoaded(unitOf(page)); }
    static void fail(const std::string& page) { ad::AdJniHelper::onAdLoadError(unitOf(page), false, "No Fill"); }
    // The page's ad on screen closes; a video earns its reward (its close follows separately).
    void close(const std::string& page) {
        reportShown(page);
        ad::AdJniHelper::onAdClosed(unitOf(page));
    }
    void reward(const std::string& page) {
        reportShown(page);
        ad::AdJniHelper::onVideoAdRewardGot(unitOf(page));
    }

    // The pages whose unit the Java side was asked to load, or to show, in order.
    strings preloads() const { return pagesOf("preload"); }
    strings shows() const { return pagesOf("show"); }
    void clearCalls() {
        for (const std::string& page : shows()) owedShows_[page] += 1;
        for (auto& [page, reported] : reportedShows_) owedShows_[page] -= static_cast<int>(reported);
        reportedShows_.clear();
        java_->clearCalls();
    }
    platform::FakeJavaBackend& java() { return *java_; }

private:
    // Reports open every show of the page the Java side was asked for and has not reported yet.
    void reportShown(const std::string& page) {
        size_t asked = 0;
        for (const std::string& shown : shows()) asked += shown == page;
        for (int& owed = owedShows_[page]; owed > 0; --owed) ad::AdJniHelper::onAdShow(unitOf(page));
        for (size_t& reported = reportedShows_[page]; reported < asked; ++reported) ad::AdJniHelper::onAdShow(unitOf(page));
    }
    static adfake::FakeJavaAdNetwork& network() { return adfake::FakeJavaAdNetwork::shared(); }

    strings pagesOf(const std::string& method) const {
        strings pages;
        for (const auto& call : java_->callsTo(method)) {
            if (call.method.classPath == adfake::FakeJavaAdNetwork::kClassPath) pages.push_back(pageOf(call.arguments.at(0).asText()));
        }
        return pages;
    }
    static void forget() {
        network().reset();
        ad::AdUtils::destroyInstance();
        ad::AdBidderFactory::destroyInstance();
        ad::AdAdapterFactory::destroyInstance();
        ad::AdConditionGameResume::destroyInstance();
        ad::AdGlobalData::destroyInstance();
    }

    // Per page: the shows reported among the calls kept, and those asked before the last clear
    // and not reported yet.
    std::map<std::string, size_t> reportedShows_;
    std::map<std::string, int> owedShows_;
    platform::FakeJavaBackend ownBackend_;
    platform::FakeJavaBackend* java_ = nullptr;
};

}  // namespace testsupport
