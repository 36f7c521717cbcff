#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"

#include <new>

namespace {
constexpr float kMissingAttemptSeconds = 50.0f;
}

LevelActionStatistics* LevelActionStatistics::getInstance() {
    static LevelActionStatistics* instance = new (std::nothrow) LevelActionStatistics();
    return instance;
}

float LevelActionStatistics::getLastLevelAverageTime(int n) const {
    (void)n;
    return kMissingAttemptSeconds;
}
