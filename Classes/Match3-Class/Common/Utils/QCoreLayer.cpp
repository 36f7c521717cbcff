#include "Match3-Class/Common/Utils/QCoreLayer.h"

#include <new>

#include "App-Class/AppPlatform.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

uint32_t QCoreLayer::_count = 0;

QCoreLayer::QCoreLayer() { ++_count; }

QCoreLayer::~QCoreLayer() { --_count; }

QCoreLayer* QCoreLayer::create() {
    auto* layer = new (std::nothrow) QCoreLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::NodeLoaderLibrary* QCoreLayer::createLoaderLibrary() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return library;
}

namespace {

// The library every QCoreLayer::Layer read uses, made again when the game's default loaders
// change. Readers only look loaders up, so one library serves all reads; it stays for the
// process (hundreds of layers are read per level).
engine::NodeLoaderLibrary* sharedLoaderLibrary() {
    static engine::NodeLoaderLibrary* library = nullptr;
    static uint64_t generation = 0;
    const uint64_t current = engine::NodeLoaderLibrary::getDefaultLoadersGeneration();
    if (library == nullptr || generation != current) {
        if (library != nullptr) library->release();
        library = QCoreLayer::createLoaderLibrary();
        library->retain();
        generation = current;
    }
    return library;
}

}  // namespace

QCoreLayer* QCoreLayer::Layer(const std::string& file) { return readLayer<QCoreLayer>(file, sharedLoaderLibrary(), true); }

void QCoreLayer::setCbOnExit(ExitCallback callback) {
    if (!callback) {
        setExitCallback(nullptr);
        return;
    }
    setExitCallback([callback = std::move(callback)](const std::string& layoutName, common::LayoutLayer* layer) {
        callback(layoutName, static_cast<QCoreLayer*>(layer));
    });
}

QCoreLayer* QCoreLayer::getCoreLayer(const std::string& name) const {
    return dynamic_cast<QCoreLayer*>(getByName(name));
}

QCoreBtn* QCoreLayer::getCoreBtn(const std::string& name) const { return dynamic_cast<QCoreBtn*>(getByName(name)); }

void QCoreLayer::iPlayAnim(const std::string& name) {
    if (engine::AnimationManager* manager = getAnimManager()) {
        // An idle loop reports every second: the line is joined in the call, not built here.
        AppPlatform::getInstance()->reportLog("QCoreLayer::iPlayAnim:", manager->getFileName());
    }
    common::LayoutLayer::iPlayAnim(name);
}

common::LayoutLayer* QCoreLayer::asLayerOfThisSide(engine::Node* node) const { return dynamic_cast<QCoreLayer*>(node); }
