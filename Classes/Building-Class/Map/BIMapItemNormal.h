#pragma once
// A buildable item (kind 2): its initial look, then one look per build step, then the style the
// player chose. A style with a "delayDel" keeps the old visual on screen through its change-over.
#include "Building-Class/Map/BIMapItem.h"
#include "engine/base/Create.h"

namespace building {

class MapItemNormal : public MapItem {
public:
    ENGINE_CREATE_FUNC(MapItemNormal)

    std::string getPreloadImg() override;
    void initUI() override;
    void showInitUI() override;
    void showBuildUI(int32_t step, ItemUIState state, Callback callback) override;
    void showStyleUI(int32_t index, ItemUIState state, Callback callback) override;

    ItemUI* getPendingOldUi() const { return pendingOldUi_; }

protected:
    MapItemNormal() = default;

    // The previous visual kept on screen while a style change plays.
    ItemUI* pendingOldUi_ = nullptr;
};

}  // namespace building
