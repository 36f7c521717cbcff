/*
 * Looks up a name's placement and configuration, creates the class matching the configured item
 * type and binds the three together. The item's look is not built here; that is left to initUI.
 */
#include "Building-Class/Map/BIMapItemFactory.h"

#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIMapItemDecoration.h"
#include "Building-Class/Map/BIMapItemFloor.h"
#include "Building-Class/Map/BIMapItemMoveable.h"
#include "Building-Class/Map/BIMapItemNormal.h"
#include "Building-Class/Map/BIMapItemPlayable.h"
#include "Building-Class/Map/BIMapItemShade.h"
#include "engine/base/Log.h"

namespace building {

MapItem* MapItemFactory::createMapItem(const std::string& itemName) {
    const s_map_item_info* info = CtlMapParse::getInstance()->getMapItemInfo(itemName);
    const s_map_item_cfg* cfg = CtlMapParse::getInstance()->getMapItemCfg(itemName);
    // itemInit reads through both pointers, so a name with just one of the two records gives no
    // item.
    if (info == nullptr || cfg == nullptr) return nullptr;
    MapItem* item = nullptr;
    switch (cfg->itemType) {
    case ITEM_TYPE_DECORATION: item = MapItemDecoration::create(); break;
    case ITEM_TYPE_NORMAL: item = MapItemNormal::create(); break;
    case ITEM_TYPE_FLOOR: item = MapItemFloor::create(); break;
    case ITEM_TYPE_PLAYABLE: item = MapItemPlayable::create(); break;
    case ITEM_TYPE_MOVEABLE: item = MapItemMoveable::create(); break;
    case ITEM_TYPE_SHADE: item = MapItemShade::create(); break;
    // A new item type needs its own case above; until then its items come back as null with a
    // warning.
    default:
        engine::Log::format(engine::LogLevel::Warning, "building", "MapItemFactory: %s has item type %d; no item",
                            itemName.c_str(), cfg->itemType);
        return nullptr;
    }
    // Binding comes before the return because initUI and getPreloadImg depend on the configuration
    // and record set here.
    item->itemInit(cfg, info);
    return item;
}

}  // namespace building
