#pragma once
// Makes the collection flight of a goal kind, autoreleased and already a child of the board view;
// the caller starts it at once. Kinds without a flight of their own get the general flight.
#include "Match3-Class/Common/M3Define.h"

class ColEfx;

class ColEfxFactory {
public:
    static ColEfx* create(WIN_CANDY kind);
};
