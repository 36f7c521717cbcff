#pragma once
// The curtains of the level, each a column of curtain cells from its top downwards, found at
// level start column by column. Engine thread only.
#include <vector>

#include "engine/base/RefPtr.h"

class TileObjCurtain;

class CtlTileObjCurtain {
public:
    static CtlTileObjCurtain* getInstance();

    // Level start, after the tiles exist: builds the curtain list.
    void init();
    // Level exit: nothing; the next init builds the list again.
    void exit() {}
    // Hides the pieces under the curtains.
    void hideCandy();
    // The top cell of the curtain, null for no such curtain.
    TileObjCurtain* getTopCurtain(int curtain) const;
    // Rolls the curtain up by one cell.
    void beatCurtain(int curtain);

    const std::vector<std::vector<engine::RefPtr<TileObjCurtain>>>& getCurtains() const { return curtains_; }

private:
    CtlTileObjCurtain() = default;

    // Cells are held so the list never points at a freed object.
    std::vector<std::vector<engine::RefPtr<TileObjCurtain>>> curtains_;
};
