#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"

using engine::Control;
using engine::ControlButton;
using engine::Vec2;
using Event = Control::EventType;

namespace {

// A layout owner answering the one selector layout files bind.
class Owner : public engine::Node, public engine::ControlSelectorResolver {
public:
    Control::Handler onResolveControlSelector(engine::Ref* target, const std::string& name) override {
        if (target != this || name != "OnClickLayoutButton") return nullptr;
        return [this](engine::Ref* sender, Event event) { OnClickLayoutButton(sender, event); };
    }
    void OnClickLayoutButton(engine::Ref* sender, Event event) {
        clicks.push_back({static_cast<engine::Node*>(sender)->getTag(), event});
    }
    std::vector<std::pair<int, Event>> clicks;
};

constexpr Event kAllEvents = Event::TOUCH_DOWN | Event::DRAG_INSIDE | Event::DRAG_OUTSIDE | Event::DRAG_ENTER |
                             Event::DRAG_EXIT | Event::TOUCH_UP_INSIDE | Event::TOUCH_UP_OUTSIDE |
                             Event::TOUCH_CANCEL;

}  // namespace

class ControlButtonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        button_ = ControlButton::create("OK", "Helvetica", 20);
        button_->setPreferredSize(engine::Size(100, 50));
        button_->setPosition(200, 300);  // covers x 150..250, y 275..325
        scene_->addChild(button_);
        button_->addTargetWithActionForControlEvents(
            nullptr, [this](engine::Ref*, Event event) { events_.push_back(Control::eventTypeName(event)); },
            kAllEvents);
    }

    // Runs a script of touch steps: 'b' began, 'm' moved, 'e' ended, 'c' cancelled.
    void play(const std::vector<std::pair<char, Vec2>>& script) {
        for (const auto& [kind, point] : script) {
            switch (kind) {
                case 'b': dispatcher()->touchBegan(1, point); break;
                case 'm': dispatcher()->touchMoved(1, point); break;
                case 'e': dispatcher()->touchEnded(1, point); break;
                case 'c': dispatcher()->touchCancelled(1, point); break;
            }
        }
    }

    ControlButton* button_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(ControlButtonTest, TouchesBecomeTheControlEventsOfTheirPath) {
    const Vec2 in(200, 300), in2(240, 320), out(400, 300), out2(400, 100);
    const struct {
        const char* name;
        std::vector<std::pair<char, Vec2>> script;
        std::vector<std::string> events;
    } cases[] = {
        {"tap", {{'b', in}, {'e', in}}, {"touchDown", "touchUpInside"}},
        {"drag inside, leave, come back, release inside",
         {{'b', in}, {'m', in2}, {'m', out}, {'m', out2}, {'m', in}, {'e', in2}},
         {"touchDown", "dragInside", "dragExit", "dragOutside", "dragEnter", "touchUpInside"}},
        {"release outside", {{'b', in}, {'m', out}, {'e', out}}, {"touchDown", "dragExit", "touchUpOutside"}},
        {"cancelled", {{'b', in}, {'m', in2}, {'c', in2}}, {"touchDown", "dragInside", "touchCancel"}},
        {"began outside is not claimed", {{'b', out}, {'m', in}, {'e', in}}, {}},
        {"edge counts as inside", {{'b', Vec2(150, 275)}, {'e', Vec2(250, 325)}}, {"touchDown", "touchUpInside"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        play(c.script);
        EXPECT_EQ(events_, c.events);
        EXPECT_FALSE(button_->isPushed());
        EXPECT_FALSE(button_->isHighlighted());
    }
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsClaimNothingAndSwallowWhatTheyClaim) {
    int behind = 0;
    auto* layer = engine::Layer::create();
    scene_->addChild(layer, -1);
    layer->setTouchEnabled(true);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++behind;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

    play({{'b', Vec2(200, 300)}, {'e', Vec2(200, 300)}});
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(events_.size(), 2u);

    button_->setEnabled(false);
    EXPECT_EQ(button_->getState(), Control::State::DISABLED);
    play({{'b', Vec2(200, 300)}, {'e', Vec2(200, 300)}});
    EXPECT_EQ(behind, 1);

    button_->setEnabled(true);
    scene_->setVisible(false);
    play({{'b', Vec2(200, 300)}, {'e', Vec2(200, 300)}});
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(ControlButtonTest, LayoutSelectorsReachTheOwnersHandlerWithTheSender) {
    auto* owner = new Owner();
    owner->autorelease();
    button_->setTag(7);
    const Event mask = Event::TOUCH_DOWN | Event::TOUCH_UP_INSIDE;
    button_->bindControlSelector(owner, "OnClickLayoutButton",
                                 owner->onResolveControlSelector(owner, "OnClickLayoutButton"), mask);
    ASSERT_EQ(button_->getSelectorBindings().size(), 1u);
    EXPECT_EQ(button_->getSelectorBindings()[0].selector, "OnClickLayoutButton");
    EXPECT_FALSE(owner->onResolveControlSelector(owner, "onOther"));

    play({{'b', Vec2(200, 300)}, {'m', Vec2(400, 300)}, {'m', Vec2(200, 300)}, {'e', Vec2(200, 300)}});
    ASSERT_EQ(owner->clicks.size(), 2u);
    EXPECT_EQ(owner->clicks[0], std::make_pair(7, Event::TOUCH_DOWN));
    EXPECT_EQ(owner->clicks[1], std::make_pair(7, Event::TOUCH_UP_INSIDE));

    Event parsed{};
    EXPECT_TRUE(Control::eventTypeFromName("touchUpOutside", parsed));
    EXPECT_EQ(parsed, Event::TOUCH_UP_OUTSIDE);
    EXPECT_FALSE(Control::eventTypeFromName("tap", parsed));
}

TEST_F(ControlButtonTest, TitlesPerStateAndAnActionThatRemovesTheButton) {
    button_->setTitleForState("Pressed", Control::State::HIGH_LIGHTED);
    EXPECT_EQ(button_->getTitleLabel()->getString(), "OK");
    dispatcher()->touchBegan(1, Vec2(200, 300));
    EXPECT_EQ(button_->getTitleLabel()->getString(), "Pressed");
    EXPECT_EQ(button_->getTitleForState(Control::State::DISABLED), "OK");
    step(5);
    EXPECT_FLOAT_EQ(button_->getScale(), 1.1f);

    button_->addTargetWithActionForControlEvents(
        nullptr, [this](engine::Ref*, Event) { button_->removeFromParent(); }, Event::TOUCH_UP_INSIDE);
    dispatcher()->touchEnded(1, Vec2(200, 300));
    EXPECT_EQ(button_->getParent(), nullptr);
    EXPECT_EQ(events_.back(), "touchUpInside");
    step();
}
