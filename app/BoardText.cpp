/*
 * Turns the live grid into text for traces: boardText walks it row by row and pieceChar picks the
 * character of each candy. The legend repeats that mapping in words, so the two must change
 * together.
 */
#include "BoardText.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Grid/CtlGridMap.h"

namespace marlowen {

const char* const kBoardTextLegend =
    "board text (--trace): one line per row from the top, one character per cell:\n"
    "  ' ' no cell, '.' empty cell, '1'-'6' plain candy of that colour ('0' no colour),\n"
    "  'a'-'f' horizontal stripe, 'g'-'l' vertical stripe, 'm'-'r' square candy, 's'-'x' bomb\n"
    "  (colours 1-6), '*' rainbow candy, 'A'-'X' other kinds 7-30 ('A' = kind 7), '?' other";

char pieceChar(CANDY_TYPE kind, CANDY_COLOR color) {
    const int colour = static_cast<int>(color);
    const bool coloured = colour >= 1 && colour <= 6;
    switch (kind) {
        case CANDY_TYPE_NORMAL:
            return static_cast<char>('0' + (coloured ? colour : 0));
        case CANDY_TYPE_HOR:
        case CANDY_TYPE_VER:
        case CANDY_TYPE_X:
        case CANDY_TYPE_BOMB: {
            if (!coloured) return '?';
            // Relies on the four kinds having consecutive values in the order of the cases. A
            // square candy of colour 3 has family 2 and gives 'a' + 12 + 2, which is 'o'.
            const int family = static_cast<int>(kind) - static_cast<int>(CANDY_TYPE_HOR);
            return static_cast<char>('a' + family * 6 + colour - 1);
        }
        case CANDY_TYPE_RAINBOW:
            return '*';
        default:
            break;
    }
    const int k = static_cast<int>(kind);
    // Kind 30 gives 'A' + 23, which is 'X'.
    return k >= 7 && k <= 30 ? static_cast<char>('A' + k - 7) : '?';
}

std::string boardText() {
    CtlGridMap* grid = CtlGridMap::getInstance();
    std::string text;
    for (int row = 0; row < CtlGridMap::ROWS; ++row) {
        for (int column = 0; column < CtlGridMap::COLUMNS; ++column) {
            // A cell is addressed as x, y: column first, then row.
            const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
            // Asked before the candy, so that a hole in the board differs from an empty cell.
            if (grid->getCtlGrid(cell) == nullptr) {
                text += ' ';
            } else if (GameCandy* candy = grid->getCandy(cell)) {
                text += pieceChar(candy->getType(), candy->getColor());
            } else {
                text += '.';
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace marlowen
