#pragma once
// A floor (kind 3): its look is one sprite tiled "width" by "height" times through the "floor"
// program, turned 45 degrees and shown at half scale. A style change in the process state plays
// one "floor.skel" "appear" per tile, started later along both axes; with a callback the appear
// nodes and the "floor_0.webp" texture go once the animation is over.
#include <vector>

#include "Building-Class/Map/BIMapItem.h"
#include "engine/base/Create.h"

namespace building {

class QCoreSpine;

class MapItemFloor : public MapItem {
public:
    static constexpr const char* kAppearRemoveKey = "IOSPIC_remove";
    static constexpr const char* kAppearKey = "floor_ani";
    static constexpr const char* kAppearTexture = "floor_0.webp";

    ENGINE_CREATE_FUNC(MapItemFloor)
    ~MapItemFloor() override;

    std::string getPreloadImg() override;
    void initUI() override;
    void showInitUI() override;
    void showBuildUI(int32_t step, ItemUIState state, Callback callback) override;
    void showStyleUI(int32_t index, ItemUIState state, Callback callback) override;

    // Makes the floor container with the tiled sprite of the entry; the size of one tile.
    engine::Size createFloorSprite(const std::string& name);
    // One appear skeleton per tile under a node added to the floor container (kept in the list).
    void creatFloorAni(const std::string& name, const engine::Size& tile);
    const s_item_ui_anim* getFloorMat(const std::string& name);
    void removeFloorUiNode();
    void scaleUINode();

    engine::Node* getFloorNode() const { return floorNode_; }
    float getAppearTime() const { return appearTime_; }
    const std::vector<QCoreSpine*>& getAppearNodes() const { return appearNodes_; }

protected:
    MapItemFloor() = default;

private:
    void releaseAppearNodes();

    engine::Node* floorNode_ = nullptr;
    float appearTime_ = 0;
    std::vector<QCoreSpine*> appearNodes_;  // retained
};

}  // namespace building
