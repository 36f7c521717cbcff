#pragma once
// Creates a LyPopupLevel for the layout class name "LyPopupLevel".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyPopupLevel.h"

class LyPopupLevelLoader : public LayerLoaderOf<LyPopupLevel, LyPopupLevelLoader> {};
