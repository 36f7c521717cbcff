#pragma once
// Background preloading: while the player looks at the house map or plays a level, the sprite
// sheets, pictures and sounds the next screens need are loaded into the engine's caches, so that
// the map-level transitions find most of them there.
//
// Resources come in groups (FUNC), each a triple of lists: sheets, pictures, sounds. A sheet entry
// N is the picture N + ".webp" ("candy" is shipped as "candy.png") with the frame list N + ".plist".
// A group counts as loaded once a loader that held it has finished; a second request in the
// meantime starts another loader for the same files (the caches make it cheap).
//
// Who asks: the map screen entering (EVENT_MAP_ONENTER), the idle map every 3 s (EVENT_MAP_AWAIT),
// the level scene entering (onGameOnEnter) and every move that used up a move (onRoundOver).
// Engine thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class AppBgResourceMgr {
public:
    enum FUNC : int32_t {
        FUNC_NONE = 0,         // counts as loaded; fills the arguments a request does not need
        FUNC_M3_INIT = 1,      // match-three start
        FUNC_BI_INIT = 2,      // house-map start, the map's first pictures in front
        FUNC_M3_ALL = 3,       // match-three all
        FUNC_BI_ALL = 4,       // house-map all
        FUNC_BI_ITEMS = 5,     // house-map items
        FUNC_M3_LVPOP = 7,     // level-start popup
        FUNC_M3_WIN = 8,       // level won
        FUNC_M3_FAIL = 9,      // level lost
    };

    static AppBgResourceMgr* getInstance();

    // Listens to the map's "EVENT_MAP_ONENTER" and "EVENT_MAP_AWAIT" (fixed priority 1).
    void init();

    bool isFuncLoaded(FUNC func) const;
    // Appends the group's lists to the three given ones; any other value adds nothing.
    static void getLoadResourcesForFunc(FUNC func, std::vector<std::string>& sheets, std::vector<std::string>& images,
                                        std::vector<std::string>& sounds);
    // Starts one loader with the lists of every group among the four that is not loaded; false when
    // all four are loaded.
    bool loadFunc(FUNC a, FUNC b, FUNC c, FUNC d);

    // Each tries its groups in order and stops at the first that starts a load.
    bool onMapOnEnter();
    bool onGameOnEnter();
    bool onMapAwait();
    // After a move: the lose group below 5 moves left, else the win group below 5 goal items left.
    bool onRoundOver(int32_t movesLeft, int32_t goalItemsLeft);

    // Tests: how often onRoundOver asked for an end-of-level group, and forgetting every group.
    int32_t getEndResourceCalls() const { return endResourceCalls_; }
    void reset();

private:
    AppBgResourceMgr() = default;
    bool loadFirst(std::initializer_list<FUNC> funcs);

    std::map<FUNC, bool> loaded_;
    int32_t endResourceCalls_ = 0;
};

// Loads one set of lists asynchronously: the sheets, then the pictures, then the sounds, each
// stage once the one before has completed. It keeps itself alive from load until 0.1 s after it
// has finished, then releases itself.
class AppBgResourceLoader : public engine::Ref {
public:
    static AppBgResourceLoader* create();

    void load(const std::vector<std::string>& sheets, const std::vector<std::string>& images,
              const std::vector<std::string>& sounds, std::function<void()> onFinished);
    void loadNextResources();

    // Loaders that have finished in this process.
    static int32_t _sCnt;

private:
    AppBgResourceLoader() = default;

    void loadSheets();
    void loadImages();
    void loadSounds();
    void finish();

    std::vector<std::string> sheets_;
    std::vector<std::string> images_;
    std::vector<std::string> sounds_;
    int32_t sheetsDone_ = 0;
    int32_t imagesDone_ = 0;
    int32_t soundsDone_ = 0;
    std::function<void()> onFinished_;
};
