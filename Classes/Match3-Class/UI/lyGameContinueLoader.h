#pragma once
// Creates a lyGameContinue for the layout class name "lyGameContinue".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/lyGameContinue.h"

class lyGameContinueLoader : public LayerLoaderOf<lyGameContinue, lyGameContinueLoader> {};
