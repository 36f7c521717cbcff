#pragma once
// Makes the map item of a name of the map description, of the kind its configuration's type says.
#include <string>

#include "Building-Class/Map/BIMapItem.h"

namespace building {

class MapItemFactory {
public:
    // Autoreleased and bound to its placement, configuration and record; null (logged) for a name
    // the map does not hold or an item type outside 1 to 6. Callers skip such names.
    static MapItem* createMapItem(const std::string& itemName);
};

}  // namespace building
