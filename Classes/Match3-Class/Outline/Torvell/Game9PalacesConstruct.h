#pragma once
// The outline of a set of board cells, with the same corner rules as the board's outline
// builder, and a render mode: buildInRender draws every piece at once, with the builder's blend
// function and where the position function says, into whatever drawing target is active, then
// forgets them. In node mode the pieces become children of two nodes and can be erased, faded
// or rebuilt cell by cell. Engine thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Outline/Torvell/GamePalace.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

namespace PALACE_TORVELL {

class Game9PalacesFactory;

class Game9PalacesConstruct {
public:
    // Whether the cell belongs to the set; asked for cells off the board too.
    using Query = std::function<bool(const engine::Vec2& cell)>;
    // Where a piece at the corner offset of the cell is drawn in render mode.
    using PositionFunc = std::function<engine::Vec2(const engine::Vec2& cell, const engine::Vec2& offset)>;

    // Never fails; the construct owns its factory.
    static Game9PalacesConstruct* create(const std::string& innerFile, const std::string& outerFile, bool mode);
    static void release(Game9PalacesConstruct* construct) { delete construct; }

    explicit Game9PalacesConstruct(bool mode);
    virtual ~Game9PalacesConstruct();
    Game9PalacesConstruct(const Game9PalacesConstruct&) = delete;
    Game9PalacesConstruct& operator=(const Game9PalacesConstruct&) = delete;

    // Forgets all pieces and makes (and owns) a new factory.
    void init(const std::string& innerFile, const std::string& outerFile);
    // Forgets all pieces and uses the factory, which stays the caller's.
    void init(Game9PalacesFactory* factory);
    // Node mode: two new nodes at that depth in the parent, inner pieces then outer.
    void setLayer(engine::Node* parent, int depth);
    void setBlendFunc(const engine::BlendFunc& blend) { blend_ = blend; }
    void setQuery(Query query) { query_ = std::move(query); }
    void setPositionFunc(PositionFunc func) { positionFunc_ = std::move(func); }

    // Every cell, column by column.
    virtual void build();
    void buildAtPos(const engine::Vec2& cell);
    // The caller has begun drawing into the target; the pieces are drawn and forgotten.
    void buildInRender(engine::RenderTexture* target);
    void reset();
    // Node mode: removes the cell's live pieces.
    void eraseAtPos(const engine::Vec2& cell);
    void clear();
    // Node mode: the cell's live pieces fade out (they stay in their parent) and are forgotten.
    void disappear(const engine::Vec2& cell, float first, float second);
    // Removes the cell's pieces and rebuilds its eight neighbours.
    void melt(const engine::Vec2& cell);

    const std::map<int64_t, engine::RefPtr<GamePalace>>& getPalaces() const { return palaces_; }
    const std::vector<int64_t>& getCellPalaces(const engine::Vec2& cell) const;
    int32_t getCornerId(const engine::Vec2& cell, int corner) const;
    const engine::BlendFunc& getBlendFunc() const { return blend_; }
    bool isRenderMode() const { return renderMode_; }
    engine::Node* getInnerNode() const { return innerNode_.get(); }
    engine::Node* getOuterNode() const { return outerNode_.get(); }

private:
    static int indexOf(int x, int y) { return y * 9 + x; }
    bool isLive(int32_t id) const { return id != 0 && palaces_.count(id) != 0; }
    void dropFactory();
    GamePalace* makePiece(int x, int y, int corner, int kind);
    void record(int x, int y, int corner, GamePalace* piece);
    std::vector<GamePalace*> livePiecesOf(int x, int y) const;

    Game9PalacesFactory* factory_ = nullptr;
    bool ownsFactory_ = false;
    std::array<std::vector<int64_t>, 90> cellPalaces_{};
    std::array<std::array<int32_t, 4>, 90> cornerIds_{};
    std::map<int64_t, engine::RefPtr<GamePalace>> palaces_;
    Query query_;
    engine::RefPtr<engine::Node> innerNode_;
    engine::RefPtr<engine::Node> outerNode_;
    bool mode_;
    engine::BlendFunc blend_ = engine::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    PositionFunc positionFunc_;
    bool renderMode_ = false;
};

}  // namespace PALACE_TORVELL
