#pragma once
// Pieces of a render-texture outline: 0-8 the inner texture's 3 x 3 grid, 9-17 the outer
// texture's, each row by row from the picture's top-left (kind = 3 x row + column, plus 9 for the
// outer texture).
namespace PALACE_TORVELL {

enum PALACES_POS : int {
    PALACES_IN_TOP_LEFT = 0,
    PALACES_IN_TOP,
    PALACES_IN_TOP_RIGHT,
    PALACES_IN_LEFT,
    PALACES_IN_CENTER,
    PALACES_IN_RIGHT,
    PALACES_IN_BOTTOM_LEFT,
    PALACES_IN_BOTTOM,
    PALACES_IN_BOTTOM_RIGHT,
    PALACES_OUT_TOP_LEFT,
    PALACES_OUT_TOP,
    PALACES_OUT_TOP_RIGHT,
    PALACES_OUT_LEFT,
    PALACES_OUT_CENTER,
    PALACES_OUT_RIGHT,
    PALACES_OUT_BOTTOM_LEFT,
    PALACES_OUT_BOTTOM,
    PALACES_OUT_BOTTOM_RIGHT,
};

}  // namespace PALACE_TORVELL
