#pragma once
// The plain candy (kind 1): coloured, matched, swapped and cleared. Its view is a pooled layout
// layer that loops "init" at rest and "tishi" while hinted. Cleared, it breaks with colour layers
// and particles, or flies into the cell where a new special forms.
#include <string>

#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandyNormal : public GameCandy {
public:
    static constexpr int32_t kScore = 50;

    GameCandyNormal();

    void initUI() override;
    void playIdelAni() override;
    void rerollResetAniToInit() override;
    void playBigBombJump() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;
    void showMoveEfx() override;

    // Plays one of the three move lights, at random.
    void playMoveLight();
    // True while the candy is not showing its hint, the only time the move light may play.
    bool checkMoveLight() const { return idelStopped_; }

    QCoreLayer* getView() const { return view_; }

private:
    std::string colorName() const;
    // The break layers of a death, on the level scene's lower effect layers.
    void showBreakLayers(bool pooledOnly);
    void showBreakParticles();

    QCoreLayer* view_ = nullptr;
};
