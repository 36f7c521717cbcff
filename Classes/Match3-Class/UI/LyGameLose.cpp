#include "Match3-Class/UI/LyGameLose.h"

#include <new>

#include "App-Class/AppLoading.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/LyGameLoseLoader.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace {
constexpr int32_t kEggLevel = 7;
}

LyGameLose* LyGameLose::create() {
    auto* dialog = new (std::nothrow) LyGameLose();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

LyGameLose* LyGameLose::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyGameLose", LyGameLoseLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return readLayerOrEmpty<LyGameLose>("lyGameLose", library, "LyGameLose");
}

bool LyGameLose::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("lbLevel", lbLevel_) || BIND_LAYOUT_MEMBER("btnX", btnX_) ||
           BIND_LAYOUT_MEMBER("btnPlay", btnPlay_));
    return true;
}

void LyGameLose::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    if (btnX_) btnX_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onCloseClick(button, tag); };
    if (btnPlay_) {
        btnPlay_->ingroPlayEffect();
        btnPlay_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onPlayClick(button, tag); };
    }
    setKeyboardEnabled(true);
    // Only what the gift egg of this dialog grants reaches the next attempt.
    M3GVar::_boostCandyFreeArray.clear();
}

void LyGameLose::onEnter() {
    QCoreLayer::onEnter();
    if (lbLevel_) lbLevel_->setString(std::to_string(M3GVar::_lvId));
    iPlayAnim(PlayerData::getInstance()->getMaxLevel() < kEggLevel ? "in_goal" : "in_egg");
}

void LyGameLose::onPlayClick(QCoreBtn*, int32_t) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildByTag(LyGame::kTransitionTag)) return;
    if (AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_LEVEL)) scene->addChild(loading, 0, LyGame::kTransitionTag);
}

void LyGameLose::onCloseClick(QCoreLayer*, int32_t) { LyGame::backToMap(); }

void LyGameLose::onKeyBack() { onCloseClick(nullptr, 0); }
