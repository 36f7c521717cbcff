#pragma once
// Effect types 3 and 5 to 8: the X flyer. One flyer leaves the X's cell, curves across the board
// and hits one target the effect chooses for the level: a piece an open goal still needs, else an
// obstacle or a special, else a plain candy. Carrying a stripe or a bomb (types 5 to 7) it starts
// that sweep or blast where it lands. The chosen piece takes a fake hit at once, so later flyers
// pass it over.
#include <memory>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Efx/MissleLaunch.h"
#include "engine/actions/BezierConfig.h"

class QCoreLayer;

class EfxCandyX : public EfxCandyDie {
public:
    EfxCandyX();
    ~EfxCandyX() override;

    void start(const s_candy_mes& first, const s_candy_mes& second) override;
    void start(const engine::Vec2& cell, CANDY_COLOR color) override;

    engine::Vec2 findTarPos();
    engine::Vec2 findPosByWinType(WIN_CANDY kind);
    engine::Vec2 findPosByLevel();
    static engine::BezierConfig getBezierConfig(const engine::Vec2& from, const engine::Vec2& to);

    const engine::Vec2& getTargetCell() const { return target_; }
    const engine::Vec2& getAimPoint() const { return aim_; }
    engine::Node* getFlyingNode() const { return flying_; }

private:
    void playMoveEfx();
    void addEfx(const engine::Vec2& cell, CANDY_COLOR color);
    void land(EFX_TYPE followUp, CANDY_COLOR color);
    // Cells of the level that exist and can be fake-hit, row by row.
    template <class Visit>
    void scan(Visit visit) const;

    QCoreLayer* colourLayer_ = nullptr;
    QCoreLayer* boom_ = nullptr;
    engine::Node* flying_ = nullptr;
    engine::Vec2 target_{-1, -1};
    engine::Vec2 aim_{-1, -1};
    s_candy_mes first_{-1, -1, 0, 0, 0};
    s_candy_mes second_{-1, -1, 0, 0, 0};
    std::unique_ptr<MissleLaunch> missile_;
};
