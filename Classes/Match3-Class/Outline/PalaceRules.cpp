/*
 * Holds the two rule tables that turn a cell's neighbours into outline pieces. Both start with the
 * same rules for straight edges and filled vertices and differ in how they treat convex, concave
 * and diagonal corners. The tables are walked in order by layCell, which calls pieceOf for a rule
 * only after its condition and slot test have passed.
 */
#include "Match3-Class/Outline/PalaceRules.h"

#include <cstdlib>

namespace palace_rules {
namespace {

using N = Neighbours;

const std::vector<Rule>& sharedRules() {
    // Fields are condition, corner, piece, whether the slot must be free, and the other cells at
    // the vertex. These rules use only right and bottom corners, so of the cells along an edge the
    // left or upper one lays the piece and the shares mark the slot as taken in the others.
    static const std::vector<Rule> rules{
        {[](const N& n) { return n.r && !n.u && !n.ur; }, TOP_RIGHT, 1, true, {{1, 0, TOP_LEFT}}},
        {[](const N& n) { return n.r && !n.d && !n.dr; }, BOTTOM_RIGHT, BOTTOM_EDGE, true, {{1, 0, BOTTOM_LEFT}}},
        {[](const N& n) { return n.d && !n.r && !n.dr; }, BOTTOM_RIGHT, 12, true, {{0, 1, TOP_RIGHT}}},
        {[](const N& n) { return n.d && !n.l && !n.dl; }, BOTTOM_LEFT, 14, true, {{0, 1, TOP_LEFT}}},
        {[](const N& n) { return n.d && n.r && n.dr; }, BOTTOM_RIGHT, 4, true,
         {{0, 1, TOP_RIGHT}, {1, 0, BOTTOM_LEFT}, {1, 1, TOP_LEFT}}},
    };
    return rules;
}

// Mode false: a convex corner only where the diagonal is outside too; at a diagonal touch the
// lower cell draws a crossing of two outer corners, without asking for a free slot.
std::vector<Rule> crossingRules() {
    std::vector<Rule> rules = sharedRules();
    rules.push_back({[](const N& n) { return !n.u && !n.l && !n.ul; }, TOP_LEFT, 0, true, {}});
    rules.push_back({[](const N& n) { return !n.u && !n.r && !n.ur; }, TOP_RIGHT, 2, true, {}});
    rules.push_back({[](const N& n) { return !n.l && !n.d && !n.dl; }, BOTTOM_LEFT, 6, true, {}});
    rules.push_back({[](const N& n) { return !n.d && !n.r && !n.dr; }, BOTTOM_RIGHT, 8, true, {}});
    // Rules 11 and 15 can both hold for one corner, which is why they ignore the slot. If (3,4)
    // and (4,5) are inside while (3,5) and (4,4) are not, cell (4,5) lays both on its top-left;
    // with a free slot required, the second would be dropped. With only one of the two side cells
    // outside, just one rule holds and draws a concave corner.
    rules.push_back({[](const N& n) { return n.ul && !n.l; }, TOP_LEFT, 11, false, {{-1, -1, BOTTOM_RIGHT}}});
    rules.push_back({[](const N& n) { return n.ur && !n.r; }, TOP_RIGHT, 9, false, {{1, -1, BOTTOM_LEFT}}});
    rules.push_back({[](const N& n) { return n.ur && !n.u; }, TOP_RIGHT, 17, false, {{1, -1, BOTTOM_LEFT}}});
    rules.push_back({[](const N& n) { return n.ul && !n.u; }, TOP_LEFT, 15, false, {{-1, -1, BOTTOM_RIGHT}}});
    return rules;
}

// Mode true: every convex corner closes on its own; concave corners take outer pieces.
std::vector<Rule> closedRules() {
    std::vector<Rule> rules = sharedRules();
    // The diagonal is not asked. For the same touching cells, (4,5) lays piece 0 and (3,4) lays
    // piece 8 on the common vertex, each in its own slot.
    rules.push_back({[](const N& n) { return !n.u && !n.l; }, TOP_LEFT, 0, true, {}});
    rules.push_back({[](const N& n) { return !n.u && !n.r; }, TOP_RIGHT, 2, true, {}});
    rules.push_back({[](const N& n) { return !n.l && !n.d; }, BOTTOM_LEFT, 6, true, {}});
    rules.push_back({[](const N& n) { return !n.d && !n.r; }, BOTTOM_RIGHT, 8, true, {}});
    rules.push_back({[](const N& n) { return n.u && n.ul && !n.l; }, TOP_LEFT, 11, true,
                     {{0, -1, BOTTOM_LEFT}, {-1, -1, BOTTOM_RIGHT}}});
    rules.push_back({[](const N& n) { return n.u && n.ur && !n.r; }, TOP_RIGHT, 9, true,
                     {{0, -1, BOTTOM_RIGHT}, {1, -1, BOTTOM_LEFT}}});
    rules.push_back({[](const N& n) { return n.r && n.ur && !n.u; }, TOP_RIGHT, 17, true,
                     {{1, 0, TOP_LEFT}, {1, -1, BOTTOM_LEFT}}});
    // The vertex has one outside cell, the upper-right one. The two inside neighbours are
    // recorded, so the piece fades with them too.
    rules.push_back({[](const N& n) { return n.u && n.r && !n.ur; }, TOP_RIGHT, 15, true,
                     {{0, -1, BOTTOM_RIGHT}, {1, 0, TOP_LEFT}}});
    return rules;
}

}  // namespace

const std::vector<Rule>& rulesFor(bool mode) {
    // Each table is built once, on the first call, and lives until the program ends, so the
    // returned reference stays valid.
    static const std::vector<Rule> crossing = crossingRules();
    static const std::vector<Rule> closed = closedRules();
    return mode ? closed : crossing;
}

int pieceOf(const Rule& rule) {
    if (rule.piece != BOTTOM_EDGE) return rule.piece;
    // Uses up a random number only for the bottom edge; other kinds leave the sequence of rand()
    // untouched.
    return std::rand() % 2 == 1 ? 10 : 7;
}

}  // namespace palace_rules
