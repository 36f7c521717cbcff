#pragma once
// The worth statistics by ad key. Until the table is built from the "ad" configuration every key
// is unknown (type 999). Engine thread only.
#include <string>

#include "json/Json.h"

namespace ad {

class AdWorthStatistic {
public:
    static AdWorthStatistic* getInstance();

    void initWithAdJson(const json11::Json& adJson) { (void)adJson; }
    // The ad type recorded for the key, 999 for a key not in the table.
    int getAdTypeByAdKey(const std::string& adKey) const;

private:
    AdWorthStatistic() = default;
};

}  // namespace ad
