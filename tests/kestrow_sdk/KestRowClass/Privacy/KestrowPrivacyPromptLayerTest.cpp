#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacyPromptLayer.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Privacy/KestrowLanguage.h"
#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacy.h"

namespace {

std::string button(const char* member, const char* selector) {
    return std::string(R"({"class": "ControlButton", "member": ")") + member +
           R"(", "properties": [{"name": "ccControl", "type": "controlSelector", "value": {"selector": ")" + selector +
           R"(", "events": ["touchUpInside"]}}]})";
}

std::string promptLayout(const std::string& description) {
    return R"({"format": "layout", "version": 1, "autoPlay": "open",
      "timelines": [{"name": "open", "duration": 0.5}, {"name": "close", "duration": 0.25}],
      "root": {"class": "KestrowPrivacyPromptLayer", "children": [
        {"class": "Node", "member": "ndBg", "properties": [{"name": "contentSize", "type": "size", "value": [340, 300]}]},
        {"class": "Node", "member": "layerWrapper", "properties": [{"name": "contentSize", "type": "size", "value": [680, 2400]}], "children": [
          )" + description + ", " + button("btnPrivacyLink", "onLinkClick") + ", " +
           button("btnPrivacyConfirm", "onConfirmClick") + "]}]}}";
}

constexpr const char* kLabel = R"({"class": "Label", "member": "lbPrivacyContent"})";

class KestrowPrivacyPromptLayerTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        testsupport::ServiceTest::SetUp();
        engine::LayoutReader::clearCache();
        engine::Application::getInstance().setCurrentLanguageCode("fr");
        KestrowLanguage::getInstance()->init();
        KestrowPrivacy::getInstance()->init("https://example.org/privacy");
    }
    void TearDown() override {
        engine::LayoutReader::clearCache();
        ad::AdUtils::destroyInstance();
        testsupport::ServiceTest::TearDown();
    }

    template <class T>
    static T* child(engine::Node* root, const char* name) {
        for (engine::Node* node : root->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
            if (T* deeper = child<T>(node, name)) return deeper;
        }
        return nullptr;
    }
};

TEST_F(KestrowPrivacyPromptLayerTest, ShowPutsThePromptOnTopWithTheLanguageTextsAndFitsTheWindow) {
    writeFile("KestrowPrivacyPromptLayer.ccbi", promptLayout(kLabel));
    engine::Scene* scene = runScene();
    KestrowPrivacyPromptLayer::Show();
    KestrowPrivacyPromptLayer* prompt = KestrowPrivacyPromptLayer::current();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getParent(), scene);
    EXPECT_EQ(prompt->getLocalZOrder(), KestrowPrivacyPromptLayer::kZOrder);
    auto* label = child<engine::Label>(prompt, "lbPrivacyContent");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), KestrowLanguage::_privacyDes);
    EXPECT_EQ(label->getOverflow(), engine::Label::Overflow::SHRINK);
    EXPECT_EQ(prompt->getAnimationManager()->getRunningTimelineName(), "open");
    // The window is 680 by 1200: the background covers it, the wrapper fits inside it.
    EXPECT_FLOAT_EQ(prompt->getChildren().at(0)->getScale(), 4.0f);
    EXPECT_FLOAT_EQ(prompt->getChildren().at(1)->getScale(), 0.5f);

    KestrowPrivacyPromptLayer::Show();
    EXPECT_NE(KestrowPrivacyPromptLayer::current(), prompt);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "a second Show replaces the first prompt";
}

TEST_F(KestrowPrivacyPromptLayerTest, ConfirmingStoresTheConsentPlaysCloseAndRemovesThePrompt) {
    writeFile("KestrowPrivacyPromptLayer.ccbi", promptLayout(kLabel));
    engine::Scene* scene = runScene();
    KestrowPrivacyPromptLayer::Show();
    KestrowPrivacyPromptLayer* prompt = KestrowPrivacyPromptLayer::current();
    ASSERT_NE(prompt, nullptr);
    std::vector<engine::ControlButton*> buttons;
    for (engine::Node* node : prompt->getChildren().at(1)->getChildren())
        if (auto* b = dynamic_cast<engine::ControlButton*>(node)) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->getTitleForState(engine::Control::State::NORMAL), "Politique de confidentialité");
    EXPECT_EQ(buttons[1]->getTitleForState(engine::Control::State::NORMAL), "Acceptez");

    buttons[0]->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(engine::Application::getInstance().getOpenedUrls(), std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_EQ(prompt->getParent(), scene) << "the link leaves the prompt up";

    ad::AdUtils::shared()->banner->visibleHide();
    buttons[1]->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(ad::AdUtils::shared()->banner->isVisible()) << "the prompt stays until its close timeline ends";
    EXPECT_EQ(KestrowPrivacy::getInstance()->getPrivacyPromptState(), KestrowPrivacy::kPromptConfirmed);
    EXPECT_EQ(prompt->getAnimationManager()->getRunningTimelineName(), "close");
    step(20);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(KestrowPrivacyPromptLayer::current(), nullptr);
    EXPECT_TRUE(ad::AdUtils::shared()->banner->isVisible());
}

TEST_F(KestrowPrivacyPromptLayerTest, AMemberOfTheWrongKindIsReportedAndLeftUnset) {
    writeFile("KestrowPrivacyPromptLayer.ccbi", promptLayout(R"({"class": "Node", "member": "lbPrivacyContent"})"));
    engine::CapturingLog log;
    runScene();
    KestrowPrivacyPromptLayer::Show();
    ASSERT_NE(KestrowPrivacyPromptLayer::current(), nullptr);
    EXPECT_TRUE(log.contains("kestrow_sdk/KestRowClass/Privacy/KestrowPrivacyPromptLayer"));
}

TEST_F(KestrowPrivacyPromptLayerTest, AMissingLayoutShowsNothing) {
    engine::Scene* scene = runScene();
    KestrowPrivacyPromptLayer::Show();
    step(2);
    for (engine::Node* node : scene->getChildren()) EXPECT_EQ(node->getChildrenCount(), 0u);
}

}  // namespace
