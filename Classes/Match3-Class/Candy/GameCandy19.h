#pragma once
// A linked chain piece (kind 19): a blocker of one or more layers and one of two skins (bit 0 of
// the level's data word, the layers above it) that never moves, falls or matches. Same-skin
// neighbours are drawn joined by links, one per pair, owned by the left or upper piece; when one
// loses its last layer, its same-skin neighbours are destroyed outright 1/15 s later, whatever
// their layers, and so on along the chain.
#include <vector>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/ZelDir.h"

class QCoreSpine;

class GameCandy19 : public GameCandy {
public:
    GameCandy19();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;

    // Adds the link toward the neighbour on the right (4) or below (2).
    void initLianUI(ZEL_DIR dir);
    // The destruction of a same-skin neighbour reaches this piece: all its layers go.
    void beatBySameCady();
    int32_t getSkinNum() const { return skin_; }
    void showDeadEfxByData(int32_t layers);

    QCoreSpine* getSkeleton() const { return skeleton_; }
    const std::vector<QCoreSpine*>& getLinks() const { return links_; }

private:
    // The same-skin chain piece in the cell, or null.
    GameCandy19* sameSkinAt(const engine::Vec2& cell) const;
    void addParticle(engine::Node* parent, const std::string& name);

    QCoreSpine* skeleton_ = nullptr;
    Recorded<int32_t> skin_{recordStamp_, 0};
    bool chained_ = false;
    int32_t layersAtLastHit_ = 0;
    std::vector<QCoreSpine*> links_;  // children of the piece
};
