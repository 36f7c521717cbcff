#pragma once
// Creates a CellGoal for the layout class name "CellGoal".
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/LayerLoaderOf.h"

class CellGoalLoader : public LayerLoaderOf<CellGoal, CellGoalLoader> {};
