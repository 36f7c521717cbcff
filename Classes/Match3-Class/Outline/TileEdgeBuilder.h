#pragma once
// The board's border: an outline in crossing mode around every cell that has a tile and is not
// a fake tile, built into the board view's edge layer once the tiles exist, with its per-cell
// entry and exit fades. Corner decorations can be added on top (the board does not use them).
#include <vector>

#include "Match3-Class/Outline/Game9PalacesConstruct.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class TileEdgeBuilder : public Game9PalacesConstruct {
public:
    TileEdgeBuilder();
    ~TileEdgeBuilder() override;

    using Game9PalacesConstruct::build;
    void build(engine::Node* layer);
    static bool queryEdge(const engine::Vec2& cell, int group);

    // Fades eased in with rate 0.4; the decorations fade out with either.
    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);
    // A decoration over about a third of the corner pieces.
    void decorateCorner();
    const std::vector<engine::RefPtr<engine::Sprite>>& getDecorations() const { return decorations_; }

private:
    void fadeDecorations(float duration);

    Game9PalacesFactory* decorationFactory_ = nullptr;  // owned, made on first use
    std::vector<engine::RefPtr<engine::Sprite>> decorations_;
};
