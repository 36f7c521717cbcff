#pragma once
// Creates a LyMemCheck for the layout class name "LyMemCheck".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/LyMemCheck.h"

class LyMemCheckLoader : public LayerLoaderOf<LyMemCheck, LyMemCheckLoader> {};
