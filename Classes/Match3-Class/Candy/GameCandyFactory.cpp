/*
 * Turns a kind number into a ready piece: a class is picked, then init, autorelease, draw order
 * and candyInit run in that order. Ice pictures take the same path with the uncounted flag set.
 * The switch in newCandyOfKind and the test in hasClass spell out the same set of kinds
 * separately, so a new kind has to be added to both, and to getZOrder if it should not draw at 30.
 */
#include "Match3-Class/Candy/GameCandyFactory.h"

#include <new>

#include "Match3-Class/Candy/GameCandy12.h"
#include "Match3-Class/Candy/GameCandy13.h"
#include "Match3-Class/Candy/GameCandy15.h"
#include "Match3-Class/Candy/GameCandy16.h"
#include "Match3-Class/Candy/GameCandy17.h"
#include "Match3-Class/Candy/GameCandy18.h"
#include "Match3-Class/Candy/GameCandy19.h"
#include "Match3-Class/Candy/GameCandy20.h"
#include "Match3-Class/Candy/GameCandy23.h"
#include "Match3-Class/Candy/GameCandy24.h"
#include "Match3-Class/Candy/GameCandy25.h"
#include "Match3-Class/Candy/GameCandy26.h"
#include "Match3-Class/Candy/GameCandy27.h"
#include "Match3-Class/Candy/GameCandy28.h"
#include "Match3-Class/Candy/GameCandy30.h"
#include "Match3-Class/Candy/GameCandy8.h"
#include "Match3-Class/Candy/GameCandy9.h"
#include "Match3-Class/Candy/GameCandyBomb.h"
#include "Match3-Class/Candy/GameCandyCoco.h"
#include "Match3-Class/Candy/GameCandyDoughnut.h"
#include "Match3-Class/Candy/GameCandyFilbert.h"
#include "Match3-Class/Candy/GameCandyFire.h"
#include "Match3-Class/Candy/GameCandyHor.h"
#include "Match3-Class/Candy/GameCandyNormal.h"
#include "Match3-Class/Candy/GameCandyRainbow.h"
#include "Match3-Class/Candy/GameCandyVer.h"
#include "Match3-Class/Candy/GameCandyX.h"
#include "engine/base/Log.h"

namespace {

// A failed allocation gives null just as an unknown kind does, because of std::nothrow, so the
// caller needs a single check for both.
GameCandy* newCandyOfKind(CANDY_TYPE type) {
    switch (static_cast<int32_t>(type)) {
        case 1: return new (std::nothrow) GameCandyNormal();
        case 2: return new (std::nothrow) GameCandyHor();
        case 3: return new (std::nothrow) GameCandyVer();
        case 4: return new (std::nothrow) GameCandyX();
        case 5: return new (std::nothrow) GameCandyBomb();
        case 6: return new (std::nothrow) GameCandyRainbow();
        case 7: return new (std::nothrow) GameCandyDoughnut();
        case 8: return new (std::nothrow) GameCandy8();
        case 9: return new (std::nothrow) GameCandy9();
        case 10: return new (std::nothrow) GameCandyCoco();
        case 11: return new (std::nothrow) GameCandyFilbert();
        case 12: return new (std::nothrow) GameCandy12();
        case 13: return new (std::nothrow) GameCandy13();
        case 15: return new (std::nothrow) GameCandy15();
        case 16: return new (std::nothrow) GameCandy16();
        case 17: return new (std::nothrow) GameCandy17();
        case 18: return new (std::nothrow) GameCandy18();
        case 19: return new (std::nothrow) GameCandy19();
        case 20: return new (std::nothrow) GameCandy20();
        case 23: return new (std::nothrow) GameCandy23();
        case 24: return new (std::nothrow) GameCandy24();
        case 25: return new (std::nothrow) GameCandy25();
        case 26: return new (std::nothrow) GameCandy26();
        case 27: return new (std::nothrow) GameCandy27();
        case 28: return new (std::nothrow) GameCandy28();
        case 29: return new (std::nothrow) GameCandyFire();
        case 30: return new (std::nothrow) GameCandy30();
        default: return nullptr;
    }
}

}  // namespace

GameCandy* GameCandyFactory::createCandy(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                                         bool uncounted) {
    GameCandy* candy = newCandyOfKind(type);
    if (!candy) {
        engine::Log::format(engine::LogLevel::Error, "GameCandyFactory", "no piece class for kind %d at (%g, %g)",
                            static_cast<int>(type), cell.x, cell.y);
        return nullptr;
    }
    // The piece is not yet autoreleased here, so a failed init has to delete it by hand. This path
    // returns null without a log line.
    if (!candy->init()) {
        delete candy;
        return nullptr;
    }
    // From here on the autorelease pool answers for the piece, and no later step may delete it.
    candy->autorelease();
    candy->setLocalZOrder(getZOrder(type));
    // This call is virtual: doughnuts and penguins register with their controllers inside it,
    // which is why the uncounted flag must be passed on unchanged.
    candy->candyInit(cell, type, color, data, uncounted);
    return candy;
}

GameCandy* GameCandyFactory::createIcePicture(const s_candy_mes& frozen) {
    GameCandy* picture = createCandy(engine::Vec2(frozen.x, frozen.y), static_cast<CANDY_TYPE>(frozen.type),
                                     static_cast<CANDY_COLOR>(frozen.color), frozen.data, true);
    // Null covers both a kind without a class and a failed init, and must be caught before the
    // frozen look is set.
    if (picture == nullptr) return nullptr;
    picture->setIceAni(true);
    picture->setCascadeOpacityEnabled(true);
    return picture;
}

// The value settles which piece covers which: a box of kind 9 at 80 lies over an ice block at 40,
// which lies over a plain candy at 30. A kind without a class also gets 30, so the function cannot
// tell whether a kind is valid.
int32_t GameCandyFactory::getZOrder(CANDY_TYPE type) {
    switch (static_cast<int32_t>(type)) {
        case 28:
            return 40;
        case 9: case 10: case 11: case 15: case 20: case 23: case 25: case 29: case 30:
            return 80;
        default:
            return 30;
    }
}

// Answers without making a piece or writing to the log: 20 gives true, 21 gives false, and so do 0
// and 31.
bool GameCandyFactory::hasClass(CANDY_TYPE type) {
    int32_t kind = static_cast<int32_t>(type);
    return kind >= 1 && kind <= 30 && kind != 14 && kind != 21 && kind != 22;
}
