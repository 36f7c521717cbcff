/*
 * Builds one icon cell and ties it to the animation manager of its layout. Layer() registers the
 * cell's loader, reads the layout and leaves the reader's manager on the cell as its user object.
 * Entering the scene moves that manager into animationManager_, and leaving the scene or
 * destruction detaches the cell from it. The icon is added separately by setContent(), into the
 * node that the reader bound through onAssignLayoutMember().
 */
#include "App-Class/KestrowAd/KestrowGameOverIconAdCell.h"

#include <new>

#include "App-Class/KestrowAd/KestrowGameOverIconAdCellLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconLayer.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowLayoutHelpers.h"

namespace {
constexpr const char* kSourceFile = "Classes/App-Class/KestrowAd/KestrowGameOverIconAdCell";
}

KestrowGameOverIconAdCell* KestrowGameOverIconAdCell::create() {
    auto* cell = new (std::nothrow) KestrowGameOverIconAdCell();
    // The allocation returns null instead of throwing, and a failed init() falls through to the
    // delete, which accepts null as well.
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

KestrowGameOverIconAdCell* KestrowGameOverIconAdCell::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // Without this loader the reader could not build this cell type for the name, and the cast
    // below would give null.
    library->registerNodeLoader(kLayoutFile, KestrowGameOverIconAdCellLoader::create());
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    auto* cell = dynamic_cast<KestrowGameOverIconAdCell*>(reader->readNodeGraphFromFile(kLayoutFile, nullptr, kLayoutFile));
    if (cell) cell->setUserObject(reader->getAnimationManager());
    return cell;
}

KestrowGameOverIconAdCell::~KestrowGameOverIconAdCell() { kestrow::leaveManager(animationManager_.get(), this); }

void KestrowGameOverIconAdCell::setContent(const std::string& iconLayoutPath) {
    KestrowIconLayer* icon = KestrowIconLayer::Layer(iconLayoutPath);
    if (!icon) return;
    // Reached only with a built icon, so a failed build never makes a hidden cell appear.
    setVisible(true);
    icon->toParentLayer(nodeIconAd);
}

bool KestrowGameOverIconAdCell::onAssignLayoutMember(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    if (target != static_cast<engine::Ref*>(this) || memberName != "nodeIconAd") return false;
    kestrow::bindLayoutMember(nodeIconAd, node, kSourceFile, __func__, __LINE__);
    return true;
}

void KestrowGameOverIconAdCell::onEnter() {
    engine::TableViewCell::onEnter();
    kestrow::adoptUserObjectManager(this, animationManager_, this);
}

void KestrowGameOverIconAdCell::onExit() {
    engine::TableViewCell::onExit();
    kestrow::leaveManager(animationManager_.get(), this);
}

void KestrowGameOverIconAdCell::completedAnimationSequenceNamed(const std::string& name) {
    // Removal may release the last reference and destroy the cell, so nothing may touch it
    // afterwards.
    if (name == "close") removeFromParent();
}
