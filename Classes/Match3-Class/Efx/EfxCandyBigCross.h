#pragma once
// What the two big crosses share (EfxCandyBigCrossHor, a bomb swapped with a horizontal stripe,
// and EfxCandyBigCrossVer, with a vertical one): the stripe's sweep three lines wide. From 0.2 s
// the band widens outwards one line per step, hitting the three cells of each new line with the
// centre as hit position, so the stripes and bombs near the centre can tell whether to show their
// own effects. The band animation takes the stripe's colour.
#include <string>

#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/UI/LyGameDefine.h"

class QCoreLayer;

class EfxCandyBigCross : public EfxCandyDie {
public:
    // What differs between the two forms.
    struct Axis {
        engine::Vec2 along;      // the direction in which the band widens
        engine::Vec2 across;     // from the band's middle line to its side lines
        engine::Vec2 pushLow;    // nudge of the piece two cells before the band's first line
        engine::Vec2 pushHigh;   // ... and two cells past its last line
        CANDY_TYPE stripeKind;   // the stripe that gives the band its colour
        const char* bandPrefix;  // + colour + ".ccbi"
        SHAKE_TYPE shake;
        const char* blastKey;
        const char* stepStartKey;
        const char* particleKey;  // + member number
    };

    void start(const s_candy_mes& first, const s_candy_mes& second) override;

    int getDistance() const { return distance_; }
    int getBandColor() const { return bandColor_; }

protected:
    explicit EfxCandyBigCross(const Axis& axis) : axis_(axis) {}

private:
    void blast();
    void step();
    // Spreads honey to the line's three cells from the neighbours nearer the centre, hits them and
    // nudges the pieces beyond the band's sides.
    void hitLine(const engine::Vec2& middle, const engine::Vec2& towardCentre);
    void nudge(const engine::Vec2& cell, const engine::Vec2& offset);

    const Axis& axis_;
    QCoreLayer* band_ = nullptr;
    QCoreLayer* swap_ = nullptr;
    int distance_ = 1;
    int bandColor_ = 0;
    s_candy_mes first_{-1, -1, 0, 0, 0};
    s_candy_mes second_{-1, -1, 0, 0, 0};
};
