#pragma once
// The sealed chest (kind 25): stays in its cell, cannot be swapped, does not fall and does not
// match. It has one or more layers and may carry a seal (bit 0 of the level's data word, the
// layers above it). Each hit takes a layer with a burst of particles; the hit on the last clears
// it. A sealed chest counts toward its goal when cleared; one without seal breaks open instead.
// A sealed chest on its last layer is listed with CtlCandy25, which makes it wobble now and then.
#include <string>

#include "Match3-Class/Candy/GameCandy.h"

class QCoreSpine;

class GameCandy25 : public GameCandy {
public:
    GameCandy25();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;
    void onExit() override;

    bool hasSeal() const { return seal_; }
    void setCtlDel(bool offList) { offList_ = offList; }
    bool isCtlDel() const { return offList_; }
    // The wobble that draws the eye to a sealed chest on its last layer.
    void playCandy25LoopAni();

    QCoreSpine* getSkeleton() const { return skeleton_; }

private:
    void play(const std::string& animation, bool loop);
    void clear();
    void addParticle(engine::Node* parent, const std::string& name);

    Recorded<bool> seal_{recordStamp_, false};
    std::string sealWord_ = "wu";
    QCoreSpine* skeleton_ = nullptr;
    bool offList_ = true;
};
