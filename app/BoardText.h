#pragma once
// The board as text, one line per row from the top, one character per cell:
//   ' ' no cell, '.' an empty cell,
//   '1'..'6' a plain candy of that colour ('0' without a colour),
//   'a'..'f' a horizontal stripe, 'g'..'l' a vertical stripe, 'm'..'r' a square candy,
//   's'..'x' a bomb, each in colours 1..6, '*' a rainbow candy,
//   'A'..'X' the other kinds 7..30 ('A' is kind 7), '?' anything else.
#include <string>

#include "Match3-Class/Common/M3Define.h"

namespace marlowen {

// The character of one piece of that kind and colour.
char pieceChar(CANDY_TYPE kind, CANDY_COLOR color);

// The live board (CtlGridMap), ten lines each ending with '\n'.
std::string boardText();

// The legend above, for --help.
extern const char* const kBoardTextLegend;

}  // namespace marlowen
