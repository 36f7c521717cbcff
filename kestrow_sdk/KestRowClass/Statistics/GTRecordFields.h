#pragma once
// The members that prop and purchase records share, and how they are made, written and read
// back. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "json/Json.h"

namespace gtuser2 {

// The members both kinds of record carry.
struct GTRecordFields {
    int32_t pltid = 0;
    int32_t pid = 0;
    int32_t ci1 = 0;
    int32_t ci2 = 0;
    int32_t flt = 0;  // first login time of the per-user record
    int32_t lsl = 0;
    int32_t cml = 0;  // highest level when made
    int32_t cdi = 0;  // day index
    int32_t ptm = 0;  // play minutes
    int32_t lth = 0;  // time-zone hour
    int32_t pt = 0;   // Unix seconds when made
    int32_t ai = 0;   // auto index
    std::vector<int32_t> gais;

    // Stores the given values, then reads the facts of now and takes the kind's next auto index.
    void make(int32_t pltidValue, int32_t pidValue, const std::vector<int32_t>& grouped, int32_t ci1Value,
              int32_t ci2Value, int32_t lslValue, int32_t dayIndex, int32_t totalPlaySeconds, int32_t firstLoginTime,
              const char* autoIndexKey);
    void write(json11::Json::object& object) const;
    void read(const json11::Json& object);

    // The next running number under the key, stored at once (the first is 1).
    static int32_t newAutoIndex(const char* key);
    // False when the text does not parse.
    static bool parse(const std::string& text, json11::Json& out);
    // The made record autoreleased, or null (and released) when its init failed.
    template <typename T>
    static T* autoreleased(T* made, bool ok) {
        if (!ok) {
            made->release();
            return nullptr;
        }
        made->autorelease();
        return made;
    }
};

}  // namespace gtuser2
