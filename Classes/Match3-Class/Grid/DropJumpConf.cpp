#include "Match3-Class/Grid/DropJumpConf.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

std::vector<s_drop_jump_conf> frames(std::initializer_list<float> offsetsY) {
    std::vector<s_drop_jump_conf> list;
    for (float y : offsetsY) list.push_back({0.0f, y, 1.0f, 1.0f});
    return list;
}

const std::array<std::vector<s_drop_jump_conf>, 9>& table() {
    static const std::vector<s_drop_jump_conf> shortBounce = frames({1, 1.5f, 0.5f, 0, 0.5f, 0});
    static const std::vector<s_drop_jump_conf> midBounce = frames({1, 2, 1.5f, 0.5f, 0, 0.5f, 0});
    static const std::vector<s_drop_jump_conf> longBounce = frames({1, 2, 2.5f, 2, 1.5f, 0.5f, 0, 0.5f, 0});
    static const std::array<std::vector<s_drop_jump_conf>, 9> lists = {
        shortBounce, shortBounce, midBounce, midBounce, longBounce, longBounce, longBounce, longBounce, longBounce};
    return lists;
}

}  // namespace

const std::vector<s_drop_jump_conf>& dropJumpFrames(int passedCells) { return table()[std::clamp(passedCells, 0, 8)]; }
