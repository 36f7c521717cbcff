#pragma once
// Creates a LyGameTip for the layout class name "LyGameTip".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyGameTip.h"

class LyGameTipLoader : public LayerLoaderOf<LyGameTip, LyGameTipLoader> {};
