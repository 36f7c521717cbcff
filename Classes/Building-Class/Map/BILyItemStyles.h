#pragma once
// The item style picker, from the layout "lyItemStyles": three cells ("select1".."select3") for
// styles 0 to 2 of an item, each choice previewed on the item's whole group; "btnOk" plays the
// chosen style on the group one item per gap time, "btnNo" puts every item back as it was.
// The very first restyle (no repaired item yet) shows the arrows "jiantou1".."jiantou3",
// hides "btnNo" and lifts "btnOk" by 50 points. Each choice and the outcome go to the task
// analytics. Engine thread only.
#include <array>
#include <cstdint>

#include "Building-Class/Map/BILyItemPicker.h"
#include "engine/layout/LayerLoader.h"

namespace building {

class IG_ItemStyles;
class QCoreBtn;

class LyItemStyles : public LyItemPicker {
public:
    static constexpr const char* kLayout = "lyItemStyles";
    static constexpr float kOkLift = 50;

    static LyItemStyles* create();
    // The picker read from "lyItemStyles", unparented; null when the layout cannot be read.
    static LyItemStyles* Layer();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setItemName(const std::string& itemName) override;
    // Chooses the style: the cells, the task end type, and the preview on the group.
    void setSelectStyle(int32_t styleIdx);
    void confirmItemsStyle();
    void cancelItemsStyle();

    int32_t getStartStyle() const { return startStyle_; }
    int32_t getCurStyle() const { return curStyle_; }
    IG_ItemStyles* getCell(int32_t styleIdx) const;

protected:
    LyItemStyles() = default;

private:
    void onBtnNo();
    void onBtnOk();

    int32_t startStyle_ = 0;
    int32_t curStyle_ = 0;
    QCoreBtn* btnCancle_ = nullptr;
    QCoreBtn* btnNo_ = nullptr;
    QCoreBtn* btnOk_ = nullptr;
    std::array<QCoreLayer*, 3> arrows_{};
    std::array<IG_ItemStyles*, 3> cells_{};
};

// Creates a LyItemStyles for the layout class name "LyItemStyles".
class LyItemStylesLoader : public engine::LayerLoader {
public:
    static LyItemStylesLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
