#pragma once
// One cell of the style picker, from the layout "IG_ItemStyles": the icon of one style of an
// item and a selected or unselected look; a click on an unselected cell chooses its style.
#include <cstdint>
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class Sprite;
}

namespace building {

class LyItemStyles;

class IG_ItemStyles : public QCoreLayer {
public:
    static constexpr const char* kLayout = "IG_ItemStyles";

    static IG_ItemStyles* create();
    // A cell alone, read from "IG_ItemStyles".
    static IG_ItemStyles* Layer();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignLayoutCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

    void setLyItemStyles(LyItemStyles* owner) { owner_ = owner; }
    void setItemStyle(const std::string& itemName, int32_t styleIdx);
    void setSelect(bool selected);
    bool isSelected() const { return selected_; }
    int32_t getStyleIdx() const { return styleIdx_; }
    QCoreBtn* getBtnSelect() const { return btnSelect_; }

protected:
    IG_ItemStyles() = default;

private:
    QCoreBtn* btnSelect_ = nullptr;
    LyItemStyles* owner_ = nullptr;  // the picker holding the cell
    engine::Sprite* icon_ = nullptr;
    std::string itemName_;
    int32_t styleIdx_ = 0;
    bool selected_ = false;
};

// Creates an IG_ItemStyles for the layout class name "IG_ItemStyles".
class IG_ItemStylesLoader : public engine::LayerLoader {
public:
    static IG_ItemStylesLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
