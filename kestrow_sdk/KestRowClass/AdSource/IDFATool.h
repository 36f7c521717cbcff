#pragma once
// The advertising id, as the attribution stored it. Engine thread only.
#include <string>

class IDFATool {
public:
    static constexpr const char* kIdKey = "adsource_idfa_real";

    static IDFATool* getInstance();

    // The stored advertising id; empty while none is known.
    std::string getIDFAForUnity() const;

private:
    IDFATool() = default;
};
