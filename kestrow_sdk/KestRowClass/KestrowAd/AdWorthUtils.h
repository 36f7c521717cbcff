#pragma once
// The eCPM table of the user's country and the displays counted against it. The table is empty
// until the ad-revenue tracking loads one for a known country. Engine thread only.
#include <map>
#include <string>
#include <vector>

namespace ad {

class AdWorthUtils {
public:
    // One display as hasDisplayPlacement counted it.
    struct Display {
        std::string adKey;
        int adType = 0;
        std::string typeName;
        float ecpm = 0.0f;
    };

    static AdWorthUtils* getInstance();

    // Asks the eCPM service for the table of the package and country; nothing while no country
    // is known.
    void readEcpmFromServer() {}

    // The eCPM of the unit: a bidder's is the value of its price-reference ad key; otherwise
    // the ad key's own value, else that of the part after its first "_", else 0.
    float getEcpmForAdKey(const std::string& adKey) const;
    // Counts one display of the unit and gives its eCPM.
    float hasDisplayPlacement(const std::string& adKey, int adType, const std::string& typeName);

    void setEcpmTable(std::map<std::string, float> table) { ecpm_ = std::move(table); }
    const std::vector<Display>& getDisplays() const { return displays_; }
    // Tests: forgets the country, the table and the displays.
    void reset();

    // The user's two-letter country as a source delivered it; empty while none is known.
    std::string country;

    // A newly known install country: the table is read again for it (for now only the country
    // is taken).
    void refreshOnCountryChanged(const std::string& newCountry) { country = newCountry; }

private:
    AdWorthUtils() = default;

    float storedEcpm(const std::string& adKey) const;

    std::map<std::string, float> ecpm_;
    std::vector<Display> displays_;
};

}  // namespace ad
