#pragma once
// Creates a LyExitGame for the layout class name "LyExitGame".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyExitGame.h"

class LyExitGameLoader : public LayerLoaderOf<LyExitGame, LyExitGameLoader> {};
