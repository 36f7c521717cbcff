#pragma once
// The level-event hub: the one place the game reports what happens to a level (started, won,
// failed, quit, replayed). Each report fans out, in a fixed order, to the per-user record, the
// play-time table, the ad side and the service facade's level hooks; for sampled installs (the
// level-statistics users) a positional level record is then posted to the level-statistics
// service. A second operation posts replay records to the same service. Engine thread only.
#include <array>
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
    // Event kinds of levelInfoEvent.
    static constexpr int kStart = 1;
    static constexpr int kWin = 2;
    static constexpr int kFail = 3;
    static constexpr int kQuit = 4;
    static constexpr int kReplay = 5;
    static constexpr int kLevelSpareCount = 10;
    static constexpr int kPlayerSpareCount = 6;
    static constexpr const char* kFirstUploadTimeKey = "UploadReplayFirstTime";

    // One report as it arrived, for a recorder.
    struct LevelEvent {
        std::string kind;  // "start", "finish", "fail", "quit", "replay" or "uploadReplay"
        int32_t levelType = 0;
        int32_t levelId = 0;
        int32_t replayState = -1;      // uploadReplay only
        std::vector<int32_t> numbers;  // the report's integers in call order
        std::string record;            // the play record text
    };
    // Sees every report as it arrives and every step of its fan-out by name, in order. Set by
    // tests; not owned.
    class Recorder {
    public:
        virtual ~Recorder() = default;
        virtual void onReport(const LevelEvent& event) { (void)event; }
        virtual void onStep(const std::string& step) { (void)step; }
    };

    static KestrowLevelStatistics* getInstance();

    void statistics_levelStart(int32_t levelType, int32_t levelId);
    void statistics_levelFinish(int32_t levelType, int32_t levelId, int32_t moves, int32_t score, int32_t a,
                                int32_t b, int32_t c, const std::string& record);
    void statistics_levelFail(int32_t levelType, int32_t levelId, int32_t a, int32_t b, const std::string& record);
    void statistics_levelQuit(int32_t levelType, int32_t levelId, int32_t a, int32_t b, const std::string& record);
    void statistics_levelReplay(int32_t levelType, int32_t levelId, int32_t a, int32_t b, const std::string& record);
    // The hub: bookkeeping and fan-out by kind, then the upload. `last` goes out as "rl".
    void levelInfoEvent(int32_t levelType, int32_t level, int32_t kind, int32_t r1, int32_t r2, int32_t r3,
                        int32_t r4, int32_t r5, const std::string& record, int32_t last);
    void statistics_uploadReplay(int32_t levelType, int32_t levelId, REPLAY_STATE state, const std::string& record,
                                 int32_t n1, int32_t n2, int32_t n3, int32_t n4, int32_t n5, int32_t n6, int32_t n7,
                                 int32_t n8);

    // The Unix second the running level started at; -1 while none runs.
    int32_t getCurEnterLevelTimeSec() const { return curEnterLevelTimeSec_; }
    void setCurEnterLevelTimeSec(int32_t second) { curEnterLevelTimeSec_ = second; }

    const std::array<int32_t, kLevelSpareCount>& getLevelGameSpareList() const { return levelSpare_; }
    const std::array<int32_t, kPlayerSpareCount>& getPlayerGameSpareList() const { return playerSpare_; }
    // An index out of range is ignored.
    void setLevelGameSpareForIndex(int index, int32_t value);
    void setPlayerGameSpareForIndex(int index, int32_t value);

    // The stored first upload time; when none is stored, local midnight of today, stored now.
    int32_t getUpladReplayFirstTime();

    // Whether anything reads the record text handed to the level-end reports: a recorder, or the
    // uploads of a sampled statistics user. Asks without the log line of the uploads' own check.
    bool readsLevelRecords() const;

    void setRecorder(Recorder* recorder) { recorder_ = recorder; }
    // Tests: back to the state at creation (the recorder stays).
    void reset();

private:
    KestrowLevelStatistics() = default;

    void report(LevelEvent event);
    void step(const char* name);
    void bookkeeping(int32_t levelType, int32_t level, int32_t kind);
    void endSteps();
    void upload(int32_t levelType, int32_t level, int32_t kind, const std::array<int32_t, 5>& results,
                int32_t secondsInLevel, std::string record, int32_t last);
    static bool isStatisticsUser();

    std::array<int32_t, kLevelSpareCount> levelSpare_{};
    std::array<int32_t, kPlayerSpareCount> playerSpare_{};
    int32_t curEnterLevelTimeSec_ = -1;
    Recorder* recorder_ = nullptr;
};
