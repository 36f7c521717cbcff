#pragma once
// Creates a LySettings for the layout class name "LySettings".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LySettings.h"

class LySettingsLoader : public LayerLoaderOf<LySettings, LySettingsLoader> {};
