#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "engine/core/EventDispatcher.h"

using engine::EditBox;
using engine::EditBoxDelegate;

namespace {

struct Recorder : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction action) override {
        calls.push_back("endedWith:" + std::to_string(int(action)));
    }
    std::vector<std::string> calls;
};

}  // namespace

using EditBoxTest = TempAssets;

TEST_F(EditBoxTest, TheKeyboardStandInTellsTheDelegateAndKeepsTheMaximumLength) {
    writePng("btn_empty.png", 30, 30);
    auto* scene = runScene();
    EditBox* name = EditBox::create(engine::Size(300, 60), "btn_empty.png");
    ASSERT_NE(name, nullptr);
    name->setFontSize(30);
    name->setMaxLength(10);
    name->setFontColor(engine::Color3B(204, 125, 95));
    name->setAnchorPoint(engine::Vec2::ZERO);
    name->setPosition(100, 100);
    name->setInputMode(EditBox::InputMode::SINGLE_LINE);
    Recorder recorder;
    name->setDelegate(&recorder);
    scene->addChild(name);
    EXPECT_EQ(name->getBackgroundSprite()->getPreferredSize(), engine::Size(300, 60));
    EXPECT_EQ(name->getFontColor(), engine::Color4B(204, 125, 95, 255));

    engine::Director::getInstance()->getEventDispatcher()->tap(engine::Vec2(150, 130));
    EXPECT_TRUE(name->isEditing());
    name->insertText("Grandmother\xC3\xA9s");  // 13 characters
    name->closeKeyboard();
    EXPECT_FALSE(name->isEditing());
    EXPECT_EQ(name->getText(), "Grandmothe");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "changed:Grandmothe", "endedWith:3", "ended",
                                                        "return"}));

    name->setText("a much longer name than ten");
    EXPECT_EQ(name->getText(), "a much longer name than ten");
    EXPECT_EQ(name->getTextLabel()->getString(), "a much longer name than ten");
    EXPECT_EQ(EditBox::create(engine::Size(10, 10), "missing.png"), nullptr);
}
