#pragma once
// A playable item (kind 4): the player chooses variants before it is built. The variant bits
// chosen before and after the last choice name the animation group shown ("last_cur"); with
// the template "R1W1" choosing variant 0 ends the variant phase.
#include "Building-Class/Map/BIMapItemNormal.h"
#include "engine/base/Create.h"

namespace building {

class MapItemPlayable : public MapItemNormal {
public:
    ENGINE_CREATE_FUNC(MapItemPlayable)

    std::string getPreloadImg() override;
    void initUI() override;
    void showInitUI() override;
    void showPreBuildUI() override;
    void showPlayableUI(int32_t bit, ItemUIState state, Callback callback) override;

    // lastPlayableNum and curPlayableNum joined by "_".
    std::string getAnimGpName() const;
    void showPlayableUIByGpName(const std::string& group, ItemUIState state, Callback callback);

protected:
    MapItemPlayable() = default;
};

}  // namespace building
