/*
 * Random draws and grid steps are forwarded to the shared helpers, while the touch locks, the
 * configuration reader and the splitter are implemented here. A lock is a layer added to whichever
 * scene is running at the time of the call; the timed one removes itself, the tagged one waits for
 * its unlock. The configuration reader shares one map of parsed documents between calls, keyed by
 * file name.
 */
#include "Match3-Class/Common/Utils/ZelUtil.h"

#include <map>
#include <utility>

#include "App-Class/AppPlatform.h"
#include "Common/Utils/GridStep.h"
#include "Common/Utils/RandomDraw.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kTagLockDepth = 100000;

// An empty layer with a scene-graph touch listener that claims and swallows every touch.
engine::Layer* createTouchLockLayer() {
    engine::Layer* layer = engine::Layer::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    return layer;
}

engine::Scene* runningSceneOrLog(const char* what) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) engine::Log::format(engine::LogLevel::Warning, "ZelUtil", "%s: no running scene, no lock", what);
    return scene;
}

}  // namespace

int32_t ZelUtil::randomInt(int32_t a, int32_t b) { return common::RandomDraw::randomInt(a, b); }

int32_t ZelUtil::randomIndexByRatio(const std::vector<int32_t>& weights) {
    return common::RandomDraw::randomIndexByRatio(weights);
}

engine::Vec2 ZelUtil::up(const engine::Vec2& p) { return common::GridStep::up(p); }
engine::Vec2 ZelUtil::down(const engine::Vec2& p) { return common::GridStep::down(p); }
engine::Vec2 ZelUtil::left(const engine::Vec2& p) { return common::GridStep::left(p); }
engine::Vec2 ZelUtil::right(const engine::Vec2& p) { return common::GridStep::right(p); }
engine::Vec2 ZelUtil::upLeft(const engine::Vec2& p) { return common::GridStep::upLeft(p); }
engine::Vec2 ZelUtil::upRight(const engine::Vec2& p) { return common::GridStep::upRight(p); }
engine::Vec2 ZelUtil::downLeft(const engine::Vec2& p) { return common::GridStep::downLeft(p); }
engine::Vec2 ZelUtil::downRight(const engine::Vec2& p) { return common::GridStep::downRight(p); }

// Each call adds its own layer with its own timer, so overlapping calls keep touches blocked until
// the last timer has run out. Without a running scene nothing is locked, but both log reports are
// still sent.
void ZelUtil::LockScreenForSec(float seconds) {
    AppPlatform::getInstance()->reportLog("LockScreenForSec start");
    if (engine::Scene* scene = runningSceneOrLog("LockScreenForSec")) {
        engine::Layer* layer = createTouchLockLayer();
        scene->addChild(layer);
        layer->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    }
    // Marks the end of the call, not of the lock.
    AppPlatform::getInstance()->reportLog("LockScreenForSec end");
}

// An existing layer of the same tag is not looked for: two locks under one tag add two layers and
// need two unlocks.
void ZelUtil::LockScreenByTag(int32_t tag) {
    if (engine::Scene* scene = runningSceneOrLog("LockScreenByTag")) {
        scene->addChild(createTouchLockLayer(), kTagLockDepth, tag);
    }
}

// Searches the scene that is running now, so a lock added to a scene that has since been replaced
// is not found here.
void ZelUtil::unLockScreenByTag(int32_t tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && scene->getChildByTag(tag)) scene->removeChildByTag(tag);
}

json11::Json ZelUtil::getConfigWithName(const std::string& fileName) {
    // The last document each file gave with its text: the file is read every time, and the same
    // text, in this session or a later one, gives the same document without parsing it again.
    struct KeptDocument {
        std::string text;
        json11::Json document;
    };
    // Lives until the program ends and holds at most one document per file name; a changed text
    // replaces the older entry.
    static std::map<std::string, KeptDocument, std::less<>> kept;
    std::string text = engine::FileUtils::getInstance().getStringFromFile(fileName);
    const auto found = kept.find(fileName);
    // Comparing the whole text, not just the name, is what lets a file that changed on disk take
    // effect at the next call. The returned Json shares the kept document's immutable data, so
    // this copy is cheap.
    if (found != kept.end() && found->second.text == text) return found->second.document["main_sheet"];
    std::string error;
    json11::Json document = json11::Json::parse(text, error);
    if (!error.empty()) {
        // The entry belongs to an older text of this file. Dropping it means that even the return
        // of that older text is parsed afresh.
        if (found != kept.end()) kept.erase(found);
        return json11::Json();
    }
    // Must be taken before the document is moved into the map on the next line, since the local is
    // not usable after that. A document without this member is kept as well, so its null answer is
    // also repeated without parsing.
    const json11::Json sheet = document["main_sheet"];
    kept.insert_or_assign(fileName, KeptDocument{std::move(text), std::move(document)});
    return sheet;
}

// Pieces are added behind whatever the list already holds; the caller clears it if needed. Empty
// text adds nothing.
void ZelUtil::splitString(const std::string& text, std::vector<std::string>& out, const std::string& separator) {
    if (text.empty()) return;
    // An empty separator would be found at the same position again and again and the loop below
    // would never end, so the whole text becomes one piece.
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    size_t begin = 0;
    for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, begin)) {
        out.push_back(text.substr(begin, found - begin));
        begin = found + separator.size();
    }
    // With ",", the text "a,,b," gives "a", "" and "b": the loop keeps the empty middle piece, and
    // here begin equals the size, so no fourth piece follows.
    if (begin < text.size()) out.push_back(text.substr(begin));
}
