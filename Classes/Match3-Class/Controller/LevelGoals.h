#pragma once
// Reading the level's goal list.
#include <cstdint>

#include "Match3-Class/Common/M3Define.h"

// The count of the first goal of that kind in the level's goal list; 0 when the level has none.
int32_t firstGoalCount(WIN_CANDY kind);
