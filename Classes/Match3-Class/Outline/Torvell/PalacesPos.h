#pragma once
// The render-texture outline cuts its pictures into the same eighteen pieces as the board outline
// (0-8 the inner texture's 3 x 3 grid, 9-17 the outer texture's, kind = 3 x row + column, plus 9
// for the outer texture), so it names them with the same enumeration.
#include "Match3-Class/Outline/PalacesPos.h"

namespace PALACE_TORVELL {

using ::PALACES_POS;
using enum ::PALACES_POS;

}  // namespace PALACE_TORVELL
