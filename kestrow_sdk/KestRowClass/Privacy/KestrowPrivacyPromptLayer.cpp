#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacyPromptLayer.h"

#include <algorithm>
#include <new>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "kestrow_sdk/KestRowClass/Privacy/KestrowLanguage.h"
#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacy.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "platform/AndroidLog.h"

KestrowPrivacyPromptLayer* KestrowPrivacyPromptLayer::current_ = nullptr;

namespace {

constexpr const char* kSourceFile = "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacyPromptLayer";
constexpr const char* kCloseTimeline = "close";

}  // namespace

KestrowPrivacyPromptLayer* KestrowPrivacyPromptLayer::create() {
    auto* layer = new (std::nothrow) KestrowPrivacyPromptLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

KestrowPrivacyPromptLayer* KestrowPrivacyPromptLayer::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("KestrowPrivacyPromptLayer", KestrowPrivacyPromptLayerLoader::create());
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    auto* layer = dynamic_cast<KestrowPrivacyPromptLayer*>(
        reader->readNodeGraphFromFile(kLayoutFile, nullptr, "KestrowPrivacyPromptLayer"));
    if (layer) layer->setAnimationManager(reader->getAnimationManager());
    return layer;
}

void KestrowPrivacyPromptLayer::Show() {
    if (current_) current_->removeFromParent();
    current_ = Layer();
    if (!current_) return;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(current_, kZOrder);
}

KestrowPrivacyPromptLayer::~KestrowPrivacyPromptLayer() {
    if (current_ == this) current_ = nullptr;
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
}

void KestrowPrivacyPromptLayer::setAnimationManager(engine::AnimationManager* manager) {
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    animationManager_ = manager;
    if (animationManager_) animationManager_->setDelegate(this);
}

engine::Control::Handler KestrowPrivacyPromptLayer::onResolveControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    if (target != static_cast<engine::Ref*>(this)) return {};
    if (selectorName == "onConfirmClick") return [this](engine::Ref*, engine::Control::EventType) { onConfirmClick(); };
    if (selectorName == "onLinkClick") return [this](engine::Ref*, engine::Control::EventType) { onLinkClick(); };
    return {};
}

template <class T>
void KestrowPrivacyPromptLayer::bindTyped(T*& slot, const char* memberName, engine::Node* node) {
    slot = dynamic_cast<T*>(node);
    if (!slot) {
        platform::AndroidLog::print(platform::AndroidLogPriority::Error, "assert", "%s, onAssignLayoutMember, %s",
                                    kSourceFile, memberName);
    }
}

bool KestrowPrivacyPromptLayer::onAssignLayoutMember(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    if (target != static_cast<engine::Ref*>(this)) return false;
    if (memberName == "lbPrivacyContent") {
        bindTyped(description_, "lbPrivacyContent", node);
    } else if (memberName == "btnPrivacyLink") {
        bindTyped(linkButton_, "btnPrivacyLink", node);
    } else if (memberName == "btnPrivacyConfirm") {
        bindTyped(confirmButton_, "btnPrivacyConfirm", node);
    } else if (memberName == "ndBg") {
        background_ = node;
    } else if (memberName == "layerWrapper") {
        wrapper_ = node;
    } else {
        return false;
    }
    return true;
}

void KestrowPrivacyPromptLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    KestrowTool::swallowTouches(this);
    if (description_) {
        description_->setString(KestrowLanguage::_privacyDes);
        description_->setOverflow(engine::Label::Overflow::SHRINK);
    }
    if (linkButton_) linkButton_->setTitleForState(KestrowLanguage::_privacyLink, engine::Control::State::NORMAL);
    if (confirmButton_) {
        confirmButton_->setTitleForState(KestrowLanguage::_privacyButton, engine::Control::State::NORMAL);
    }
}

void KestrowPrivacyPromptLayer::onEnter() {
    engine::Layer::onEnter();
    if (animationManager_ && !animationManager_->isTimelineRunning()) {
        const std::string autoPlay = animationManager_->getAutoPlayTimeline();
        if (!autoPlay.empty()) animationManager_->playTimeline(autoPlay);
    }
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    auto ratios = [&](engine::Node* node, float& widthRatio, float& heightRatio) {
        const engine::Size size = node->getContentSize();
        if (size.width <= 0 || size.height <= 0) return false;
        widthRatio = window.width / size.width;
        heightRatio = window.height / size.height;
        return true;
    };
    float widthRatio = 1, heightRatio = 1;
    if (background_ && ratios(background_, widthRatio, heightRatio)) {
        background_->setScale(std::max(widthRatio, heightRatio));
    }
    if (wrapper_ && ratios(wrapper_, widthRatio, heightRatio)) wrapper_->setScale(std::min(widthRatio, heightRatio));
    setKeyboardEnabled(true);
}

void KestrowPrivacyPromptLayer::onExit() {
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    KestrowPrivacy::setBannerVisible(true);
    engine::Layer::onExit();
}

void KestrowPrivacyPromptLayer::onConfirmClick() {
    KestrowPrivacy::getInstance()->setPrivacyPromptState(KestrowPrivacy::kPromptConfirmed);
    if (animationManager_) animationManager_->playTimeline(kCloseTimeline);
}

void KestrowPrivacyPromptLayer::onLinkClick() {
    engine::Application::getInstance().openURL(KestrowPrivacy::getInstance()->getPrivacyURL());
}

void KestrowPrivacyPromptLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name != kCloseTimeline) return;
    removeFromParent();
    KestrowPrivacy::setBannerVisible(true);
}

KestrowPrivacyPromptLayerLoader* KestrowPrivacyPromptLayerLoader::create() {
    auto* loader = new (std::nothrow) KestrowPrivacyPromptLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* KestrowPrivacyPromptLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return KestrowPrivacyPromptLayer::create();
}
