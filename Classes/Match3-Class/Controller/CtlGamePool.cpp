/*
 * Lends layers, skeletons and particle systems from pools kept by file name and takes them back
 * when they leave the scene. A getter moves a node from its pool's idle list to the lent list,
 * building one if needed; the node's exit callback leads to giveBack, which makes it idle again or
 * lets it go when the pool is full. The pool owns one reference to each node in either list, taken
 * by the creator. checkPool trims and tops up the idle lists, and layerIndex_ must mirror layers_.
 * The looping frame animations are separate and live in the engine's animation cache.
 */
#include "Match3-Class/Controller/CtlGamePool.h"

#include <algorithm>
#include <cstdio>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RandomEngine.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleSystemQuad.h"

namespace {

std::string layoutFile(const std::string& stem) {
    return stem + "." + engine::LayoutReader::FILE_EXTENSION;
}

template <class T>
bool contains(const std::vector<T*>& nodes, T* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

// One name for the three node types, so the templates below can cut a node's tie to its pool
// without knowing its type.
void clearExitCallback(QCoreLayer* layer) { layer->setCbOnExit(nullptr); }
void clearExitCallback(QCoreSpine* spine) { spine->setCbOnExit(nullptr); }
void clearExitCallback(engine::ParticleSystem* system) { system->setCbOnExit(nullptr); }

// The frames of one looping variant: `count` frames starting at `start`, wrapping round.
engine::Animation* loopingAnimation(const char* frameFormat, int formatArg, bool withArg, int start, int count,
                                    float delay) {
    std::vector<engine::SpriteFrame*> frames;
    char name[64];
    // Start 4 of 35 frames runs i from 39 to 73, which modulo 35 gives the frames 4 to 34 and then
    // 0 to 3.
    for (int i = start + count; i < start + 2 * count; ++i) {
        if (withArg) {
            std::snprintf(name, sizeof name, frameFormat, formatArg, i % count);
        } else {
            std::snprintf(name, sizeof name, frameFormat, i % count);
        }
        frames.push_back(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    }
    return engine::Animation::createWithSpriteFrames(frames, delay, CtlGamePool::kAnimationLoops);
}

// The key in the animation cache, built by the same function for storing and fetching; color 3,
// variant 1 gives normal_die_3_1.
std::string dieAnimationName(CANDY_COLOR color, int variant) {
    return "normal_die_" + std::to_string(static_cast<int>(color)) + "_" + std::to_string(variant);
}

std::string snowAnimationName(int variant) { return "snow_drop_" + std::to_string(variant); }

// A new animate action over the cached animation; null when it is missing or has no frames.
engine::Animate* animateCached(const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
    if (animation == nullptr || animation->getFrames().empty()) return nullptr;
    return engine::Animate::create(animation);
}

}  // namespace

// Kept for the life of the process and never destroyed: the nodes it holds stay reachable to the
// end, and no exit-time destructor releases nodes after the engine is gone.
CtlGamePool* CtlGamePool::getInstance() {
    static CtlGamePool* instance = new CtlGamePool();
    return instance;
}

CtlGamePool::CtlGamePool() {
    buildPreloadList();
    installDefaultCreators();
}

// Only lists the layouts; a pool comes into being when a record goes to initLayoutPoolByUpdate.
// Each of the six colors adds 10 + 5 records, and the six shared ones bring the list to 96.
void CtlGamePool::buildPreloadList() {
    for (int c = 1; c <= 6; ++c) {
        const std::string color = std::to_string(c);
        const std::vector<s_layout_preload> perColor = {
            {"Candy_Init_1_" + color, 3, 20},
            {"Candy_he_1_" + color, 3, 20},
            {"Candy_Die_1_" + color + "_0", 3, 20},
            {"Candy_Die_1_" + color + "_1", 3, 20},
            {"Candy_Die_2_" + color, 2, 15},
            {"Candy_Die_3_" + color, 2, 15},
            {"Candy_Die_4_" + color, 2, 15},
            {"Candy_Die_5_" + color, 2, 15},
            {"efxCrush_L_Cross_Hor" + color, 1, 1},
            {"efxCrush_L_Cross_Ver" + color, 1, 1},
        };
        for (const s_layout_preload& record : perColor) preload_.push_back(record);
        for (int kind : {2, 3, 5, 4, 24})
            preload_.push_back({"Candy_Init_" + std::to_string(kind) + "_" + color + "_1", 3, 20});
    }
    const std::vector<s_layout_preload> once = {
        {"Candy_Die_5di", 2, 15},     {"Candy_Die_4_0", 2, 15},      {"efxCrush_S_Cross", 1, 1},
        {"efxCrush_L_Bomb", 1, 1},    {"Candy_Die_6_circle", 1, 1},  {"Candy_Die_6_candy_hit", 3, 20},
    };
    for (const s_layout_preload& record : once) preload_.push_back(record);
    // The full file name becomes the pool's key, so a later request finds the preloaded pool only
    // if it includes the extension.
    for (s_layout_preload& record : preload_) record.name = layoutFile(record.name);
}

// Each default creator retains its node, and that reference belongs to the pool. An idle node
// usually has no parent to hold it, so without the retain it would be gone at the end of the
// frame.
void CtlGamePool::installDefaultCreators() {
    // A layout file that cannot be read gives an empty layer of that name (logged by the reader),
    // so pieces still work without their content files.
    layerCreator_ = [](const std::string& name, const std::string&) -> QCoreLayer* {
        QCoreLayer* layer = layoutLayerOrEmpty(name);
        if (layer) layer->retain();
        return layer;
    };
    // Skeleton and atlas have separate names; the other two creators ignore the second string.
    spineCreator_ = [](const std::string& name, const std::string& atlas) -> QCoreSpine* {
        QCoreSpine* spine = QCoreSpine::createWithBinaryFile(name + ".skel", atlas + ".atlas", 1);
        if (spine) spine->retain();
        return spine;
    };
    particleCreator_ = [](const std::string& name, const std::string&) -> engine::ParticleSystem* {
        engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(name);
        if (system) system->retain();
        return system;
    };
}

// --- Registering ------------------------------------------------------------------------------

template <class T>
typename std::map<std::string, CtlGamePool::poolItem<T>>::iterator CtlGamePool::registerPool(
    std::map<std::string, poolItem<T>>& pools, const std::string& name, const std::string& secondName,
    poolItem<T> pool) {
    // In place before the first node is built: every node's exit callback points at its pool.
    auto [registered, added] = pools.try_emplace(name, std::move(pool));
    // A name that is already pooled keeps its pool and its counts; the new settings are dropped,
    // and the end iterator tells the caller so.
    if (!added) return pools.end();
    poolItem<T>& placed = registered->second;
    placed.fileName = name;
    placed.secondName = secondName;
    for (int32_t built = 0; built < placed.initCount; ++built) {
        T* node = build(placed);
        if (node == nullptr) continue;  // nothing to add; the next lending tries again
        placed.idle.push_back(node);
        ++placed.idleCount;
    }
    return registered;
}

void CtlGamePool::initLayoutPoolByUpdate(const s_layout_preload& record) {
    poolItem<QCoreLayer> pool;
    pool.initCount = record.initCount;
    pool.maxCount = record.maxCount;
    pool.creator = layerCreator_;
    initQCoreLayers(record.name, std::move(pool));
}

void CtlGamePool::initQCoreLayers(const std::string& name, poolItem<QCoreLayer> pool) {
    auto registered = registerPool(layers_, name, name, std::move(pool));
    // The index points at the map's own entry, which std::map keeps at one address until it is
    // erased. Code that erases the entry must drop this pointer too.
    if (registered != layers_.end()) layerIndex_.emplace(registered->first, &registered->second);
}

CtlGamePool::poolItem<QCoreLayer>* CtlGamePool::findLayerPool(const std::string& name) {
    auto found = layerIndex_.find(name);
    return found == layerIndex_.end() ? nullptr : found->second;
}

void CtlGamePool::initQCoreSpines(const std::string& name, const std::string& atlasName, poolItem<QCoreSpine> pool) {
    registerPool(spines_, name, atlasName, std::move(pool));
}

void CtlGamePool::initPartSyss(const std::string& name, poolItem<engine::ParticleSystem> pool) {
    registerPool(particles_, name, name, std::move(pool));
}

template <class T>
T* CtlGamePool::build(poolItem<T>& pool) {
    // The new node is in neither list yet; the caller puts it into idle or lent. A missing or
    // failing creator gives null, which the callers have to expect.
    T* node = pool.creator ? pool.creator(pool.fileName, pool.secondName) : nullptr;
    // Every node the pool holds, idle or lent, carries the callback; only lent ones come back.
    if (node != nullptr) markLent(pool, node);
    return node;
}

// --- Lending ----------------------------------------------------------------------------------

template <class T>
T* CtlGamePool::takeNode(poolItem<T>& pool, bool pooledOnly) {
    // Takes the node that has been in the idle list longest, or builds one when the list is empty.
    // maxCount does not limit lending, only how many nodes stay idle. With pooledOnly an empty
    // list gives null instead of a new node.
    T* node = nullptr;
    if (!pool.idle.empty()) {
        node = pool.idle.front();
        pool.idle.erase(pool.idle.begin());
        --pool.idleCount;
        // A node given back while its old tree was leaving the scene may still hang there; it is
        // no longer idle, so the exit this removal may cause changes nothing. Without cleanup:
        // the updates of its own children (skeletons, particles) must survive the move.
        node->removeFromParentAndCleanup(false);
    } else if (!pooledOnly) {
        node = build(pool);
    }
    if (node != nullptr) pool.lent.push_back(node);
    return node;
}

CtlGamePool::poolItem<QCoreLayer>& CtlGamePool::layerPoolFor(const std::string& file) {
    // An unknown file gets its pool on first use. The lookup has just failed, so registerPool
    // meets no duplicate and its result can be dereferenced without a test for end.
    poolItem<QCoreLayer>* found = findLayerPool(file);
    if (found == nullptr) {
        poolItem<QCoreLayer> pool;
        pool.initCount = kOnDemandInit;
        pool.maxCount = kOnDemandCap;
        pool.creator = layerCreator_;
        auto registered = registerPool(layers_, file, file, std::move(pool));
        found = &registered->second;
        layerIndex_.emplace(registered->first, found);
    }
    return *found;
}

QCoreLayer* CtlGamePool::getLayoutLayer(const std::string& file, bool pooledOnly) {
    return lendLayer(layerPoolFor(file), pooledOnly);
}

QCoreLayer* CtlGamePool::getLayoutLayer(const std::string& file, bool pooledOnly, LayerPoolRef& kept) {
    // While the generation matches, the kept pointer is used and file is not looked at, so one ref
    // must serve one file only. Erasing a pool raises the generation: a ref kept at 4 is looked up
    // anew once the counter stands at 5, before its old pointer is followed.
    if (kept.pool == nullptr || kept.generation != layerPoolsGeneration_) {
        kept.pool = &layerPoolFor(file);
        kept.generation = layerPoolsGeneration_;
    }
    return lendLayer(*kept.pool, pooledOnly);
}

QCoreLayer* CtlGamePool::lendLayer(poolItem<QCoreLayer>& pool, bool pooledOnly) {
    QCoreLayer* layer = takeNode(pool, pooledOnly);
    if (layer == nullptr) return nullptr;
    layer->stopAllActions();
    // Timers and the completion callback belong to the last borrower, which may be gone.
    layer->unscheduleAllCallbacks();
    layer->registerCompletedAniCallBack(nullptr);
    layer->setVisible(true);
    layer->setScale(1);
    layer->setPosition(0, 0);
    return layer;
}

QCoreSpine* CtlGamePool::getSpine(const std::string& skeletonName, const std::string& atlasName) {
    // Pools are keyed by the skeleton name alone. The atlas of the first request stays with the
    // pool; another one passed later has no effect.
    if (spines_.count(skeletonName) == 0) {
        poolItem<QCoreSpine> pool;
        pool.initCount = kOnDemandInit;
        pool.maxCount = kOnDemandCap;
        pool.creator = spineCreator_;
        initQCoreSpines(skeletonName, atlasName, std::move(pool));
    }
    QCoreSpine* spine = takeNode(spines_.at(skeletonName), false);
    if (spine == nullptr) return nullptr;
    spine->stopAllActions();
    // Tracks left by the last borrower would otherwise go on playing for the new one.
    spine->clearTracks();
    spine->setVisible(true);
    return spine;
}

engine::ParticleSystemQuad* CtlGamePool::getParticleSys(const std::string& file) {
    if (particles_.count(file) == 0) {
        poolItem<engine::ParticleSystem> pool;
        pool.initCount = kOnDemandInit;
        pool.maxCount = kOnDemandCap;
        pool.creator = particleCreator_;
        initPartSyss(file, std::move(pool));
    }
    engine::ParticleSystem* system = takeNode(particles_.at(file), false);
    if (system == nullptr) return nullptr;
    return dynamic_cast<engine::ParticleSystemQuad*>(system);
}

// A layer's callback goes straight to its own pool, found once here instead of by name on every
// return (layers come and go by the thousand). A pool's nodes lose their callbacks before the
// pool goes (discard), and map entries do not move, so the pool outlives every such callback.
void CtlGamePool::markLent(poolItem<QCoreLayer>& pool, QCoreLayer* layer) {
    layer->setCbOnExit([owner = &pool](const std::string&, QCoreLayer* node) { giveBack(owner, node); });
}

void CtlGamePool::markLent(poolItem<QCoreSpine>&, QCoreSpine* spine) {
    // Unlike a layer, a skeleton returns by name: the pool is looked up on each exit, and a name
    // without a pool leaves the node alone.
    spine->setCbOnExit([this](const std::string& name, QCoreSpine* node) { autoReleaseSpine(name, node); });
}

void CtlGamePool::markLent(poolItem<engine::ParticleSystem>&, engine::ParticleSystem* system) {
    system->setCbOnExit(
        [this](const std::string& name, engine::ParticleSystem* node) { autoReleasePartSys(name, node); });
}

// --- Returning --------------------------------------------------------------------------------

template <class T>
void CtlGamePool::giveBack(std::map<std::string, poolItem<T>>& pools, const std::string& name, T* node) {
    auto found = pools.find(name);
    if (found != pools.end()) giveBack(&found->second, node);
}

template <class T>
void CtlGamePool::giveBack(poolItem<T>* found, T* node) {
    if (found == nullptr || node == nullptr) return;
    poolItem<T>& pool = *found;
    // An exit can also come from a node that is already idle, for example when checkOne detaches
    // it. Listing a node twice would lend it to two borrowers at once.
    if (contains(pool.idle, node)) return;
    auto lent = std::find(pool.lent.begin(), pool.lent.end(), node);
    if (lent == pool.lent.end()) return;  // not a node this pool holds
    pool.lent.erase(lent);
    // A full pool keeps a node that still hangs in a parent all the same; checkPool trims it.
    if (pool.idleCount < static_cast<size_t>(std::max(pool.maxCount, 0)) || node->getParent() != nullptr) {
        // Reached below the cap, or at the cap by a node that still has a parent: with maxCount 20
        // and 20 idle nodes, such a node becomes the 21st.
        pool.idle.push_back(node);
        ++pool.idleCount;
        return;
    }
    // The pool has dropped the node from both lists and now gives up its reference, so no later
    // exit may report here.
    clearExitCallback(node);
    node->autorelease();  // the node is inside its own exit; it goes at the end of the frame
}

void CtlGamePool::autoReleaseLayer(const std::string& name, QCoreLayer* layer) {
    giveBack(findLayerPool(name), layer);
}

void CtlGamePool::autoReleaseSpine(const std::string& name, QCoreSpine* spine) { giveBack(spines_, name, spine); }

void CtlGamePool::autoReleasePartSys(const std::string& name, engine::ParticleSystem* system) {
    giveBack(particles_, name, system);
}

// --- Trimming and topping up ------------------------------------------------------------------

template <class T>
void CtlGamePool::checkOne(poolItem<T>& pool) {
    // Idle nodes leave their old trees first, without cleanup because the kept ones are lent
    // again. The loop walks a copy, since a removal can run the exit callback, which leads back
    // into giveBack on this pool.
    const std::vector<T*> idle = pool.idle;
    for (T* node : idle)
        if (node->getParent() != nullptr) node->removeFromParentAndCleanup(false);
    // A negative maxCount counts as 0; cast directly, it would become a huge cap and nothing would
    // be trimmed.
    const size_t cap = static_cast<size_t>(std::max(pool.maxCount, 0));
    // With a cap of 20 and 23 idle nodes, the first 20 stay and the 3 at the back, the last to be
    // added, are released. They leave the list before that, so it never holds a released node.
    if (pool.idleCount > cap) {
        const auto keepEnd = std::next(pool.idle.begin(), static_cast<std::ptrdiff_t>(cap));
        const std::vector<T*> dropped(keepEnd, pool.idle.end());
        pool.idle.erase(keepEnd, pool.idle.end());
        pool.idleCount = cap;
        for (T* node : dropped) {
            clearExitCallback(node);
            node->release();
        }
        return;
    }
    // Adds at most one node per pass, which spreads the refilling over several calls. A maxCount
    // of 15 gives a limit of 4.5: a pool with 4 idle nodes gets a fifth, one with 5 gets none.
    if (static_cast<double>(pool.idleCount) < 0.3 * static_cast<double>(pool.maxCount) && pool.creator) {
        if (T* node = build(pool)) {
            pool.idle.push_back(node);
            ++pool.idleCount;
        }
    }
}

void CtlGamePool::checkPool() {
    for (auto& [name, pool] : layers_) checkOne(pool);
    for (auto& [name, pool] : spines_) checkOne(pool);
    for (auto& [name, pool] : particles_) checkOne(pool);
}

// --- Goal-flight pools ------------------------------------------------------------------------

template <class T>
void CtlGamePool::discard(poolItem<T>& pool) {
    // Both lists are moved out and the pool emptied before a node is touched, so nothing that runs
    // during a removal finds a node here. Callbacks are cleared before the removal for the same
    // reason. The idle nodes are detached with cleanup, unlike in takeNode and checkOne, because
    // they will not be lent again.
    std::vector<T*> idle = std::move(pool.idle);
    std::vector<T*> lent = std::move(pool.lent);
    pool.idle.clear();
    pool.lent.clear();
    pool.idleCount = 0;
    for (T* node : idle) {
        clearExitCallback(node);
        node->removeFromParentAndCleanup(true);
        node->release();
    }
    // Lent nodes stay with their borrowers, who now hold the last references.
    for (T* node : lent) {
        clearExitCallback(node);
        node->release();
    }
}

void CtlGamePool::initWithLevelSpec() {
    // Makes a pool for each goal with a flight layout, prefilled to the goal's count but no
    // further than kFlightInitMax. Goals with the same layout share the first one's pool, since
    // registering a known name changes nothing.
    for (const s_win_condition& goal : *CtlLevelData::getInstance()->getWinCondition()) {
        // Must come before the lookup, as kind is the index into the layout table.
        if (goal.kind < 0 || goal.kind >= WIN_CANDY_KIND_COUNT) continue;
        const std::string& name = FLY_MATCH_LAYOUT[goal.kind];
        if (name.empty()) continue;
        poolItem<QCoreLayer> pool;
        pool.initCount = std::min(goal.count, kFlightInitMax);
        pool.maxCount = kFlightCap;
        pool.creator = layerCreator_;
        initQCoreLayers(name, std::move(pool));
    }
}

void CtlGamePool::cleanLevelSpec() {
    // Walks the goals as the level data holds them now, so it has to run while the goals given to
    // initWithLevelSpec are still loaded. A layout shared by two goals is already gone at the
    // second, which is then skipped.
    for (const s_win_condition& goal : *CtlLevelData::getInstance()->getWinCondition()) {
        if (goal.kind < 0 || goal.kind >= WIN_CANDY_KIND_COUNT) continue;
        const std::string& name = FLY_MATCH_LAYOUT[goal.kind];
        auto found = layers_.find(name);
        if (name.empty() || found == layers_.end()) continue;
        // Emptied where it stands: its nodes' callbacks point at this entry until discard clears them.
        discard(found->second);
        // Goes before the map entry, because the key is read from that entry. The raised
        // generation then makes each kept LayerPoolRef look its pool up again.
        layerIndex_.erase(found->first);
        layers_.erase(found);
        ++layerPoolsGeneration_;
    }
}

// --- Frame animations -------------------------------------------------------------------------

void CtlGamePool::createCandyNormalDieAnimation(CANDY_COLOR color) {
    constexpr int kFrames = 35;
    engine::RandomEngine& random = engine::RandomEngine::shared();
    for (int n = 0; n < kDieVariants; ++n) {
        // Each variant starts within its own group of three frames, 0 to 2 for the first and 3 to
        // 5 for the second, so variants played together are out of step.
        const int start = random.uniformInt(3 * n, 3 * n + 2);
        const float delay = random.uniformReal(0.0033333334f, 0.0033333334f);
        engine::Animation* animation =
            loopingAnimation("efx_1_%d_die_%03d.png", static_cast<int>(color), true, start, kFrames, delay);
        engine::AnimationCache::getInstance()->addAnimation(animation, dieAnimationName(color, n));
    }
}

void CtlGamePool::createSnowAnimation() {
    constexpr int kFrames = 38;
    engine::RandomEngine& random = engine::RandomEngine::shared();
    for (int n = 0; n < kSnowVariants; ++n) {
        const int start = random.uniformInt(3 * n, 3 * n + 2);
        // At 0.05 s a frame, the 38 frames make a loop of 1.9 s.
        engine::Animation* animation = loopingAnimation("efx_snowflower_%d.png", 0, false, start, kFrames, 0.05f);
        engine::AnimationCache::getInstance()->addAnimation(animation, snowAnimationName(n));
    }
}

engine::Animate* CtlGamePool::getCandyNormalDieAnimation(CANDY_COLOR color) {
    const int n = engine::RandomEngine::shared().uniformInt(0, kDieVariants - 1);
    const std::string name = dieAnimationName(color, n);
    // A miss on the drawn variant builds all variants of this color, so later draws find theirs in
    // the cache.
    if (engine::AnimationCache::getInstance()->getAnimation(name) == nullptr) createCandyNormalDieAnimation(color);
    return animateCached(name);
}

engine::Animate* CtlGamePool::getSnowAnimation() {
    const int n = engine::RandomEngine::shared().uniformInt(0, kSnowVariants - 1);
    const std::string name = snowAnimationName(n);
    // As with the die animations, one miss builds the whole set.
    if (engine::AnimationCache::getInstance()->getAnimation(name) == nullptr) createSnowAnimation();
    return animateCached(name);
}

// --- Tests ------------------------------------------------------------------------------------

const CtlGamePool::poolItem<QCoreLayer>* CtlGamePool::layerPool(const std::string& name) const {
    // A missing name gives null and creates no pool, unlike the lending getters.
    auto found = layers_.find(name);
    return found == layers_.end() ? nullptr : &found->second;
}

const CtlGamePool::poolItem<QCoreSpine>* CtlGamePool::spinePool(const std::string& name) const {
    auto found = spines_.find(name);
    return found == spines_.end() ? nullptr : &found->second;
}

const CtlGamePool::poolItem<engine::ParticleSystem>* CtlGamePool::particlePool(const std::string& name) const {
    auto found = particles_.find(name);
    return found == particles_.end() ? nullptr : &found->second;
}

void CtlGamePool::reset() {
    // The maps are moved into locals first, so a return by name during the clearing finds no pool.
    // Moving a std::map leaves its entries at their addresses, so the layer callbacks, which point
    // straight at their pools, stay valid until discard clears them.
    auto layers = std::move(layers_);
    layerIndex_.clear();
    ++layerPoolsGeneration_;
    auto spines = std::move(spines_);
    auto particles = std::move(particles_);
    // A moved-from map is valid but its content is unspecified; clearing makes it certainly empty.
    layers_.clear();
    spines_.clear();
    particles_.clear();
    for (auto& [name, pool] : layers) discard(pool);
    for (auto& [name, pool] : spines) discard(pool);
    for (auto& [name, pool] : particles) discard(pool);
    // Pools registered on demand from here on use the default creators again; the preload list
    // stays as it was built.
    installDefaultCreators();
}
