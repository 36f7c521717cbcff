/*
 * Overlay that displays the static object counters of three classes, one label each. It only reads
 * the counters, once on entering the scene and then on every update, so the numbers follow objects
 * as they come and go.
 */
#include "Match3-Class/UI/LyMemCheck.h"

#include <new>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyMemCheckLoader.h"
#include "engine/scene/Label.h"

LyMemCheck* LyMemCheck::create() {
    auto* overlay = new (std::nothrow) LyMemCheck();
    if (overlay && overlay->init()) {
        overlay->autorelease();
        return overlay;
    }
    delete overlay;
    return nullptr;
}

LyMemCheck* LyMemCheck::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyMemCheck", LyMemCheckLoader::create());
    return readLayerOrEmpty<LyMemCheck>("lyMemCheck", library, "LyMemCheck");
}

bool LyMemCheck::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("lb_QCoreLayer", lbQCoreLayer_) || BIND_LAYOUT_MEMBER("lb_GameCandy", lbGameCandy_) ||
           BIND_LAYOUT_MEMBER("lb_EfxCandyDie", lbEfxCandyDie_));
    return true;
}

void LyMemCheck::onEnter() {
    QCoreLayer::onEnter();
    // Fills the labels at once, so the layout's own texts are not left standing until the first
    // update.
    showCounts();
    scheduleUpdate();
}

void LyMemCheck::update(float) { showCounts(); }

// Each label is checked separately, so a layout may leave out any of them and the others still
// work. The texts are rebuilt on every call, changed or not.
void LyMemCheck::showCounts() {
    if (lbQCoreLayer_) lbQCoreLayer_->setString("QCoreLayer:" + std::to_string(QCoreLayer::_count));
    if (lbGameCandy_) lbGameCandy_->setString("GameCandy:" + std::to_string(GameCandy::_count));
    if (lbEfxCandyDie_) lbEfxCandyDie_->setString("EfxCandyDie:" + std::to_string(EfxCandyDie::_count));
}
