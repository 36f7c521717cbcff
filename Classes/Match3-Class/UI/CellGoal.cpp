/*
 * Builds a goal cell from the layout of its kind and keeps its numbers in step with the counting.
 * The counts live in integers and the labels only mirror them, so a cell without labels counts
 * just the same.
 */
#include "Match3-Class/UI/CellGoal.h"

#include <string>

#include "Match3-Class/UI/CellGoalLoader.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "engine/scene/Label.h"

namespace {
constexpr const char* kTag = "CellGoal";
}

CellGoal* CellGoal::Layer(WIN_CANDY kind) {
    const int index = static_cast<int>(kind);
    // The range test must come first, as it guards the array index after it.
    if (index < 0 || index >= WIN_CANDY_KIND_COUNT || GOAL_MATCH_LAYOUT[index].empty()) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "goal kind %d has no cell layout; an empty cell counts it",
                            index);
        return create();
    }
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // Registered before reading, so the reader can build the layout's "CellGoal" root with this
    // class.
    library->registerNodeLoader("CellGoal", CellGoalLoader::create());
    return readLayerOrEmpty<CellGoal>(GOAL_MATCH_LAYOUT[index], library, "CellGoal");
}

bool CellGoal::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    // The chain stops at the first name that binds; its result is unused, so an unknown member is
    // accepted too.
    BIND_LAYOUT_MEMBER("lbGoal1", lbGoal1_) || BIND_LAYOUT_MEMBER("lbGoal2", lbGoal2_) ||
        BIND_LAYOUT_MEMBER("lbGoal3", lbGoal3_);
    return true;
}

void CellGoal::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    layoutLoaded_ = true;
    CHECK_LAYOUT_MEMBER(lbGoal1_, "lbGoal1");
    CHECK_LAYOUT_MEMBER(lbGoal2_, "lbGoal2");
    CHECK_LAYOUT_MEMBER(lbGoal3_, "lbGoal3");
}

void CellGoal::setText(engine::Label* label, int32_t value) {
    // Labels stay null in a cell without a layout.
    if (label) label->setString(std::to_string(value));
}

void CellGoal::initLevelGoalInfo(int32_t count) {
    targetNum_ = count;
    collectedNum_ = 0;
    setText(lbGoal1_, 0);
    setText(lbGoal2_, count);
    setText(lbGoal3_, count);
}

void CellGoal::updateLbGoal(int32_t k) {
    if (k <= 0) {
        // Subtracting a negative k raises the target: 10 with k = -3 becomes 13.
        targetNum_ -= k;
        setText(lbGoal2_, targetNum_);
        return;
    }
    collectedNum_ += k;
    // With a target of 10, going from 8 to 9 plays "collect" and from 9 to 10 plays "finish".
    if (collectedNum_ < targetNum_) {
        setText(lbGoal1_, collectedNum_);
        iPlayAnim("collect");
    } else {
        iPlayAnim("finish");
    }
}
