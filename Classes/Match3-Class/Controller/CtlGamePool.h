#pragma once
// Lends layout layers to the pieces and effects by file name. So far every request that may build
// gets a fresh layer, and a request limited to pooled layers gets none; a file that cannot be read
// gives an empty layer, so pieces work without their content files. Engine thread only.
#include <string>

class QCoreLayer;

class CtlGamePool {
public:
    static CtlGamePool* getInstance();

    // A layer of the layout file, or null when pooledOnly is set and the pool holds none.
    QCoreLayer* getLayoutLayer(const std::string& file, bool pooledOnly);
    // Board scene entry and exit: the level's goal-flight pools.
    void initWithLevelSpec() {}
    void cleanLevelSpec() {}

private:
    CtlGamePool() = default;
};
