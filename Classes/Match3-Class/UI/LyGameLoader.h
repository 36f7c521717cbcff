#pragma once
// Creates a LyGame for the layout class name "LyGame".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyGame.h"

class LyGameLoader : public LayerLoaderOf<LyGame, LyGameLoader> {};
