#pragma once
// A decoration (kind 1): its initial look, nothing more.
#include "Building-Class/Map/BIMapItem.h"
#include "engine/base/Create.h"

namespace building {

class MapItemDecoration : public MapItem {
public:
    ENGINE_CREATE_FUNC(MapItemDecoration)

    std::string getPreloadImg() override;
    void initUI() override;
    void showInitUI() override;

protected:
    MapItemDecoration() = default;
};

}  // namespace building
