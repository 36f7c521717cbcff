#pragma once
// The two-letter code of a country named in simplified Chinese, as campaign names carry it.
#include <cstddef>
#include <string>

class AdMobCountryTable {
public:
    // The code of the first row whose name equals the text byte for byte; "" when none does.
    static std::string codeForName(const std::string& name);
    static size_t rowCount();
};
