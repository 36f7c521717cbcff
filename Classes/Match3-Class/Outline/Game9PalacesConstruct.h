#pragma once
// Draws the outline of a region of board cells from the pieces of a Game9PalacesFactory. The
// query tells which cells belong to the region; every region cell puts pieces on its corners by
// the shared corner rules, and each piece is remembered with every cell meeting at its vertex,
// so a cell's pieces fade with the cell and the outline can be rebuilt when the region changes.
//
// Mode false draws diagonal touches as crossings (the board border); mode true closes each cell
// on its own (honey, puzzles, piece groups). Pieces are children of two nodes made in the layer:
// inner pieces under outer ones. Engine thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Outline/GamePalace.h"
#include "Match3-Class/Outline/PalaceRules.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class Game9PalacesFactory;

namespace engine {
class Node;
}

class Game9PalacesConstruct {
public:
    // Whether the cell belongs to the region; asked for cells off the board too.
    using Query = std::function<bool(const engine::Vec2& cell, int group)>;

    static Game9PalacesConstruct* create(const std::string& innerFile, const std::string& outerFile, bool mode);
    static void release(Game9PalacesConstruct* builder) { delete builder; }

    explicit Game9PalacesConstruct(bool mode);
    virtual ~Game9PalacesConstruct();
    Game9PalacesConstruct(const Game9PalacesConstruct&) = delete;
    Game9PalacesConstruct& operator=(const Game9PalacesConstruct&) = delete;

    // Forgets every piece and makes the factory (replacing one made before).
    void init(const std::string& innerFile, const std::string& outerFile);
    // The layer becomes the parent of two new nodes at that z-order: inner pieces, then outer.
    void setLayer(engine::Node* layer, int zOrder);
    void setQuery(Query query) { query_ = std::move(query); }
    void setGroup(int group) { group_ = group; }

    // Every cell, column by column.
    virtual void build();
    void buildAtPos(const engine::Vec2& cell);
    // Forgets all pieces; the sprites stay where they are.
    void reset();
    // Removes every piece and builds again; nothing while a win or lose popup is up.
    void reBuild();
    void hiddenAllPalaces();

    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);
    void palaceInOut(const engine::Vec2& cell, float fadeIn, float fadeOut, float delay);
    // Removes the cell's pieces and rebuilds its eight neighbours.
    void melt(const engine::Vec2& cell);
    // Pieces made from now on flash.
    void setPalaceFlash();

    // Inspection: the live pieces by id, a cell's piece ids, a corner slot's id (0 for none).
    const std::map<int64_t, engine::RefPtr<GamePalace>>& getPalaces() const { return palaces_; }
    const std::vector<int64_t>& getCellPalaces(const engine::Vec2& cell) const;
    int32_t getCornerId(const engine::Vec2& cell, int corner) const;
    bool hasFactory() const { return factory_ != nullptr; }
    engine::Node* getInnerNode() const { return innerNode_.get(); }
    engine::Node* getOuterNode() const { return outerNode_.get(); }

protected:
    // The live pieces of the cell, in the order the cell recorded them.
    std::vector<GamePalace*> livePiecesOf(const engine::Vec2& cell) const;
    // The same pieces handed to fn one by one, for callers that add or remove no piece.
    template <class Fn>
    void forEachLivePiece(const engine::Vec2& cell, Fn&& fn) const {
        const int x = static_cast<int>(cell.x);
        const int y = static_cast<int>(cell.y);
        if (!palace_rules::onBoard(x, y)) return;
        for (int64_t id : cellPalaces_[indexOf(x, y)]) {
            auto it = palaces_.find(id);
            if (it != palaces_.end()) fn(it->second.get());
        }
    }
    bool isLive(int32_t id) const { return id != 0 && palaces_.count(id) != 0; }

    Game9PalacesFactory* factory_ = nullptr;  // owned
    std::map<int64_t, engine::RefPtr<GamePalace>> palaces_;

private:
    static int indexOf(int x, int y) { return y * 9 + x; }
    GamePalace* makePiece(int x, int y, int corner, int piece);
    void record(int x, int y, int corner, GamePalace* piece);
    void updateFlash(float dt);

    std::array<std::vector<int64_t>, 90> cellPalaces_{};
    std::array<std::array<int32_t, 4>, 90> cornerIds_{};
    Query query_;
    engine::RefPtr<engine::Node> innerNode_;
    engine::RefPtr<engine::Node> outerNode_;
    bool mode_;
    bool flash_ = false;
    float flashTotal_ = 0;
    float flashLast_ = 0;
    int group_ = 0;
};
