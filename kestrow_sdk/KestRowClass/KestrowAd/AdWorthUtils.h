#pragma once
// The eCPM table of the user's country, and what that country is. The country comes from install
// attribution, else from the last answers of three public geo-IP services kept in the settings
// store; while none is known the table stays as it is (empty at first) and nothing is requested.
// The table is the one last received from the eCPM service and saved, else the shipped
// "ad_worth.json"; a new country asks the service again. Every shown ad passes through
// hasDisplayPlacement, which prices it, reports it to analytics and forwards a bidding network's
// encrypted price to the ad-worth log.
//
// Hosts are settings ([adRevenue]): the eCPM service (plain HTTP), the three geo-IP services
// (HTTPS) and the ad-worth log with its port; an empty host sends nothing. Country and package
// name go into the URLs percent-encoded. Engine thread only; replies come back on it.
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "json/Json.h"

namespace engine::net {
class HttpResponse;
}

namespace ad {

class AdWorthUtils : public engine::Ref {
public:
    static constexpr const char* kGeoAnswerKeys[3] = {"awu_2oi2_ci1", "awu_2oi2_ci2", "awu_2oi2_ci3"};
    static constexpr const char* kSavedTableKey = "awu_2oi2_sc2";
    static constexpr const char* kShippedTableFile = "ad_worth.json";
    static constexpr const char* kSettingsSection = "adRevenue";
    static constexpr const char* kEcpmPath = "/tobranid/getecpm.php";
    static constexpr const char* kGeoIpPaths[3] = {"/geo.json", "/json/", "/self"};
    static constexpr const char* kAdWorthLogPath = "/favr.log";
    static constexpr int kDefaultAdWorthLogPort = 8981;

    // Created on first use; the start (country rule and table) runs once it is registered.
    static AdWorthUtils* getInstance();

    // Runs the start again: the country rule, then the table of a known country. The text is not
    // used (the rule reads attribution itself).
    void refreshOnCountryChanged(const std::string& newCountry);
    // Asks the eCPM service for the table of the package and country; nothing while no country
    // is known.
    void readEcpmFromServer();

    // A bidder's key: the value of the ad key its last won auction matched, else 0. Any other key:
    // its own value, else that of the part after its first "_", else 0.
    float getEcpmForAdKey(const std::string& adKey) const;
    // Sets one value and saves the whole table.
    void setEcpmForAdKey(const std::string& adKey, float ecpm);
    // For a bidder's key, the pool key of its show type priced closest below its bid (the key
    // itself when none is); any other key is its own answer.
    std::string getAdKeyPriceLessThanBidder(const std::string& adKey) const;
    // "banner", the current interstitial or video page, or "Unknown".
    std::string getAdShowTimingString(const std::string& adKey) const;
    // One shown ad: priced, reported to analytics, and its encrypted price forwarded.
    void hasDisplayPlacement(const std::string& adKey, int adType, const std::string& platform);

    const std::map<std::string, float>& getEcpmTable() const { return ecpm_; }
    // Tests: replaces the table, saving nothing.
    void setEcpmTable(std::map<std::string, float> table) { ecpm_ = std::move(table); }
    // Tests: forgets the country and the table (nothing stored changes).
    void reset();

    // The user's two-letter country as a source delivered it; empty while none is known.
    std::string country;

private:
    AdWorthUtils() = default;

    void _init();
    void _readCountry();
    void _getCountryFromIp1();
    void _getCountryFromIp2();
    void _getCountryFromIp3();
    void _onCountryReallyChanged(const std::string& newCountry);
    json11::Json::object _readFromServerSaved() const;
    json11::Json::object _readFromApp() const;
    void _parseJsonObject(const json11::Json::object& members);
    void _sendFacebookEncrptedCPMToZelServer(const std::string& encryptedCpm);

    // Stores a geo-IP answer of kind 1 to 3 and refreshes when it differs from the country.
    void onGeoAnswer(int kind, const std::string& answer);
    void onEcpmReply(const engine::net::HttpResponse* response);
    void saveTable() const;
    float tableValue(const std::string& adKey) const;

    std::map<std::string, float> ecpm_;
};

}  // namespace ad
