#pragma once
// The pieces of a snow burst: EfxGameHPiece spreads sideways from its point inside a band of
// plus or minus 30 points in y, EfxGameVPiece up and down inside a band in x. After twelve steps
// the moving speed drops by one per step until it is 0; a piece that leaves its band fades out
// over 0.6 s and is removed at opacity 0.
#include "Match3-Class/Efx/EfxSnowPiece.h"

class EfxGameBurstPiece : public EfxSnowPiece {
public:
    // Where the piece leaves its band.
    void setBand(float low, float high) { low_ = low; high_ = high; }
    void setDirections(int x, int y) { xDir_ = x; yDir_ = y; }
    void setSpeeds(int x, int y) { xSpeed_ = x; ySpeed_ = y; }
    int getXSpeed() const { return xSpeed_; }
    int getYSpeed() const { return ySpeed_; }
    int getStepCount() const { return steps_; }
    void start() { showSnow(); }

protected:
    // `sideways`: the H piece moves in x and is bounded in y; the V piece the other way round.
    explicit EfxGameBurstPiece(bool sideways);
    // Initialises the piece with its size and its tick every 1/random(30, 60) s, autoreleased.
    bool prepare();
    // One step and the band check.
    void tick();

private:
    bool sideways_;
    int xDir_ = 1;
    int yDir_ = 1;
    int xSpeed_ = 0;
    int ySpeed_ = 0;
    float low_ = 0;
    float high_ = 0;
    int steps_ = 0;
};

class EfxGameHPiece : public EfxGameBurstPiece {
public:
    static EfxGameHPiece* create();
    void updateDropH(float) { tick(); }

protected:
    EfxGameHPiece() : EfxGameBurstPiece(true) {}
};

class EfxGameVPiece : public EfxGameBurstPiece {
public:
    static EfxGameVPiece* create();
    void updateDropV(float) { tick(); }

protected:
    EfxGameVPiece() : EfxGameBurstPiece(false) {}
};
