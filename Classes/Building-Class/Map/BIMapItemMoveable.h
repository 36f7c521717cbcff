#pragma once
// A character or object the tasks move around (kind 5): it stands at the placement of its
// reference item (its own when none) plus its saved offset, and shows the animation it was last
// given once it has moved.
#include "Building-Class/Map/BIMapItemNormal.h"
#include "engine/base/Create.h"

namespace building {

class MapItemMoveable : public MapItemNormal {
public:
    ENGINE_CREATE_FUNC(MapItemMoveable)

    std::string getPreloadImg() override;
    void initUI() override;
    void showInitUI() override;
    void showUIByAnimName(const std::string& name, Callback callback) override;

protected:
    MapItemMoveable() = default;
};

}  // namespace building
