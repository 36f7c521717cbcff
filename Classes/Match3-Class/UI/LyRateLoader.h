#pragma once
// Creates a LyRate for the layout class name "LyRate".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyRate.h"

class LyRateLoader : public LayerLoaderOf<LyRate, LyRateLoader> {};
