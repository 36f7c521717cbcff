#pragma once
// The stored side of attribution, in the engine's settings store: the last record of each
// source ("asd213_b1_<from type>"), the held record ("asd213_z1"), the answered flags
// ("asd213_c1_<from type>"), the ignore flag ("asd213_a1"), the upload flag ("asd213_d1") and
// the attribution log ("adsource_logs2"). Holds nothing itself. Engine thread only.
#include <string>

#include "kestrow_sdk/KestRowClass/AdSource/AdSource.h"

namespace adsource {

class AdSourceData {
public:
    static constexpr const char* kSourceKey = "asd213_b1";
    static constexpr const char* kMaxPrioritySourceKey = "asd213_z1";
    static constexpr const char* kRequestFinishedKey = "asd213_c1";
    static constexpr const char* kIgnoreS2SKey = "asd213_a1";
    static constexpr const char* kLogSynchedKey = "asd213_d1";
    static constexpr const char* kLogKey = "adsource_logs2";
    // A log of this many characters or more takes no further entry.
    static constexpr size_t kLogLimit = 2000;
    // A named entry longer than this is cut to kEntryCut characters and "_cutted".
    static constexpr size_t kEntryLimit = 500;
    static constexpr size_t kEntryCut = 499;

    static AdSourceData* getInstance();

    void saveAdSource(const AdSource* source);
    // A new autoreleased record; the empty one when nothing (or no JSON) is stored.
    AdSource* getSource(AdSourceFromType fromType);
    void saveMaxPrioritySource(const AdSource* source);
    AdSource* getMaxPrioritySource();

    bool isSourceRequestFinished(AdSourceFromType fromType);
    void setSourceReuestFinished(AdSourceFromType fromType);
    static std::string _key_isSourceReuestFinished(AdSourceFromType fromType);

    bool isIgnoreS2SRequestSent();
    void onIgnoreS2SRequestSent();

    bool isLogSynched();
    void setLogSynched(bool synched);

    std::string getSourceLogString();
    void addAndSaveLog(const std::string& entry);
    void addAndSaveLog(const std::string& name, const std::string& detail);

private:
    AdSourceData() = default;

    static AdSource* readSource(const std::string& key);
    static void writeSource(const std::string& key, const AdSource* source);
};

}  // namespace adsource
