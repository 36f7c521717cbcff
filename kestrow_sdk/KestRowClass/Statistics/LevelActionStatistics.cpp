#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"

#include <new>

LevelActionStatistics* LevelActionStatistics::getInstance() {
    static LevelActionStatistics* instance = new (std::nothrow) LevelActionStatistics();
    return instance;
}
