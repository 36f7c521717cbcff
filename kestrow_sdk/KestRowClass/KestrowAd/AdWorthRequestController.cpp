/*
 * Asks the eCPM service for one network's prices at a level start and spreads the answer over two
 * tables: the eCPM table of AdWorthUtils, keyed by ad key, and the floor map kept here. Control
 * runs from onLevelStart through sendRequestForEcpm to onReply, which decodes base64, parses JSON,
 * applies the per-unit prices and then the top-level ones. That order matters, because the
 * per-unit step first silences the network's units and empties the floor map.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthRequestController.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/archive/Base64.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace ad {

namespace {

using json11::Json;

AdWorthRequestController* instance = nullptr;
// A reply for a destroyed controller (tests) finds another generation and is dropped.
uint64_t generation = 0;

// Anything but a number, including a missing member, becomes -999, and the setters below skip
// prices under 0. So an absent top-level price does not overwrite a unit's value.
float priceOf(const Json& value) { return value.is_number() ? static_cast<float>(value.number_value()) : AdWorthRequestController::kSilenced; }

}  // namespace

AdWorthRequestController* AdWorthRequestController::getInstance() {
    if (instance == nullptr) {
        instance = new (std::nothrow) AdWorthRequestController();
        if (instance) instance->readAdEcpmMap();
    }
    return instance;
}

void AdWorthRequestController::destroyInstance() {
    delete instance;
    instance = nullptr;
    // Replies still on their way carry the old number. Without this step, one arriving after a new
    // controller was made would be applied to it, as instance is no longer null.
    ++generation;
}

// --- when to ask ---------------------------------------------------------------------------------------

bool AdWorthRequestController::isCanRequest(int level) const {
    // A gap of exactly 180 s is refused, 181 passes. The initial time of -180 lets the first
    // request through at once.
    if (engine::Clock::wallSeconds() - lastRequestTime_ <= kRequestGapSeconds) return false;
    if (AdWorthUtils::getInstance()->country.empty()) return false;
    // A last level of 0 means no request yet. After one at level 10, level 14 is refused and 15
    // passes; a replayed lower level gives a negative difference and is refused.
    return lastRequestLevel_ <= 0 || level - lastRequestLevel_ > kRequestLevelGap;
}

void AdWorthRequestController::onLevelStart(int level) {
    if (!isCanRequest(level)) return;
    // Both marks are set before sending and no failure resets them, so a request that fails, or
    // finds no host, also starts the wait.
    lastRequestLevel_ = level;
    lastRequestTime_ = engine::Clock::wallSeconds();
    sendRequestForEcpm("smaato");
}

void AdWorthRequestController::sendRequestForEcpm(const std::string& network) {
    const std::string host =
        engine::DeploymentSettings::getInstance().getText(AdWorthUtils::kSettingsSection, "ecpmHost", "");
    if (host.empty()) {
        KestrowTool::AdLog("AdWorthRequestController: no eCPM service host; no floor prices requested");
        return;
    }
    const std::string url = "http://" + host + kFloorPath +
                            "?country=" + UrlEncodeHelper::url_encode(AdWorthUtils::getInstance()->country) +
                            "&packagename=" + UrlEncodeHelper::url_encode(KestrowPlatform::getInstance()->getPackageName());
    engine::Log::write(engine::LogLevel::Info, "AdWorthRequestController", "smaato banner ecpm http : " + url);
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(engine::net::HttpRequest::Type::GET);
    const uint64_t madeBy = generation;
    // Captures no this, since the controller may be gone when the reply comes; instance is used
    // only after both checks.
    request->setResponseCallback([url, network, madeBy](engine::net::HttpClient*, const engine::net::HttpResponse* response) {
        if (!instance || generation != madeBy) return;
        instance->onReply(url, network, response && response->isSucceed(), response ? response->getResponseCode() : 0,
                          response ? response->getResponseDataString() : "");
    });
    engine::net::HttpClient::getInstance()->send(request);
}

// --- the reply -----------------------------------------------------------------------------------------

void AdWorthRequestController::onReply(const std::string& url, const std::string& network, bool succeeded,
                                       long status, const std::string& body) {
    if (!succeeded || status != 200) {
        KestrowTool::AdLog("AdWorthRequestController:HTTP smaato banner get error : %s", url.c_str());
        return;
    }
    // A body that does not decode becomes an empty string, which fails to parse below and so
    // changes no price.
    const std::string decoded = base64DecodeOnly(body);
    KestrowTool::AdLog("AdWorthRequestController:HTTP smaato banner get return : %s", decoded.c_str());
    std::string error;
    const Json reply = Json::parse(decoded, error);
    if (!error.empty() || !reply.is_object()) return;
    const float banner = priceOf(reply["banner"]);
    const float interstitial = priceOf(reply["inter"]);
    const float video = priceOf(reply["video"]);
    if (reply.object_items().count("floor_prices")) _parseSmaatoFloor(network, reply["floor_prices"]);
    setDataFromServer(network, banner, interstitial, video);
}

// Silences first, then prices what the reply lists: if the network has units A and B and only A is
// listed, at 0.5, A ends at 0.5 and B at -999. A listed price that is negative or not a number is
// skipped, so its unit stays silenced. A missing group adds nothing.
void AdWorthRequestController::_parseSmaatoFloor(const std::string& network, const Json& floorPrices) {
    _checkPlatformAdIsExist(network);
    for (const char* group : {"banners", "inters", "videos"}) {
        for (const auto& [adKey, value] : floorPrices[group].object_items()) {
            const float price = priceOf(value);
            _setAdEcpmMapValue(network, adKey, price);
            _setEcpmDataByID(adKey, price);
        }
    }
    saveAdEcpmMap();
}

// Writes -999 for the network's units that have an ad key, in all three managers, then empties the
// whole floor map, entries of other networks included.
void AdWorthRequestController::_checkPlatformAdIsExist(const std::string& network) {
    AdUtils* ads = AdUtils::shared();
    for (const auto& items : {ads->banner->getAllPoolMap(), ads->interstitial->getAllPoolMap(), ads->video->getAllPoolMap()}) {
        for (const auto& item : items) {
            if (item->getPoolName() == network && !item->getAdKey().empty()) {
                AdWorthUtils::getInstance()->setEcpmForAdKey(item->getAdKey(), kSilenced);
            }
        }
    }
    floorMap_.clear();
}

void AdWorthRequestController::_setAdEcpmMapValue(const std::string& network, const std::string& name, float price) {
    if (price >= 0.0f) floorMap_[network + "_" + name] = price;
}

void AdWorthRequestController::_setEcpmDataByID(const std::string& adKey, float price) {
    if (!adKey.empty() && price >= 0.0f) AdWorthUtils::getInstance()->setEcpmForAdKey(adKey, price);
}

void AdWorthRequestController::setDataFromServer(const std::string& network, float banner, float interstitial,
                                                 float video) {
    AdUtils* ads = AdUtils::shared();
    const struct {
        const char* suffix;
        float price;
        std::vector<engine::RefPtr<AdPoolItem>> items;
    } formats[] = {{"_banner", banner, ads->banner->getAllPoolMap()},
                   {"_inter", interstitial, ads->interstitial->getAllPoolMap()},
                   {"_video", video, ads->video->getAllPoolMap()}};
    for (const auto& format : formats) {
        // A reply with banner 0.3 and no inter sets "smaato_banner" to 0.3 and writes nothing for
        // interstitials. A price of 0 is written.
        if (format.price < 0.0f) continue;
        floorMap_[network + format.suffix] = format.price;
        setEcpmDataByID(format.items, network, format.price);
    }
    saveAdEcpmMap();
}

void AdWorthRequestController::setEcpmDataByID(const std::vector<engine::RefPtr<AdPoolItem>>& items,
                                               const std::string& poolName, float price) {
    for (const auto& item : items) {
        if (item->getPoolName() != poolName) continue;
        if (!item->getAdKey().empty()) AdWorthUtils::getInstance()->setEcpmForAdKey(item->getAdKey(), price);
        // Stops at the network's first item even when its ad key is empty; later items are not
        // tried.
        return;
    }
}

// --- the floor map -------------------------------------------------------------------------------------

void AdWorthRequestController::saveAdEcpmMap() const {
    Json::object members;
    for (const auto& [key, price] : floorMap_) members[key] = static_cast<double>(price);
    engine::UserDefault::getInstance().setStringForKey(kSaveKey, Json(members).dump());
}

void AdWorthRequestController::readAdEcpmMap() {
    floorMap_.clear();
    std::string error;
    const Json saved = Json::parse(engine::UserDefault::getInstance().getStringForKey(kSaveKey, ""), error);
    if (!error.empty()) return;
    for (const auto& [key, value] : saved.object_items()) floorMap_[key] = static_cast<float>(value.number_value());
}

// --- encodings -----------------------------------------------------------------------------------------

std::string AdWorthRequestController::base64DecodeOnly(const std::string& text) {
    if (text.empty()) return "";
    return engine::archive::Base64::decode(text).value_or("");
}

std::string AdWorthRequestController::base64EncodeOnly(const std::string& text) {
    // Measures with strlen, so encoding stops at the first zero byte: "ab", a zero and "cd" encode
    // as "ab" alone.
    return engine::archive::Base64::encode(std::string_view(text.c_str(), std::strlen(text.c_str())));
}

int AdWorthRequestController::gzDecompressAdWorth(const unsigned char* input, size_t length, unsigned char* output,
                                                  size_t size) {
    z_stream stream{};
    stream.next_in = const_cast<unsigned char*>(input);
    stream.avail_in = static_cast<uInt>(length);
    stream.next_out = output;
    stream.avail_out = static_cast<uInt>(size);
    // 31 is 15 plus 16: the largest window, with a gzip header required, so zlib-wrapped or raw
    // deflate data is rejected.
    const int opened = inflateInit2(&stream, 31);
    if (opened != Z_OK) return opened;
    // Z_FINISH expects the whole input and enough output room in this one call. Success is
    // Z_STREAM_END, not Z_OK, and too small an output gives Z_BUF_ERROR. The number of bytes
    // written is not returned.
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result;
}

}  // namespace ad
