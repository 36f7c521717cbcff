#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsVideo.h"

#include <new>
#include <utility>

#include "engine/base/Log.h"

namespace ad {

namespace {
constexpr const char* kTag = "AdUtilsVideo";
}

AdUtilsVideo* AdUtilsVideo::create() {
    auto* manager = new (std::nothrow) AdUtilsVideo();
    if (manager) manager->autorelease();
    return manager;
}

void AdUtilsVideo::preload(const std::string& page, Callback) { preloads_.push_back(page); }

bool AdUtilsVideo::hasVideo(const std::string& page) const { return readyPages_.count(page) != 0; }

void AdUtilsVideo::showVideo(const std::string& page, Callback rewardCallback, Callback closeCallback) {
    if (showing_) {
        engine::Log::write(engine::LogLevel::Info, kTag, "a video is already on screen");
        return;
    }
    shows_.push_back(page);
    if (!hasVideo(page)) {
        engine::Log::format(engine::LogLevel::Info, kTag, "page %s has no video ready", page.c_str());
        if (closeCallback) closeCallback();
        return;
    }
    readyPages_.erase(page);
    showing_ = true;
    rewardCallback_ = std::move(rewardCallback);
    closeCallback_ = std::move(closeCallback);
}

void AdUtilsVideo::onVideoAdRewardGot(AdAdapter*) {
    if (!showing_) return;
    Callback reward = rewardCallback_;
    if (reward) reward();
}

void AdUtilsVideo::onVideoAdClosed(AdAdapter*) {
    if (!showing_) return;
    showing_ = false;
    Callback close = std::move(closeCallback_);
    rewardCallback_ = nullptr;
    closeCallback_ = nullptr;
    if (close) close();
}

void AdUtilsVideo::markReady(const std::string& page, bool ready) {
    if (ready)
        readyPages_.insert(page);
    else
        readyPages_.erase(page);
}

}  // namespace ad
