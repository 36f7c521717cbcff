#pragma once
// Creates a LyGameWin for the layout class name "LyGameWin".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyGameWin.h"

class LyGameWinLoader : public LayerLoaderOf<LyGameWin, LyGameWinLoader> {};
