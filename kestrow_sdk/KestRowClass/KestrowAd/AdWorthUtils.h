#pragma once
// The eCPM table and the user's country. For now only the country the per-user record reads:
// empty until the ad-revenue tracking finds one. Engine thread only.
#include <string>

namespace ad {

class AdWorthUtils {
public:
    static AdWorthUtils* getInstance();

    // Asks the eCPM service for the table of the package and country; nothing while no country
    // is known.
    void readEcpmFromServer() {}

    // The user's two-letter country as a source delivered it; empty while none is known.
    std::string country;

private:
    AdWorthUtils() = default;
};

}  // namespace ad
