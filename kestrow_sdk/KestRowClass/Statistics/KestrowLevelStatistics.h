#pragma once
// The level statistics: starts, wins, losses, quits and replays of levels with their play
// records. Until the statistics service is built the events are only kept, in order, for the
// service to send and for tests to read. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

enum REPLAY_STATE : int32_t {
    REPLAY_STATE_LOSE = 0,
    REPLAY_STATE_WIN = 1,
    REPLAY_STATE_QUIT = 2,  // quit or replayed
};

class KestrowLevelStatistics {
public:
    // One event as it was reported.
    struct LevelEvent {
        std::string kind;  // "start", "finish", "fail", "quit", "replay" or "uploadReplay"
        int32_t levelType = 0;
        int32_t levelId = 0;
        int32_t replayState = -1;      // uploadReplay only
        std::vector<int32_t> numbers;  // the event's integers in call order
        std::string record;            // the play record text
    };

    static KestrowLevelStatistics* getInstance();

    void statistics_levelStart(int32_t levelType, int32_t levelId);
    void statistics_levelFinish(int32_t levelType, int32_t levelId, int32_t moves, int32_t score, int32_t a,
                                int32_t b, int32_t c, const std::string& record);
    void statistics_levelFail(int32_t levelType, int32_t levelId, int32_t a, int32_t b, const std::string& record);
    void statistics_levelQuit(int32_t levelType, int32_t levelId, int32_t a, int32_t b, const std::string& record);
    void statistics_levelReplay(int32_t levelType, int32_t levelId, int32_t a, int32_t b, const std::string& record);
    void statistics_uploadReplay(int32_t levelType, int32_t levelId, REPLAY_STATE state, const std::string& record,
                                 int32_t n1, int32_t n2, int32_t n3, int32_t n4, int32_t n5, int32_t n6, int32_t n7,
                                 int32_t n8);

    // The wall-clock second at which the current level was entered (0 before any level start).
    int32_t getCurEnterLevelTimeSec() const { return curEnterLevelTimeSec_; }

    const std::vector<LevelEvent>& getEvents() const { return events_; }
    void clearEvents() { events_.clear(); }

private:
    KestrowLevelStatistics() = default;

    void add(LevelEvent event);

    std::vector<LevelEvent> events_;
    int32_t curEnterLevelTimeSec_ = 0;
};
