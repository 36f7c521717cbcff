#pragma once
// Creates a LyGameLose for the layout class name "LyGameLose".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyGameLose.h"

class LyGameLoseLoader : public LayerLoaderOf<LyGameLose, LyGameLoseLoader> {};
