#pragma once
// One step of a tutorial as the tutorial configuration file gives it: what it points at (board
// cells or a node of a layer), what it cuts out of the dark mask, where the hand and the text go,
// and how it closes. Coordinates are board cells (column, row; rows grow downwards) for the
// point lists, points for the offsets and sizes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "json/Json.h"

struct s_tutorial_step {
    static constexpr int32_t kBoardStep = 1;

    int32_t id = 0;
    // kBoardStep: closed by the guided move; anything else: a screen step closed by a touch.
    int32_t type = 0;
    std::string scene;
    std::string focus_layer;
    bool save_touch = false;
    std::vector<engine::Vec2> focus;
    std::vector<engine::Vec2> next_focus;
    std::vector<engine::Vec2> pos;
    std::string desc_content;
    std::string desc_target_node;
    engine::Vec2 desc_offset;
    bool can_force_close = false;
    std::string show_rect_node;
    std::string show_rect_mask;
    engine::Size show_rect_size;
    engine::Vec2 show_rect_hand;
    bool show_rect_swallow_touch = false;
    std::string hand_layout_timeline;
    bool forbid_input = false;

    bool isBoardStep() const { return type == kBoardStep; }

    // Reads a record: a missing key or a value of another JSON type reads as 0 or empty. A y list
    // shorter than its x list keeps the points that have both values, and a pair with one number
    // takes 0 for the other; both are logged with the step id.
    static s_tutorial_step fromJson(const json11::Json& record);
};
