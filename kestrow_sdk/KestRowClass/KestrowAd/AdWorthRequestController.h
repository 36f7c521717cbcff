#pragma once
// The floor prices of one outside network's units (Smaato), fetched from the eCPM service at a
// level start and written into the eCPM table, where they switch the network's banner units on
// (a price above 0) and off (-999 silences a unit). A request is due when more than 180 s have
// passed since the last one, the country is known, and the level is more than 4 above the level
// of the last request of this process. The prices received are also kept in a floor map, saved
// in the settings store. Engine thread only; the reply comes back on it.
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPoolItem.h"

namespace ad {

class AdWorthRequestController {
public:
    static constexpr const char* kSaveKey = "AdWorthRequestController_SaveKey_AdEcpmMap";
    static constexpr const char* kFloorPath = "/tobranid/getsmaatoecpm.php";
    static constexpr int64_t kRequestGapSeconds = 180;
    static constexpr int kRequestLevelGap = 4;
    static constexpr float kSilenced = -999.0f;

    static AdWorthRequestController* getInstance();
    static void destroyInstance();

    // A level start: requests the floor prices when the rule allows.
    void onLevelStart(int level);
    bool isCanRequest(int level) const;
    void sendRequestForEcpm(const std::string& network);

    // The reply's per-unit prices: silences every unit of the network, then prices those listed.
    void _parseSmaatoFloor(const std::string& network, const json11::Json& floorPrices);
    // The reply's top-level prices, each given to the first pool item of the network in its
    // manager; a price below 0 is left out.
    void setDataFromServer(const std::string& network, float banner, float interstitial, float video);
    void setEcpmDataByID(const std::vector<engine::RefPtr<AdPoolItem>>& items, const std::string& poolName,
                         float price);
    void _setEcpmDataByID(const std::string& adKey, float price);
    void _checkPlatformAdIsExist(const std::string& network);
    void _setAdEcpmMapValue(const std::string& network, const std::string& name, float price);
    void saveAdEcpmMap() const;
    void readAdEcpmMap();

    static std::string base64DecodeOnly(const std::string& text);
    static std::string base64EncodeOnly(const std::string& text);
    // Inflates gzip data in one call; the zlib result code.
    static int gzDecompressAdWorth(const unsigned char* input, size_t length, unsigned char* output, size_t size);

    const std::map<std::string, float>& getAdEcpmMap() const { return floorMap_; }
    int64_t getLastRequestTime() const { return lastRequestTime_; }
    int getLastRequestLevel() const { return lastRequestLevel_; }

private:
    AdWorthRequestController() = default;

    void onReply(const std::string& url, const std::string& network, bool succeeded, long status,
                 const std::string& body);

    int64_t lastRequestTime_ = -kRequestGapSeconds;
    int lastRequestLevel_ = 0;
    std::map<std::string, float> floorMap_;
};

}  // namespace ad
