#pragma once
// Creates a MySwitchBtn for the layout class name "MySwitchBtn".
#include "Match3-Class/UI/LayerLoaderOf.h"
#include "Match3-Class/UI/MySwitchBtn.h"

class MySwitchBtnLoader : public LayerLoaderOf<MySwitchBtn, MySwitchBtnLoader> {};
