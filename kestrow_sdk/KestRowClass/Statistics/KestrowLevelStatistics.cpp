#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

#include "engine/base/Clock.h"

#include <utility>

KestrowLevelStatistics* KestrowLevelStatistics::getInstance() {
    static KestrowLevelStatistics instance;
    return &instance;
}

void KestrowLevelStatistics::add(LevelEvent event) { events_.push_back(std::move(event)); }

void KestrowLevelStatistics::statistics_levelStart(int32_t levelType, int32_t levelId) {
    curEnterLevelTimeSec_ = static_cast<int32_t>(engine::Clock::wallSeconds());
    add({"start", levelType, levelId, -1, {}, ""});
}

void KestrowLevelStatistics::statistics_levelFinish(int32_t levelType, int32_t levelId, int32_t moves, int32_t score,
                                                    int32_t a, int32_t b, int32_t c, const std::string& record) {
    add({"finish", levelType, levelId, -1, {moves, score, a, b, c}, record});
}

void KestrowLevelStatistics::statistics_levelFail(int32_t levelType, int32_t levelId, int32_t a, int32_t b,
                                                  const std::string& record) {
    add({"fail", levelType, levelId, -1, {a, b}, record});
}

void KestrowLevelStatistics::statistics_levelQuit(int32_t levelType, int32_t levelId, int32_t a, int32_t b,
                                                  const std::string& record) {
    add({"quit", levelType, levelId, -1, {a, b}, record});
}

void KestrowLevelStatistics::statistics_levelReplay(int32_t levelType, int32_t levelId, int32_t a, int32_t b,
                                                    const std::string& record) {
    add({"replay", levelType, levelId, -1, {a, b}, record});
}

void KestrowLevelStatistics::statistics_uploadReplay(int32_t levelType, int32_t levelId, REPLAY_STATE state,
                                                     const std::string& record, int32_t n1, int32_t n2, int32_t n3,
                                                     int32_t n4, int32_t n5, int32_t n6, int32_t n7, int32_t n8) {
    add({"uploadReplay", levelType, levelId, state, {n1, n2, n3, n4, n5, n6, n7, n8}, record});
}
