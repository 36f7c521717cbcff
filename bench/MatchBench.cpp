// One match pass over a full 9 x 10 board holding several runs at once, with every cell queued as
// after a reshuffle or a large clear: a row of three, a row of four (a stripe), a row of five (a
// rainbow), a 2x2 square (a square candy), an L of two runs (a bomb) and a column of three. The
// board is an array behind the pass's board interface, so the figure is the pass itself:
// detection, grouping, decisions and execution.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "Match3-Class/Controller/CtlCandyMerge.h"
#include "Match3-Class/Controller/MergeBoard.h"

namespace {

using engine::Vec2;

// Rows from the top; digits are plain candies of that colour.
const char* const kBoard[10] = {
    "111223344",  // row of three
    "223311114",  // row of four
    "414232323",
    "434535353",
    "555551212",  // row of five
    "121266343",  // square, over two rows
    "343466126",  // column of three in the last column, down to row 8
    "212121346",
    "243434216",  // the L's column ends in the corner of the row below
    "222656565",
};

class ArrayBoard : public MergeBoard {
public:
    ArrayBoard() { reset(); }
    void reset() {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) colors_[y * 9 + x] = kBoard[y][x] - '0';
        }
        spared_.fill(false);
    }

    bool canMerge(const Vec2& c) const override { return inside(c) && !spared_[index(c)]; }
    bool canStopMerge(const Vec2&) const override { return false; }
    bool hasCandy(const Vec2& c) const override { return inside(c); }
    int32_t getColor(const Vec2& c) const override { return inside(c) ? colors_[index(c)] : 0; }
    int32_t getType(const Vec2& c) const override { return inside(c) ? 1 : 0; }
    int32_t getMergeType(const Vec2& c) const override { return inside(c) ? 1 : 0; }
    Vec2 getCandyLogicPos(const Vec2& c) const override { return c; }
    bool isTileLock(const Vec2&) const override { return false; }
    bool hasHoney(const Vec2&) const override { return false; }
    bool isSpared(const Vec2& c) const override { return inside(c) && spared_[index(c)]; }
    void setSpared(const Vec2& c) override { spared_[index(c)] = true; }
    void requeue(const Vec2&) override {}
    void setNeedBeatNaber(const Vec2&) override {}
    void setMerging(const Vec2&, const Vec2&) override {}
    void honeyEffect(const Vec2&) override {}
    void beat(const Vec2&, bool) override { ++beats; }
    void startMergeEfx(const Vec2&, CANDY_TYPE, CANDY_COLOR) override { ++births; }

    int beats = 0;
    int births = 0;

private:
    static bool inside(const Vec2& c) { return c.x >= 0 && c.x < 9 && c.y >= 0 && c.y < 10; }
    static int index(const Vec2& c) { return static_cast<int>(c.y) * 9 + static_cast<int>(c.x); }

    std::array<int32_t, 90> colors_{};
    std::array<bool, 90> spared_{};
};

void BM_MatchPassFullBoard(benchmark::State& state) {
    ArrayBoard board;
    std::vector<Vec2> cells;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) cells.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    CtlCandyMerge* merge = CtlCandyMerge::getInstance();
    for (auto _ : state) {
        board.reset();
        merge->startCheckMerge(board, cells);
        benchmark::DoNotOptimize(merge->getResults().data());
    }
    state.counters["groups"] = static_cast<double>(merge->getGroups().size());
    state.counters["specials"] = static_cast<double>(board.births) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MatchPassFullBoard);

}  // namespace
