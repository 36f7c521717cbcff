// The layers a level start builds for its pools, read from documents already in the layout cache
// (as every level session after a process's first reads them): one iteration reads each preload
// record's layout file once and frees the layers again.
#include <benchmark/benchmark.h>

#include <string>

#include "Common/Engine/LayoutReaderAdditions.h"
#include "FreshHeap.h"
#include "Match3-Class/Common/Utils/M3PreloadLists.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

void readEveryPreloadLayerOnce() {
    for (const s_layout_preload& record : CtlGamePool::getInstance()->getPreloadLayout())
        benchmark::DoNotOptimize(QCoreLayer::Layer(record.name));
    engine::AutoreleasePool::current().clear();
}

// Apart, so that a profile can tell the reads from the parse before them.
[[gnu::noinline]] void readEveryPreloadLayer() { readEveryPreloadLayerOnce(); }

void BM_ReadThePreloadLayersFromCachedDocuments(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance().reset();
    engine::FileUtils::getInstance().setResourceRoot(MARLOWEN_DEFAULT_ASSETS);
    engine::FileUtils::getInstance().addSearchPath("layouts");
    engine::LayoutReader::clearCache();
    engine::TextureCache::getInstance()->removeAllTextures();
    bench::FreshHeap heap;  // the documents, the pictures and the layers read from them
    engine::NodeLoaderLibrary::resetDefaultLoaders();
    LayoutReaderAdditions::registerDefaultLoaders();
    for (const std::string& sheet : M3_INIT_PLISTS)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist");
    readEveryPreloadLayerOnce();  // parses the documents
    if (engine::LayoutReader::loadDocument(CtlGamePool::getInstance()->getPreloadLayout().front().name) == nullptr)
        state.SkipWithError("the layout files are missing");

    for (auto _ : state) readEveryPreloadLayer();

    state.counters["layers"] = static_cast<double>(CtlGamePool::getInstance()->getPreloadLayout().size());
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::LayoutReader::clearCache();
    engine::NodeLoaderLibrary::resetDefaultLoaders();
    engine::FileUtils::getInstance().reset();
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_ReadThePreloadLayersFromCachedDocuments)->Unit(benchmark::kMicrosecond);

}  // namespace
