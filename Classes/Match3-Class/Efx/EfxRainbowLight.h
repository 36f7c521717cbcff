#pragma once
// Effect types 13 to 16: a rainbow swapped with a piece of colour. From the rainbow it fires a
// laser beam at every candy of the partner's colour, one every 0.1 s in row-major order; a beam
// marks its candy with a glow (and, for a bomb, X or stripe partner, first turns a plain candy
// into that special), and once every beam has landed the marked pieces are cleared: all at once
// for a plain partner, one per beat for the specials.
#include <array>
#include <deque>
#include <vector>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Efx/LaserSprite.h"
#include "engine/base/RefPtr.h"

class CensLaser;
class QCoreLayer;

class EfxRainbowLight : public EfxCandyDie {
public:
    EfxRainbowLight() = default;
    ~EfxRainbowLight() override;

    // The first record is the rainbow, the second its partner.
    void start(const s_candy_mes& first, const s_candy_mes& second) override;

    // The cells of the partner's colour that a beam may reach, row by row from the top.
    std::vector<engine::Vec2> findMatchCandy() const;
    bool isCheckedPos(const engine::Vec2& cell);

    static float radianToDegree(float radians) { return radians * 57.29578f; }
    static float angleOfLine(engine::Vec2 from, engine::Vec2 to);

    size_t getPendingBeams() const { return pendingBeams_; }
    const std::deque<engine::Vec2>& getMatchedCells() const { return matched_; }
    size_t getHitPieceCount() const { return hitPieces_.size(); }
    size_t getBeamCount() const { return beams_.size(); }

private:
    void addEfx();
    void step();
    void showLight(const engine::Vec2& cell);
    void doWork(const engine::Vec2& cell);
    // The special a landing beam turns a plain candy into, or the candy itself.
    GameCandy* convertMarked(GameCandy* candy, const engine::Vec2& cell);
    void showMark(GameCandy* piece, const engine::Vec2& cell);
    void checkCountNum();
    void startClearing();
    void clearAllAtOnce();
    void beatOne();
    void clearHitPiece(GameCandy* piece);
    void playCircleOut(bool endsHitting);
    void dropDrivers();

    QCoreLayer* circle_ = nullptr;
    std::deque<engine::Vec2> matched_;
    std::deque<engine::RefPtr<GameCandy>> hitPieces_;
    std::deque<CensLaser*> beams_;
    std::deque<engine::RefPtr<LaserSprite>> drivers_;
    std::deque<QCoreLayer*> hitLayers_;
    std::deque<QCoreLayer*> shineLayers_;
    size_t pendingBeams_ = 0;
    s_candy_mes rainbow_{-1, -1, 0, 0, 0};
    std::array<bool, 90> checked_{};
};
