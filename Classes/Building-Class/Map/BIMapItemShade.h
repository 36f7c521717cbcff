#pragma once
// The cover of a room whose resource pack is not installed (kind 6), with its download button
// ("IG_Network_Available"). The map screen shows or hides it.
#include "Building-Class/Map/BIMapItem.h"
#include "engine/base/Create.h"

namespace building {

class MapItemShade : public MapItem {
public:
    ENGINE_CREATE_FUNC(MapItemShade)

    static constexpr const char* kUpdateBtnLayout = "IG_Network_Available";

    std::string getPreloadImg() override;
    void initUI() override;
    void showInitUI() override;
    QCoreLayer* getUpdateBtn() override;

protected:
    MapItemShade() = default;
};

}  // namespace building
