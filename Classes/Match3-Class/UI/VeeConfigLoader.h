#pragma once
// Creates a VeeConfig for the layout class name "VeeConfig".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/VeeConfig.h"

class VeeConfigLoader : public LayerLoaderOf<VeeConfig, VeeConfigLoader> {};
