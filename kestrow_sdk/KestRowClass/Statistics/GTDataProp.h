#pragma once
// A prop record of the per-user statistics: a change of the player's number of one prop, sent to
// the statistics service in a list of its own kind with a running number (its auto index) unique
// on the install. Made and turned into JSON at once. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTRecordFields.h"

namespace gtuser2 {

class GTDataProp : public engine::Ref {
public:
    static constexpr const char* kAutoIndexKey = "user_data_gt_autIndex_prop_202";

    // Autoreleased; null when init fails.
    static GTDataProp* create(int32_t pltid, int32_t pid, int32_t pc, const std::vector<int32_t>& gais, int32_t ci1,
                              int32_t ci2, int32_t lsl, int32_t dayIndex, int32_t totalPlaySeconds,
                              int32_t firstLoginTime);
    static GTDataProp* create(const std::string& jsonText);
    bool init(int32_t pltid, int32_t pid, int32_t pc, const std::vector<int32_t>& gais, int32_t ci1, int32_t ci2,
              int32_t lsl, int32_t dayIndex, int32_t totalPlaySeconds, int32_t firstLoginTime);
    // Reads a record back; false when the text does not parse. Takes no auto index.
    bool init(const std::string& jsonText);
    json11::Json toJson() const;
    // The next running number of prop records, stored at once.
    static int32_t _newAutoIndex();

    GTRecordFields fields;
    int32_t pc = 0;

private:
    GTDataProp() = default;
};

}  // namespace gtuser2
