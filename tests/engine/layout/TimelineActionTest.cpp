#include "engine/layout/TimelineAction.h"

#include <gtest/gtest.h>

#include <string>

#include "LayoutFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class TimelineActionTest : public testing::LayoutTest {};

// An action reads its timeline in the manager's document: a stopped action (a spare, a clone)
// still has it when the manager and every other holder of the document are gone.
TEST_F(TimelineActionTest, KeepsItsTimelineWhenTheManagerAndItsDocumentAreGone) {
    const std::string name = "a timeline with a name too long to be kept in place";
    LayoutDocument::Result parsed = LayoutDocument::parse(
        layout(R"({"class": "Node"})", R"([{"name": ")" + name + R"(", "duration": 0.5}])"));
    ASSERT_NE(parsed.document, nullptr);
    RefPtr<Node> root(Node::create());
    RefPtr<AnimationManager> manager(AnimationManager::create(parsed.document, "file", root, {}));
    RefPtr<TimelineAction> action(TimelineAction::create(manager, parsed.document->timelines().front(), {}));
    action->startWithTarget(root);
    action->stop();  // lets the manager go
    parsed.document.reset();
    manager = nullptr;
    step();  // the autoreleased manager goes

    EXPECT_EQ(action->getTimelineName(), name);
    RefPtr<TimelineAction> copy(action->clone());
    EXPECT_EQ(copy->getTimelineName(), name);
    EXPECT_EQ(copy->getDuration(), 0.5f);
}

}  // namespace
}  // namespace engine
