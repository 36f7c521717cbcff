/*
 * Builds a table cell from its layout file and fills it with an ad icon. Layer() registers the
 * loader and reads the layout; during that read onAssignLayoutMember binds the icon slot, which
 * setContent() needs afterwards. The animation manager is handed over last and drives the replay
 * on entering.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewCell.h"

#include <new>

#include "engine/assets/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconLayer.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowLayoutHelpers.h"

namespace {
// Names the source in the assertion line that bindLayoutMember logs.
constexpr const char* kSourceFile = "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewCell";
}

KestrowTableViewCell* KestrowTableViewCell::create() {
    auto* cell = new (std::nothrow) KestrowTableViewCell();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

KestrowTableViewCell* KestrowTableViewCell::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader(kLayoutFile, KestrowTableViewCellLoader::create());
    // The existence check needs the name with its extension, while the reader below is given the
    // bare name.
    if (!engine::FileUtils::getInstance().isFileExist(std::string(kLayoutFile) + "." +
                                                      engine::LayoutReader::FILE_EXTENSION)) {
        return nullptr;
    }
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    // The cast gives null when the root node is of another class, and the caller gets that null.
    auto* cell = dynamic_cast<KestrowTableViewCell*>(reader->readNodeGraphFromFile(kLayoutFile, nullptr, kLayoutFile));
    if (cell) cell->setAnimationManager(reader->getAnimationManager());
    return cell;
}

void KestrowTableViewCell::setContent(const std::string& iconLayoutPath) {
    // A missing icon layout leaves the cell in place but empty. If nodeIconAd was not bound,
    // toParentLayer() returns without adding the icon.
    if (KestrowIconLayer* icon = KestrowIconLayer::Layer(iconLayoutPath)) icon->toParentLayer(nodeIconAd);
}

bool KestrowTableViewCell::onAssignLayoutMember(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    // The member is claimed for this cell's own graph alone; the same name on another target is
    // answered with false.
    if (target != static_cast<engine::Ref*>(this) || memberName != "nodeIconAd") return false;
    kestrow::bindLayoutMember(nodeIconAd, node, kSourceFile, __func__, __LINE__);
    // True means the name was recognised, not that binding worked: a null node is logged, leaves
    // the slot null and still ends here.
    return true;
}

void KestrowTableViewCell::onEnter() {
    engine::TableViewCell::onEnter();
    kestrow::replayAutoPlayUnlessRunning(animationManager_.get());
}

void KestrowTableViewCell::onExit() {
    // The test leaves a delegate set by another object in place.
    if (animationManager_ && animationManager_->getDelegate() == this) animationManager_->setDelegate(nullptr);
    engine::TableViewCell::onExit();
}

KestrowTableViewCellLoader* KestrowTableViewCellLoader::create() {
    auto* loader = new (std::nothrow) KestrowTableViewCellLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* KestrowTableViewCellLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return KestrowTableViewCell::create();
}
