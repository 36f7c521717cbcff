#pragma once
// Ready-made visual nodes for the pieces and effects, so that nothing is read from a layout,
// skeleton or particle file while the board plays. Three kinds of pool, each keyed by file name:
// layout layers, skeletal-animation nodes and particle systems.
//
// Ownership: every node a pool builds carries one reference held by the pool, idle or lent. A
// borrower adds the node to its own parent and never releases it; when the node leaves the scene
// its exit callback hands it back. The pool also remembers which of its nodes are lent: only those
// come back (a stray exit of a node the pool no longer holds changes nothing), and a discarded
// pool lets go of the nodes it had lent instead of holding them for ever.
//
// Refills happen only in checkPool (once per screen change), at most one node per pool. Random
// draws come from the engine's shared Mersenne twister. Engine thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Match3-Class/Common/M3Define.h"

class QCoreLayer;
class QCoreSpine;

namespace engine {
class Animate;
class Node;
class ParticleSystem;
class ParticleSystemQuad;
}  // namespace engine

// One layer pool to build during loading: the layout file name, the nodes built up front and the
// number of idle nodes kept after a trim.
struct s_layout_preload {
    std::string name;
    int32_t initCount;
    int32_t maxCount;
};

class CtlGamePool {
public:
    // Builds a node from (file name, second name) and takes one reference to it; null when the
    // node cannot be built.
    template <class T>
    using Creator = std::function<T*(const std::string& name, const std::string& secondName)>;

    // One pool of nodes of one file.
    template <class T>
    struct poolItem {
        std::vector<T*> idle;   // lent from the front; new and returned nodes go to the back
        size_t idleCount = 0;   // the size of `idle`
        int32_t initCount = 0;  // nodes built when the pool is registered
        int32_t maxCount = 0;   // idle nodes kept after a trim
        std::string fileName;   // the key
        std::string secondName; // the atlas name of a skeleton pool, else the file name again
        Creator<T> creator;
        std::vector<T*> lent;   // nodes handed out and not yet back
    };

    static constexpr int32_t kOnDemandInit = 1;
    static constexpr int32_t kOnDemandCap = 3;
    static constexpr int32_t kFlightInitMax = 10;
    static constexpr int32_t kFlightCap = 20;
    static constexpr unsigned int kAnimationLoops = 4294967294u;
    static constexpr int kDieVariants = 10;
    static constexpr int kSnowVariants = 17;

    static CtlGamePool* getInstance();

    // The layer pools to build while the match-three side loads.
    const std::vector<s_layout_preload>& getPreloadLayout() const { return preload_; }
    // A loading step; nothing to do.
    void initPool() {}
    // Registers the layer pool of one preload record.
    void initLayoutPoolByUpdate(const s_layout_preload& record);

    // Register a pool under the name unless one exists; a new pool builds its initial nodes.
    void initQCoreLayers(const std::string& name, poolItem<QCoreLayer> pool);
    void initQCoreSpines(const std::string& name, const std::string& atlasName, poolItem<QCoreSpine> pool);
    void initPartSyss(const std::string& name, poolItem<engine::ParticleSystem> pool);

    // Lending. A name without a pool gets one (1 node up front, cap 3). A lent layer is reset to
    // (0, 0), scale 1, visible, with no actions, timers or completion callback left from its last
    // borrower. pooledOnly: null instead of building when the pool is empty.
    QCoreLayer* getLayoutLayer(const std::string& file, bool pooledOnly);
    // A layer pool found once by file name, for a borrower that lends from the same file again
    // and again (a plain candy's view, its break layers). It holds until pools are dropped (reset,
    // a level's flight pools going); the next lending through it then looks the name up again.
    struct LayerPoolRef {
        poolItem<QCoreLayer>* pool = nullptr;
        uint64_t generation = 0;
    };
    // As above, through `kept`, which it fills or renews when needed.
    QCoreLayer* getLayoutLayer(const std::string& file, bool pooledOnly, LayerPoolRef& kept);
    // From "<skeletonName>.skel" and "<atlasName>.atlas"; reset: no actions, no tracks, visible.
    QCoreSpine* getSpine(const std::string& skeletonName, const std::string& atlasName);
    // Not reset; null when the node is not a quad particle system.
    engine::ParticleSystemQuad* getParticleSys(const std::string& file);

