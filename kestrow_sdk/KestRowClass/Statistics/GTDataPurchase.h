#pragma once
// A purchase record of the per-user statistics: one payment with the auto indexes of the prop
// records it granted, numbered on a counter of its own. Made and turned into JSON at once.
// Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTRecordFields.h"

namespace gtuser2 {

class GTDataPurchase : public engine::Ref {
public:
    static constexpr const char* kAutoIndexKey = "user_data_gt_autIndex_purchase_202";

    static GTDataPurchase* create(int32_t pltid, int32_t pid, float pm, const std::vector<int32_t>& gais, int32_t ci1,
                                  int32_t ci2, int32_t lsl, int32_t dayIndex, int32_t totalPlaySeconds,
                                  int32_t firstLoginTime);
    static GTDataPurchase* create(const std::string& jsonText);
    bool init(int32_t pltid, int32_t pid, float pm, const std::vector<int32_t>& gais, int32_t ci1, int32_t ci2,
              int32_t lsl, int32_t dayIndex, int32_t totalPlaySeconds, int32_t firstLoginTime);
    bool init(const std::string& jsonText);
    json11::Json toJson() const;
    static int32_t _newAutoIndex();

    GTRecordFields fields;
    float pm = 0.0f;

private:
    GTDataPurchase() = default;
};

}  // namespace gtuser2
