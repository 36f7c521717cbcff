#pragma once
// The playable variant picker, from the layout "lyItemPlayable": two cells ("select1",
// "select2") for the first two variant bits of the item's "displayBitPosArr"; a variant already
// played cannot be chosen. "btnOk" does nothing until a cell is chosen, then plays the chosen
// variant on the item's group one item per gap time; "btnNo" (hidden while no item has been
// repaired) cancels. Engine thread only.
#include <array>
#include <cstdint>

#include "Building-Class/Map/BILyItemPicker.h"
#include "engine/layout/LayerLoader.h"

namespace building {

class IG_ItemPlayable;
class QCoreBtn;

class LyItemPlayable : public LyItemPicker {
public:
    static constexpr const char* kLayout = "lyItemPlayable";

    static LyItemPlayable* create();
    // The picker read from "lyItemPlayable", unparented; null when the layout cannot be read.
    static LyItemPlayable* Layer();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setItemName(const std::string& itemName) override;
    // A cell was chosen.
    void setSelectIdx(int32_t cellIdx, int32_t bit);
    void confirmItemsStyle();
    // Nothing was previewed: every item of the group counts as ended at once.
    void cancelItemsStyle();

    bool isChosen() const { return chosen_; }
    int32_t getChosenBit() const { return chosenBit_; }
    IG_ItemPlayable* getCell(int32_t cellIdx) const;

protected:
    LyItemPlayable() = default;

private:
    void onBtnNo();
    void onBtnOk();

    bool chosen_ = false;
    int32_t chosenCell_ = 0;
    int32_t chosenBit_ = 0;
    QCoreBtn* btnCancle_ = nullptr;
    QCoreBtn* btnNo_ = nullptr;
    QCoreBtn* btnOk_ = nullptr;
    std::array<IG_ItemPlayable*, 2> cells_{};
};

// Creates a LyItemPlayable for the layout class name "LyItemPlayable".
class LyItemPlayableLoader : public engine::LayerLoader {
public:
    static LyItemPlayableLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
