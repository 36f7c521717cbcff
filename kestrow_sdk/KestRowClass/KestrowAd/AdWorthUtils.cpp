/*
 * Finds the country, keeps a table of eCPM values by ad key, and reports each shown ad with its
 * value. _init settles the country first and then loads the table from the settings store or,
 * failing that, from the shipped file. A changed country also requests a fresh table. Geo-IP
 * answers go into the settings store and run _init again, while an eCPM reply is merged into the
 * table and saved. hasDisplayPlacement looks up a shown ad's value and passes it to the worth
 * totals and to analytics.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"

#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace ad {

namespace {

using json11::Json;

std::string setting(const char* key) {
    return engine::DeploymentSettings::getInstance().getText(AdWorthUtils::kSettingsSection, key, "");
}

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

bool accepted(const engine::net::HttpResponse* response) {
    return response && response->isSucceed() && response->getResponseCode() == 200;
}

// A GET of the address; the completion sees the response (null when none came).
void get(const std::string& url, std::function<void(const engine::net::HttpResponse*)> done) {
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(engine::net::HttpRequest::Type::GET);
    request->setResponseCallback(
        [done](engine::net::HttpClient*, const engine::net::HttpResponse* response) { done(response); });
    engine::net::HttpClient::getInstance()->send(request);
}

Json parsed(const std::string& text, bool& ok) {
    std::string error;
    Json json = Json::parse(text, error);
    ok = error.empty();
    return json;
}

// The pieces between every ';', empty ones included.
std::vector<std::string> piecesAtSemicolons(const std::string& text) {
    // "1;US;;x" gives four pieces, the third empty; empty text gives one empty piece.
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(';', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

std::string textOf(const Json& value) { return value.is_string() ? value.string_value() : ""; }

}  // namespace

AdWorthUtils* AdWorthUtils::getInstance() {
    static engine::RefPtr<AdWorthUtils> instance;
    if (!instance) {
        // A failed allocation leaves the holder empty, so the next call tries again.
        auto* created = new (std::nothrow) AdWorthUtils();
        if (!created) return nullptr;
        instance = created;
        created->release();  // the holder keeps the only reference
        created->_init();    // registered first, so what the start reaches finds this object
    }
    return instance.get();
}

// The argument is ignored: _init looks the country up again in the attribution data and the
// settings store, so a new one must be stored before this call.
void AdWorthUtils::refreshOnCountryChanged(const std::string&) { _init(); }

// Clears memory only; the stored geo answers and the saved table remain for a later _init.
void AdWorthUtils::reset() {
    country.clear();
    ecpm_.clear();
}

// --- start: the country, then the table --------------------------------------------------------------

void AdWorthUtils::_init() {
    if (!KestrowAppConfig::getInstance()->isUseAdSdk()) return;
    _readCountry();
    // With no country yet the table is left as it is; a geo-IP answer later runs _init again
    // through onGeoAnswer.
    if (country.empty()) return;
    Json::object members = _readFromServerSaved();
    // The saved table wins, as it holds server prices and those set through setEcpmForAdKey; the
    // shipped one serves only when the saved one is empty or unreadable.
    if (members.empty()) members = _readFromApp();
    _parseJsonObject(members);
}

// Takes the first source that names a country other than the current one: attribution, then the
// stored geo answers in key order. With no country, no attribution and stored answers "", "DE" and
// "FR", the result is "DE". The geo-IP services are asked only when no source differs.
void AdWorthUtils::_readCountry() {
    const std::string attribution = adsource::AdSourceUtils::getInstance()->getCountryCode();
    if (!attribution.empty() && attribution != country) {
        _onCountryReallyChanged(attribution);
        return;
    }
    for (const char* key : kGeoAnswerKeys) {
        const std::string stored = store().getStringForKey(key, "");
        if (!stored.empty() && stored != country) {
            _onCountryReallyChanged(stored);
            return;
        }
    }
    _getCountryFromIp1();
    _getCountryFromIp2();
    _getCountryFromIp3();
}

void AdWorthUtils::_onCountryReallyChanged(const std::string& newCountry) {
    // Set first, because readEcpmFromServer puts this member into its request.
    country = newCountry;
    AdWorthLogSender::getInstance()->onAdWorthCountryGot(country);
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onAdWorthCountryGot(country);
    readEcpmFromServer();
}

Json::object AdWorthUtils::_readFromServerSaved() const {
    bool ok = false;
    const Json saved = parsed(store().getStringForKey(kSavedTableKey, "{}"), ok);
    if (!ok) KestrowTool::AdLog("AdWorthUtils: the saved eCPM table does not parse");
    return ok ? saved.object_items() : Json::object{};
}

Json::object AdWorthUtils::_readFromApp() const {
    bool ok = false;
    const Json shipped = parsed(engine::FileUtils::getInstance().getStringFromFile(kShippedTableFile), ok);
    if (!ok) {
        KestrowTool::AdLog("AdWorthUtils: %s does not parse", kShippedTableFile);
        return {};
    }
    // json11 gives a null value for a missing member and an empty map for its object_items, so a
    // country the file does not list yields an empty table, not an error.
    return shipped["countries"][country].object_items();
}

// Replaces the table instead of adding to it; a value that is not a number becomes 0.
void AdWorthUtils::_parseJsonObject(const Json::object& members) {
    ecpm_.clear();
    for (const auto& [adKey, value] : members) ecpm_[adKey] = static_cast<float>(value.number_value());
}

// --- the geo-IP services -------------------------------------------------------------------------------

void AdWorthUtils::_getCountryFromIp1() {
    // The callback keeps a plain this, which relies on the static holder in getInstance keeping
    // the object alive.
    const std::string host = setting("geoIpHost1");
    if (host.empty()) return;
    get("https://" + host + kGeoIpPaths[0], [this](const engine::net::HttpResponse* response) {
        if (!accepted(response)) return;
        bool ok = false;
        const Json body = parsed(response->getResponseDataString(), ok);
        if (!ok || !body["status"].is_string() || body["status"].string_value() != "success") return;
        // Reading through a missing data member gives json11's shared null value, so this
        // reference is valid even before data is checked.
        const Json& geo = body["data"]["geo"];
        if (!body["data"].is_object() || !geo.is_object() || !geo.object_items().count("country_code")) return;
        onGeoAnswer(1, textOf(geo["country_code"]));
    });
}

void AdWorthUtils::_getCountryFromIp2() {
    const std::string host = setting("geoIpHost2");
    if (host.empty()) return;
    get("https://" + host + kGeoIpPaths[1], [this](const engine::net::HttpResponse* response) {
        if (!accepted(response)) return;
        bool ok = false;
        const Json body = parsed(response->getResponseDataString(), ok);
        // Here country_code sits at the top level, and no status member is checked.
        if (!ok || !body.object_items().count("country_code")) return;
        onGeoAnswer(2, textOf(body["country_code"]));
    });
}

void AdWorthUtils::_getCountryFromIp3() {
    const std::string host = setting("geoIpHost3");
    if (host.empty()) return;
    get("https://" + host + kGeoIpPaths[2], [this](const engine::net::HttpResponse* response) {
        if (!accepted(response)) return;
        const std::vector<std::string> pieces = piecesAtSemicolons(response->getResponseDataString());
        // The reply is plain text that needs at least four pieces, of which the second is the
        // country: "1;US;x;y" gives "US", while "1;US;x" is ignored.
        if (pieces.size() > 3) onGeoAnswer(3, pieces[1]);
    });
}

// kind runs from 1 to 3 and picks the store key at kind - 1. The answer is stored before the
// refresh because _readCountry reads it from there. With no country, no attribution and the first
// key empty, kind 2 with "DE" makes "DE" the country.
void AdWorthUtils::onGeoAnswer(int kind, const std::string& answer) {
    store().setStringForKey(kGeoAnswerKeys[kind - 1], answer);
    if (answer != country) refreshOnCountryChanged(answer);
}

// --- the eCPM service ----------------------------------------------------------------------------------

void AdWorthUtils::readEcpmFromServer() {
    if (country.empty()) return;
    const std::string host = setting("ecpmHost");
    if (host.empty()) {
        KestrowTool::AdLog("AdWorthUtils: no eCPM service host; the table is not requested");
        return;
    }
    const std::string url = "http://" + host + kEcpmPath + "?packagename=" +
                            UrlEncodeHelper::url_encode(KestrowPlatform::getInstance()->getPackageName()) +
                            "&country=" + UrlEncodeHelper::url_encode(country);
    get(url, [this](const engine::net::HttpResponse* response) { onEcpmReply(response); });
}

// Flattens the reply's groups and lays them over the current table. A reply with a at 1.5 over a
// table with a at 0.5 and b at 0.25 gives a at 1.5 and b at 0.25. If two groups list the same key,
// the group whose name sorts last wins, as the object is an ordered map.
void AdWorthUtils::onEcpmReply(const engine::net::HttpResponse* response) {
    if (!accepted(response)) return;
    bool ok = false;
    const Json reply = parsed(response->getResponseDataString(), ok);
    if (!ok) return;
    Json::object merged;
    for (const auto& [group, members] : reply.object_items()) {
        if (!members.is_object()) continue;
        for (const auto& [adKey, value] : members.object_items()) merged[adKey] = value.number_value();
    }
    // emplace does not overwrite, so the server's price stands and only keys missing from the
    // reply are carried over.
    for (const auto& [adKey, ecpm] : ecpm_) merged.emplace(adKey, static_cast<double>(ecpm));
    if (merged.empty()) return;
    store().setStringForKey(kSavedTableKey, Json(merged).dump());
    _parseJsonObject(merged);
}

// --- lookups -------------------------------------------------------------------------------------------

float AdWorthUtils::tableValue(const std::string& adKey) const {
    auto found = ecpm_.find(adKey);
    return found == ecpm_.end() ? 0.0f : found->second;
}

// Looks in up to three places: a bidder's key uses the price of its reference key; other keys use
// their own entry or, failing that, the part after the first underscore, so "smaato_12_3" falls
// back to "12_3". A key found nowhere gives 0.
float AdWorthUtils::getEcpmForAdKey(const std::string& adKey) const {
    if (AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey)) {
        return tableValue(bidder->getPriceReferenceAdKey());
    }
    // Uses count because tableValue gives 0 for a missing key too; a stored 0 must not fall
    // through to the shortened key.
    if (ecpm_.count(adKey)) return tableValue(adKey);
    const auto underscore = adKey.find('_');
    if (underscore == std::string::npos) return 0.0f;
    return tableValue(adKey.substr(underscore + 1));
}

void AdWorthUtils::setEcpmForAdKey(const std::string& adKey, float ecpm) {
    ecpm_[adKey] = ecpm;
    // Writes the whole table on each call, so setting many keys in a loop serializes it that many
    // times.
    saveTable();
}

void AdWorthUtils::saveTable() const {
    Json::object members;
    for (const auto& [adKey, ecpm] : ecpm_) members[adKey] = static_cast<double>(ecpm);
    store().setStringForKey(kSavedTableKey, Json(members).dump());
}

std::string AdWorthUtils::getAdKeyPriceLessThanBidder(const std::string& adKey) const {
    AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey);
    if (!bidder) return adKey;
    std::vector<engine::RefPtr<AdPoolItem>> candidates;
    const int type = bidder->getAdapter() ? bidder->getAdapter()->getAdType() : AdType_Unknown;
    AdUtils* ads = AdUtils::shared();
    if (type == AdType_Interstitial_Facebook_Bid || type == AdType_Interstitial_Criteo_Bid) {
        candidates = ads->interstitial->getAllPoolMap();
    } else if (type == AdType_Video_Facebook_Bid) {
        candidates = ads->video->getAllPoolMap();
    } else if (type == AdType_Banner_Facebook_Bid) {
        candidates = ads->banner->getAllPoolMap();
    }
    std::string closest = adKey;
    float bestDifference = std::numeric_limits<float>::max();
    for (const auto& item : candidates) {
        const std::string& key = item->getAdKey();
        auto found = ecpm_.find(key);
        const auto underscore = key.find('_');
        if (found == ecpm_.end() && underscore != std::string::npos) found = ecpm_.find(key.substr(underscore + 1));
        // Items without a price are skipped. getEcpmForAdKey would report 0 for them, and they
        // would then count as cheaper than the bid.
        if (found == ecpm_.end()) continue;
        const float difference = bidder->getBidPrice() - found->second;
        // Both comparisons are strict: a price equal to the bid does not qualify, and of two
        // equally close items the first stays.
        if (difference > 0.0f && difference < bestDifference) {
            closest = key;
            bestDifference = difference;
        }
    }
    return closest;
}

// Tries the configured show type first and the bidder's adapter type second; an empty name moves
// on to the next step, and "Unknown" is the last resort. Interstitials and videos take the page
// their manager reports as showing now, so the result depends on when this is called.
std::string AdWorthUtils::getAdShowTimingString(const std::string& adKey) const {
    auto timingOf = [](int showType) -> std::string {
        if (showType == AdShowType_Banner) return "banner";
        if (showType == AdShowType_Interstitial) return AdUtils::shared()->interstitial->getCurrentShowingPageName();
        if (showType == AdShowType_Video) return AdUtils::shared()->video->getCurrentShowingPageName();
        return "";
    };
    const int configured = AdWorthStatistic::getInstance()->adInterstitialAdWorthType(adKey, false);
    std::string timing = timingOf(configured);
    if (!timing.empty()) return timing;
    AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey);
    if (!bidder || !bidder->getAdapter()) return "Unknown";
    timing = timingOf(getAdShowTypeByAdType(static_cast<AdType>(bidder->getAdapter()->getAdType())));
    return timing.empty() ? "Unknown" : timing;
}

// --- one shown ad --------------------------------------------------------------------------------------

void AdWorthUtils::hasDisplayPlacement(const std::string& adKey, int adType, const std::string& platform) {
    const float ecpm = getEcpmForAdKey(adKey);
    AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(adKey, ecpm);
    const std::string lessKey = getAdKeyPriceLessThanBidder(adKey);
    const std::string timing = getAdShowTimingString(adKey);
    std::string encryptedCpm;
    AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey);
    // For other ads encryptedCpm stays empty: nothing is posted, and analytics receives the empty
    // text.
    if (bidder && bidder->getAdapter() && isAdTypeFacebookAd(static_cast<AdType>(bidder->getAdapter()->getAdType()))) {
        encryptedCpm = bidder->getEncryptedCpm();
        if (!encryptedCpm.empty()) _sendFacebookEncrptedCPMToZelServer(encryptedCpm);
    }
    zelAnalytics::ZelGoogleAnalytics* analytics = zelAnalytics::ZelGoogleAnalytics::getInstance();
    analytics->onAdShow(adKey, ecpm, adType, platform, lessKey, timing, encryptedCpm);
    analytics->setPrice(ecpm);
}

void AdWorthUtils::_sendFacebookEncrptedCPMToZelServer(const std::string& encryptedCpm) {
    const std::string host = setting("adWorthLogHost");
    if (host.empty()) {
        KestrowTool::AdLog("AdWorthUtils: no ad-worth log host; the encrypted price is not sent");
        return;
    }
    const int64_t port =
        engine::DeploymentSettings::getInstance().getInteger(kSettingsSection, "adWorthLogPort", kDefaultAdWorthLogPort, 1, 65535);
    // json11 builds numbers from int or double, so the seconds are cast to a 32-bit integer.
    const std::string body = Json(Json::object{
                                      {"uuid", KestrowFile::getInstance()->getRandomUUID()},
                                      {"cpm", encryptedCpm},
                                      {"local_time", static_cast<int32_t>(engine::Clock::wallSeconds())},
                                      {"pkg", KestrowPlatform::getInstance()->getPackageName()},
                                  })
                                 .dump();
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl("http://" + host + ":" + std::to_string(port) + kAdWorthLogPath);
    request->setRequestType(engine::net::HttpRequest::Type::POST);
    request->setHeaders({"Content-Type: application/json"});
    request->setRequestData(body.data(), body.size());
    // The outcome is ignored, so a report that fails is not sent again from here.
    request->setResponseCallback([](engine::net::HttpClient*, const engine::net::HttpResponse*) {});
    engine::net::HttpClient::getInstance()->send(request);
}

}  // namespace ad
