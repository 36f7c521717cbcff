#pragma once
// Small boards written as text, turned into the level file the board is built from.
//
// One string per row, cells separated by spaces, rows from the top. A cell is a piece followed by
// tile marks:
//   #        no cell
//   .        an empty cell
//   1 .. 6   a plain candy of that colour
//   *        a plain candy whose colour the spawn rules choose
//   k<n>/c   a piece of kind n (colour c, optional), e.g. k9, k2/3
// Tile marks after the piece: L lock, S spawn point (spawning by "Initialization"), C filbert
// exit, F fake tile, P puzzle, H honey.
// Rows shorter than nine cells and missing rows are "no cell".
#include <cctype>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "json/Json.h"

namespace board_text {

struct Cell {
    int32_t tileWord = 0;
    int32_t candyWord = 0;
    bool spawn = false;
};

inline int32_t candyWord(int kind, int color, int data = 0) {
    return kind | (color << 6) | static_cast<int32_t>(static_cast<uint32_t>(data) << 9);
}

inline Cell parseCell(const std::string& token) {
    Cell cell;
    if (token == "#") return cell;
    cell.tileWord = 0x1;
    size_t at = 0;
    if (token[0] == '.') {
        at = 1;
    } else if (token[0] >= '1' && token[0] <= '6') {
        cell.candyWord = candyWord(1, token[0] - '0');
        at = 1;
    } else if (token[0] == '*') {
        cell.candyWord = candyWord(1, 0);
        at = 1;
    } else if (token[0] == 'k') {
        size_t used = 0;
        const int kind = std::stoi(token.substr(1), &used);
        at = 1 + used;
        int color = 0;
        if (at < token.size() && token[at] == '/') {
            color = token[at + 1] - '0';
            at += 2;
        }
        cell.candyWord = candyWord(kind, color);
    } else {
        throw std::invalid_argument("bad board cell: " + token);
    }
    for (; at < token.size(); ++at) {
        switch (token[at]) {
            case 'L': cell.tileWord |= 0x4; break;
            case 'S': cell.tileWord |= 0x8; cell.spawn = true; break;
            case 'C': cell.tileWord |= 0x20; break;
            case 'F': cell.tileWord |= 1 << 22; break;
            case 'P': cell.tileWord |= 0x1000; break;
            case 'H': cell.tileWord |= 0x80; break;
            default: throw std::invalid_argument("bad tile mark in " + token);
        }
    }
    return cell;
}

// The cells of a text board, 90 of them, row-major.
inline std::vector<Cell> parse(const std::vector<std::string>& rows) {
    std::vector<Cell> cells(90);
    for (size_t y = 0; y < rows.size() && y < 10; ++y) {
        std::istringstream in(rows[y]);
        std::string token;
        for (size_t x = 0; x < 9 && in >> token; ++x) cells[y * 9 + x] = parseCell(token);
    }
    return cells;
}

inline json11::Json rule(const std::vector<std::vector<int>>& entries) {
    json11::Json::array list;
    for (const auto& e : entries) {
        list.push_back(json11::Json::object{{"type", e[0]}, {"color", e[1]}, {"data", e[2]}, {"weight", e[3]}});
    }
    return list;
}

// Plain candies of colours 1 to 4, equally weighted.
inline json11::Json fourColours() { return rule({{1, 1, 0, 10}, {1, 2, 0, 10}, {1, 3, 0, 10}, {1, 4, 0, 10}}); }

// A level file for the board; more members can be set on the result.
inline json11::Json::object level(const std::vector<std::string>& rows, int moves = 20) {
    const std::vector<Cell> cells = parse(rows);
    json11::Json::array tileRows, candyRows, spawns;
    for (int y = 0; y < 10; ++y) {
        json11::Json::array tiles, candies;
        for (int x = 0; x < 9; ++x) {
            const Cell& cell = cells[y * 9 + x];
            tiles.push_back(cell.tileWord);
            candies.push_back(cell.candyWord);
            if (cell.spawn) spawns.push_back(json11::Json::object{{"x", x}, {"y", y}, {"rule", "Initialization"}});
        }
        tileRows.push_back(tiles);
        candyRows.push_back(candies);
    }
    return json11::Json::object{
        {"drop", "0"},
        {"moveLimit", moves},
        {"ruleDefinitions", json11::Json::object{{"Initialization", fourColours()}}},
        {"spawnTiles", spawns},
        {"winCondition", json11::Json::array{json11::Json::array{0, 99}}},
        {"tileMap", tileRows},
        {"tileCandy", candyRows},
    };
}

}  // namespace board_text
