#pragma once
// One cell of the variant picker, from the layout "IG_ItemPlayable": the icon of one variant of
// a playable item, its pointing arrow "jiantou", and a selected, unselected or "wrong" look; a
// variant the item has already played ("wrong") can never be chosen.
#include <cstdint>
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class Sprite;
}

namespace building {

class LyItemPlayable;

class IG_ItemPlayable : public QCoreLayer {
public:
    static constexpr const char* kLayout = "IG_ItemPlayable";

    static IG_ItemPlayable* create();
    // A cell alone, read from "IG_ItemPlayable".
    static IG_ItemPlayable* Layer();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignLayoutCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

    void setLyItemPlayable(LyItemPlayable* owner) { owner_ = owner; }
    void setItemMes(const std::string& itemName, int32_t cellIdx, int32_t bit);
    // Whether the item's played-variant bits hold this cell's bit.
    bool hasPlayed() const;
    // Changes nothing on a played variant.
    void setSelect(bool selected);
    bool isSelected() const { return selected_; }
    int32_t getBit() const { return bit_; }
    QCoreBtn* getBtnSelect() const { return btnSelect_; }
    QCoreLayer* getArrow() const { return arrow_; }

protected:
    IG_ItemPlayable() = default;

private:
    QCoreLayer* arrow_ = nullptr;
    QCoreBtn* btnSelect_ = nullptr;
    LyItemPlayable* owner_ = nullptr;  // the picker holding the cell
    engine::Sprite* icon_ = nullptr;
    std::string itemName_;
    int32_t bit_ = 0;
    int32_t cellIdx_ = 0;
    bool selected_ = false;
};

// Creates an IG_ItemPlayable for the layout class name "IG_ItemPlayable".
class IG_ItemPlayableLoader : public engine::LayerLoader {
public:
    static IG_ItemPlayableLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