    // The exit callbacks that bring a lent node back.
    void autoReleaseLayer(const std::string& name, QCoreLayer* layer);
    void autoReleaseSpine(const std::string& name, QCoreSpine* spine);
    void autoReleasePartSys(const std::string& name, engine::ParticleSystem* system);

    // Trims every pool to its cap, or tops it up by one node when it holds less than 0.3 x cap;
    // idle nodes that still hang in a parent are taken out first.
    void checkPool();

    // The current level's goal-flight pools: registered when the board enters the scene and
    // discarded when it leaves.
    void initWithLevelSpec();
    void cleanLevelSpec();

    // Frame animations in the engine's animation cache: ten clearing variants per colour and
    // seventeen snow-flake variants. The getters fill the cache on first use and give null when
    // the variant has no frames.
    void createCandyNormalDieAnimation(CANDY_COLOR color);
    void createSnowAnimation();
    engine::Animate* getCandyNormalDieAnimation(CANDY_COLOR color);
    engine::Animate* getSnowAnimation();

    // --- Queries and seams for tests -----------------------------------------------------------
    const poolItem<QCoreLayer>* layerPool(const std::string& name) const;
    const poolItem<QCoreSpine>* spinePool(const std::string& name) const;
    const poolItem<engine::ParticleSystem>* particlePool(const std::string& name) const;
    size_t layerPoolCount() const { return layers_.size(); }
    // Replace the creators of pools registered from now on.
    void setLayerCreator(Creator<QCoreLayer> creator) { layerCreator_ = std::move(creator); }
    void setSpineCreator(Creator<QCoreSpine> creator) { spineCreator_ = std::move(creator); }
    void setParticleCreator(Creator<engine::ParticleSystem> creator) { particleCreator_ = std::move(creator); }
    // Drops every pool (releasing idle nodes and letting go of lent ones) and restores the
    // default creators.
    void reset();

private:
    CtlGamePool();

    void buildPreloadList();
    void installDefaultCreators();

    // The new pool's entry; the end of the map when the name has a pool already.
    template <class T>
    typename std::map<std::string, poolItem<T>>::iterator registerPool(std::map<std::string, poolItem<T>>& pools,
                                                                      const std::string& name,
                                                                      const std::string& secondName, poolItem<T> pool);
    // A new node of the pool, carrying the exit callback that brings it back whenever it is lent;
    // null when none can be built.
    template <class T>
    T* build(poolItem<T>& pool);
    template <class T>
    T* takeNode(poolItem<T>& pool, bool pooledOnly);
    template <class T>
    static void giveBack(std::map<std::string, poolItem<T>>& pools, const std::string& name, T* node);
    template <class T>
    static void giveBack(poolItem<T>* pool, T* node);
    // The layer pool of a file name, through the index; null when there is none.
    poolItem<QCoreLayer>* findLayerPool(const std::string& name);
    // The layer pool of a file name, registered on demand when there is none.
    poolItem<QCoreLayer>& layerPoolFor(const std::string& file);
    QCoreLayer* lendLayer(poolItem<QCoreLayer>& pool, bool pooledOnly);
    template <class T>
    void checkOne(poolItem<T>& pool);
    template <class T>
    static void discard(poolItem<T>& pool);

    static void markLent(poolItem<QCoreLayer>& pool, QCoreLayer* layer);
    void markLent(poolItem<QCoreSpine>& pool, QCoreSpine* spine);
    void markLent(poolItem<engine::ParticleSystem>& pool, engine::ParticleSystem* system);

    std::vector<s_layout_preload> preload_;
    std::map<std::string, poolItem<QCoreLayer>> layers_;
    // The pools of layers_ by name (keys view layers_' own), for the lendings and returns;
    // layers_ keeps the name order the refills go in.
    std::unordered_map<std::string_view, poolItem<QCoreLayer>*> layerIndex_;
    // Counts the times layer pools were dropped: a LayerPoolRef of an older count is stale.
    uint64_t layerPoolsGeneration_ = 1;
    std::map<std::string, poolItem<QCoreSpine>> spines_;
    std::map<std::string, poolItem<engine::ParticleSystem>> particles_;
    Creator<QCoreLayer> layerCreator_;
    Creator<QCoreSpine> spineCreator_;
    Creator<engine::ParticleSystem> particleCreator_;
};
