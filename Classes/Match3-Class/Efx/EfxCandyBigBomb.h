#pragma once
// Effect type 12: two bombs swapped together. After the swap animation four bomb blasts go off
// 1/6 s apart, centred on the cells above, left of, right of and below the first bomb; each hits
// the diamond of radius 2 around its centre, so together they clear the diamond of radius 3
// around the first bomb, the middle cells several times. A jump wave runs through the pieces
// beyond.
#include <array>
#include <vector>

#include "Match3-Class/Efx/EfxCandyDie.h"

class QCoreLayer;

class EfxCandyBigBomb : public EfxCandyDie {
public:
    EfxCandyBigBomb() = default;

    void start(const s_candy_mes& first, const s_candy_mes& second) override;

    int getStepIndex() const { return stepIndex_; }
    // Offsets from the first bomb's cell: each blast's cells (column by column from the left, top
    // down within a column) and its centre.
    const std::vector<std::vector<engine::Vec2>>& getRings() const { return rings_; }
    const std::vector<engine::Vec2>& getRingCentres() const { return ringCentres_; }

private:
    void addEfx(const s_candy_mes& first, const s_candy_mes& second);
    void buildRings();
    void step();
    void subBlast(const engine::Vec2& centre);
    void waveEfx();

    QCoreLayer* blast_ = nullptr;
    QCoreLayer* swap_ = nullptr;
    int stepIndex_ = 0;
    std::vector<std::vector<engine::Vec2>> rings_;
    std::vector<engine::Vec2> ringCentres_;
    s_candy_mes first_{-1, -1, 0, 0, 0};
    s_candy_mes second_{-1, -1, 0, 0, 0};
};
