#include "Match3-Class/UI/TutorialStep.h"

#include <cstdlib>

#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "engine/base/Log.h"

namespace {

int32_t integerOf(const json11::Json& record, const char* key) {
    const json11::Json& value = record[key];
    return value.is_number() ? value.int_value() : 0;
}

std::string textOf(const json11::Json& record, const char* key) {
    const json11::Json& value = record[key];
    return value.is_string() ? value.string_value() : std::string();
}

bool flagOf(const json11::Json& record, const char* key) { return integerOf(record, key) == 1; }

// A "," list of numbers; each piece counts by its leading decimal integer (0 when none).
std::vector<float> numbersOf(const json11::Json& record, const char* key) {
    std::vector<std::string> pieces;
    ZelUtil::splitString(textOf(record, key), pieces, ",");
    std::vector<float> numbers;
    for (const std::string& piece : pieces) numbers.push_back(static_cast<float>(std::strtol(piece.c_str(), nullptr, 10)));
    return numbers;
}

std::vector<engine::Vec2> pointsOf(const json11::Json& record, const char* xKey, const char* yKey, int32_t id) {
    const std::vector<float> xs = numbersOf(record, xKey);
    const std::vector<float> ys = numbersOf(record, yKey);
    if (ys.size() < xs.size()) {
        engine::Log::format(engine::LogLevel::Warning, "Tutorial",
                            "step %d: \"%s\" has fewer numbers than \"%s\"; the points without a y are left out", id,
                            yKey, xKey);
    }
    std::vector<engine::Vec2> points;
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) points.emplace_back(xs[i], ys[i]);
    return points;
}

engine::Vec2 pairOf(const json11::Json& record, const char* key, int32_t id) {
    const std::vector<float> numbers = numbersOf(record, key);
    if (numbers.empty()) return engine::Vec2::ZERO;
    if (numbers.size() == 1) {
        engine::Log::format(engine::LogLevel::Warning, "Tutorial", "step %d: \"%s\" holds one number; the second is 0",
                            id, key);
        return {numbers[0], 0};
    }
    return {numbers[0], numbers[1]};
}

}  // namespace

s_tutorial_step s_tutorial_step::fromJson(const json11::Json& record) {
    s_tutorial_step step;
    step.id = integerOf(record, "id");
    step.type = integerOf(record, "type");
    step.scene = textOf(record, "scene");
    step.focus_layer = textOf(record, "focus_layer");
    step.save_touch = flagOf(record, "save_touch");
    step.focus = pointsOf(record, "focus_x", "focus_y", step.id);
    step.next_focus = pointsOf(record, "next_focus_x", "next_focus_y", step.id);
    step.pos = pointsOf(record, "pos_x", "pos_y", step.id);
    step.desc_content = textOf(record, "desc_content");
    step.desc_target_node = textOf(record, "desc_target_node");
    step.desc_offset = pairOf(record, "desc_offset", step.id);
    step.can_force_close = flagOf(record, "can_force_close");
    step.show_rect_node = textOf(record, "show_rect_node");
    step.show_rect_mask = textOf(record, "show_rect_mask");
    const engine::Vec2 size = pairOf(record, "show_rect_size", step.id);
    step.show_rect_size = engine::Size(size.x, size.y);
    step.show_rect_hand = pairOf(record, "show_rect_hand", step.id);
    step.show_rect_swallow_touch = flagOf(record, "show_rect_swallow_touch");
    step.hand_layout_timeline = textOf(record, "hand_layout_timeline");
    step.forbid_input = flagOf(record, "forbid_input");
    return step;
}
