#pragma once
// What the special candies share: a view built fresh from the kind's layout file, the resting loop
// ("init") and the hint loop ("tishi") driven by the view's completion callback, the frozen look
// ("init_ice"), the jump ("tiao") and the birth after a merge ("init copy", with the piece climbing
// from z-order 1000 to 1020 over 21 frames before it returns to its own). A special that is hit
// starts its own clearing effect, unless it was spent in a combination.
#include <string>

#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandySpecial : public GameCandy {
public:
    void initUI() override;
    void setIceAni(bool frozen) override;
    void playIdelAni() override;
    void rerollResetAniToInit() override;
    void playBigBombJump() override;
    void playMergeAni() override;

    QCoreLayer* getView() const { return view_; }

protected:
    GameCandySpecial() = default;

    // What a coloured special (the stripes, the bomb, the X) shares with a plain candy: it swaps,
    // falls, has a colour, merges and hits the tile under it.
    void takeColouredTraits();
    // "Candy_Init_<kind>_<colour>.ccbi", the view of a coloured special.
    std::string colouredLayoutFile(int kind) const;

    // The view's layout file and the key of the merge animation's timer.
    virtual std::string layoutFile() const = 0;
    virtual const char* mergeTimerKey() const = 0;

    // The hit came from a large combination whose own effect covers this special: the two-bomb
    // and two-rainbow effects always, a bomb with a row stripe within three columns of its
    // origin, a bomb with a column stripe within three rows.
    bool isQuietHit() const;
    // Makes and starts the special's own effect at its cell; the quiet rule hides it and its
    // nudges. Returns the started effect, or null.
    class EfxCandyDie* startOwnEffect(EFX_TYPE type);

private:
    QCoreLayer* view_ = nullptr;
};
