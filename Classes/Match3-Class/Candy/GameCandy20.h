#pragma once
// A turkey block (kind 20): a layered block that stays in its cell. Each hit takes a layer; the
// hit on the last layer clears it. A block may hold the turkey, which, while its block is down to
// one layer, hops after every player move to a neighbouring idle block without a turkey
// (CtlCandy20 drives the hops). Clearing a last-layer block that holds the turkey catches it for
// goal kind 23.
//
// Data word: bits 0 to 2 the layers left, bit 3 the turkey flag.
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/PieceDeathLayout.h"

class QCoreSpine;

// What the block's skeleton shows.
enum CANDY20_ANI {
    CANDY20_ANI_IDLE = 0,
    CANDY20_ANI_LEAVE = 1,   // the turkey leaves this block
    CANDY20_ANI_ARRIVE = 2,  // the turkey arrives and hops on
    CANDY20_ANI_LAND = 3,    // the turkey lands
};

class GameCandy20 : public GameCandy {
public:
    static constexpr int32_t kLayerMask = 0x7;
    static constexpr int32_t kTurkeyBit = 0x8;

    GameCandy20() = default;
    ~GameCandy20() override;

    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    void playTouchAni() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;

    bool getTurkey() const { return turkey_; }
    void setTurkey(bool turkey) { turkey_ = turkey; }
    bool getStepMoving() const { return stepMoving_; }
    void setStepMoveing(bool moving) { stepMoving_ = moving; }
    void playAni(CANDY20_ANI request);

    QCoreSpine* getSpine() const { return spine_; }
    int32_t getLastIdleVariant() const { return lastIdleVariant_; }

private:
    // The idle variant to play next, 1 to 4.
    int32_t nextIdleVariant() const;
    void showHit();

    QCoreSpine* spine_ = nullptr;  // child of the block
    PieceDeathLayout death_{"Candy_Die_20.ccbi"};
    PieceDeathLayout hit_{"Candy_Die_20_1.ccbi"};
    bool turkey_ = false;
    bool stepMoving_ = false;
    int32_t lastIdleVariant_ = 0;
};
