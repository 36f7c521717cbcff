#pragma once
// Which device id the statistics report. The first usable id the Java side delivered is pinned in
// the settings store ("diu_did_21038"), so ids delivered later do not change the answer. A
// 50-character id is never pinned: the platform's shared id is answered instead, asked afresh
// each time. Engine thread only.
#include <string>

#include "engine/base/Ref.h"

class DeviceIdUtils : public engine::Ref {
public:
    static constexpr const char* kPinnedKey = "diu_did_21038";

    // The id to report; empty while the Java side has delivered none.
    static std::string getDeviceId();
};
