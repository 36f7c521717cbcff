/*
 * Finds map items by name and picks the one in a framing group whose build-step callback a caller
 * can wait for.
 */
#include "Building-Class/Task/BIItemStep.h"

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Map/BIMapRecords.h"
#include "Building-Class/Task/BICtlTaskParse.h"

namespace building::ItemStep {

MapItem* mapItem(const std::string& itemName) {
    return GVar::_lyMap == nullptr ? nullptr : GVar::_lyMap->getMapItem(itemName);
}

std::vector<std::string> groupOf(const std::string& itemName) {
    const s_item_link* link = CtlTaskParse::getInstance()->getItemsLink(itemName);
    // An item without a link forms a group of one, so callers can loop over the result either way.
    return link == nullptr ? std::vector<std::string>{itemName} : link->items;
}

bool showsBuildSteps(const MapItem* item) {
    const int32_t type = const_cast<MapItem*>(item)->getItemType();
    return type == ITEM_TYPE_NORMAL || type == ITEM_TYPE_PLAYABLE || type == ITEM_TYPE_MOVEABLE || type == ITEM_TYPE_FLOOR;
}

MapItem* lastAnswering(const std::vector<std::string>& group) {
    // Searched from the back: in a, b, c with c not on the map, b is returned if its type fits.
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
        MapItem* item = mapItem(*it);
        if (item != nullptr && showsBuildSteps(item)) return item;
    }
    return nullptr;
}

}  // namespace building::ItemStep
