/*
 * Turns one JSON record of the tutorial table into a step. Number lists are the common base: two
 * of them joined by index make a point list, and the first two numbers of one make an offset or a
 * size. Bad data is logged and patched here rather than reported to the caller, who always gets a
 * step back.
 */
#include "Match3-Class/UI/TutorialStep.h"

#include "Match3-Class/Common/Utils/SheetRecord.h"
#include "engine/base/Log.h"

namespace {

using sheet_record::integer;
using sheet_record::text;

// Only the number 1 sets a flag: 2 gives false, and so does a missing key, which reads as 0.
bool flagOf(const json11::Json& record, const char* key) { return integer(record, key) == 1; }

// A "," list of numbers; each piece counts by its leading decimal integer (0 when none).
std::vector<float> numbersOf(const json11::Json& record, const char* key) {
    std::vector<float> numbers;
    // The list is read as integers before the conversion, so offsets and sizes lose fractions too:
    // "12.5,8" gives 12 and 8.
    for (int32_t number : sheet_record::integerList(record, key, ",")) numbers.push_back(static_cast<float>(number));
    return numbers;
}

// With x "3,4,5" and y "2,2" the result is (3,2) and (4,2) plus a warning. Surplus y values are
// dropped without one.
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
    // An omitted pair is ordinary and gives (0,0) unlogged; numbers after the second are ignored.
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
    // Read before the lists and pairs, whose warnings quote it.
    step.id = integer(record, "id");
    step.type = integer(record, "type");
    step.scene = text(record, "scene");
    step.focus_layer = text(record, "focus_layer");
    step.save_touch = flagOf(record, "save_touch");
    step.focus = pointsOf(record, "focus_x", "focus_y", step.id);
    step.next_focus = pointsOf(record, "next_focus_x", "next_focus_y", step.id);
    step.pos = pointsOf(record, "pos_x", "pos_y", step.id);
    step.desc_content = text(record, "desc_content");
    step.desc_target_node = text(record, "desc_target_node");
    step.desc_offset = pairOf(record, "desc_offset", step.id);
    step.can_force_close = flagOf(record, "can_force_close");
    step.show_rect_node = text(record, "show_rect_node");
    step.show_rect_mask = text(record, "show_rect_mask");
    const engine::Vec2 size = pairOf(record, "show_rect_size", step.id);
    step.show_rect_size = engine::Size(size.x, size.y);
    step.show_rect_hand = pairOf(record, "show_rect_hand", step.id);
    step.show_rect_swallow_touch = flagOf(record, "show_rect_swallow_touch");
    step.hand_layout_timeline = text(record, "hand_layout_timeline");
    step.forbid_input = flagOf(record, "forbid_input");
    return step;
}
