/*
 * Drives the level recorder through starts, ends, pauses and restarts under a test clock, then
 * checks where the attempts ended up: in the SQLite table or in the JSON list staged in the
 * settings store. The table is read over a separate read-only connection, so the checks do not
 * lean on the recorder's own queries. The recorder and the analytics sender are singletons, so the
 * fixture destroys both around a test to keep state from leaking. A restart destroys them,
 * restarts the test environment and creates the recorder again, because creation is when staged
 * records move into the table.
 */
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>

#include "ServiceTest.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace {

// End kinds for the third argument of levelActionHandle, where 1 starts an attempt. The kind is
// stored as the state of the row, while an interrupted attempt is stored with state 0.
constexpr int kWin = 2;
constexpr int kFail = 3;

LevelActionStatistics* recorder() { return LevelActionStatistics::getInstance(); }

// The fields follow the column order of the table, since rows() fills them by position. The
// defaulted comparison lets a test compare whole vectors of rows at once.
struct Row {
    int start = 0;
    int end = 0;
    std::string levelId;
    int state = 0;
    int play = 0;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this through the namespace of Row and prints readable rows when a comparison
// fails.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.start << ", " << row.end << ", " << row.levelId << ", " << row.state << ", " << row.play
               << "}";
}

class LevelActionStatisticsTest : public testsupport::ServiceTest {
protected:
    // The base environment has to exist before the singletons are dropped, so that the next
    // getInstance() builds on it. TearDown runs the two steps in reverse.
    void SetUp() override {
        ServiceTest::SetUp();
        forget();
    }
    void TearDown() override {
        forget();
        ServiceTest::TearDown();
    }
    // The sender goes together with the recorder because the recorder's insert errors are sent as
    // analytics events.
    static void forget() {
        LevelActionStatistics::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
    }
    // The last call recreates the recorder at once. Without it the staged list would not be
    // processed, and rows() would show the state from before the restart.
    void restartRecorder() {
        forget();
        restart();
        recorder();
    }
    static int64_t now() { return engine::Clock::wallSeconds(); }
    // Sets an absolute time, so unlike advanceSeconds() with a positive step it can also move the
    // clock back.
    static void setClock(int64_t seconds) { engine::Clock::setMillisecondsSinceEpoch(seconds * 1000); }

    static std::string databasePath() {
        return engine::FileUtils::getInstance().getWritablePath() + LevelActionStatistics::kDatabaseName;
    }
    // Every row of the table, by start second, read past the recorder.
    static std::vector<Row> rows() {
        std::vector<Row> found;
        sqlite3* db = nullptr;
        // Opening read-only never creates the file, so a database that does not exist yet reads as
        // no rows and the check leaves no trace on disk.
        if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            // When the table is missing, the prepare fails and leaves the statement null, which
            // skips the loop and gives an empty result.
            sqlite3_prepare_v2(db, "SELECT * FROM level_action ORDER BY start_time", -1, &statement, nullptr);
            while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
                // SQLite owns the text and may release it at the next step, so it is copied into
                // the std::string of the row here.
                found.push_back({sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                                 reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)),
                                 sqlite3_column_int(statement, 3), sqlite3_column_int(statement, 4)});
            }
            // The statement must be finalized before the close, because sqlite3_close refuses to
            // close a connection that still has statements.
            sqlite3_finalize(statement);
        }
        // This stands outside the condition because a failed open can still hand back a handle
        // that needs closing; closing null does nothing.
        sqlite3_close(db);
        return found;
    }
    // Returns the CREATE statement as SQLite keeps it in its own catalogue, or an empty string
    // when there is no table of that name.
    static std::string schemaText() {
        std::string text;
        sqlite3* db = nullptr;
        sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'level_action'", -1, &statement, nullptr);
        if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return text;
    }
    // A missing key yields empty text, which does not parse. The result is then a null value whose
    // array_items() is empty, so an absent list and an unreadable one look the same here.
    static std::vector<json11::Json> staged() {
        std::string error;
        return json11::Json::parse(
                   engine::UserDefault::getInstance().getStringForKey(LevelActionStatistics::kStagedKey, ""), error)
            .array_items();
    }
    // The insert-error events that reached the Java side, as their argument objects.
    std::vector<json11::Json> insertErrors() const {
        std::vector<json11::Json> found;
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) {
            std::string error;
            const json11::Json event = json11::Json::parse(call.arguments[1].asText(), error);
            if (event["zelctm_event_name"].string_value() == "LevelActionStatistics_database_insert_error")
                found.push_back(event["args"]);
        }
        return found;
    }
    // An attempt of the level that lasts this long and ends with the kind.
    void play(int level, int seconds, int kind = kWin) {
        // The clock moves between start and end, so the length of the attempt is exactly the given
        // seconds. With 0 seconds nothing would be stored.
        recorder()->levelActionHandle(6, level, 1);
        advanceSeconds(seconds);
        recorder()->levelActionHandle(6, level, kind);
    }
};

// The end names level 13, yet the row says 6_12: the level id is fixed at the start and the end
// supplies just its time and kind. Afterwards start_time is 0, which marks that no attempt is
// open, while end_state keeps the last kind.
TEST_F(LevelActionStatisticsTest, FinishedAttemptsAreStoredWithTheLevelIdOfTheirStart) {
    const int start = static_cast<int>(now());
    recorder()->levelActionHandle(6, 12, 1);
    advanceSeconds(30);
    recorder()->levelActionHandle(6, 13, kFail);
    EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 30, "6_12", kFail, 30}}));
    EXPECT_EQ(recorder()->getCurrentAction().start_time, 0);
    EXPECT_EQ(recorder()->getCurrentAction().end_state, kFail);
    EXPECT_TRUE(staged().empty());
}

// Goes through the calls that leave no row: a start of level 0, an end without a start, an end
// with zero play time and an end of level 0. None of them may reach the staged list either.
TEST_F(LevelActionStatisticsTest, AttemptsThatCannotBeTimedAreNotStored) {
    recorder()->levelActionHandle(6, 0, 1);
    EXPECT_EQ(recorder()->getCurrentAction().end_state, -1) << "level 0 is ignored";
    advanceSeconds(5);
    recorder()->levelActionHandle(6, 3, kWin);
    EXPECT_TRUE(rows().empty()) << "an end without a start";

    // Both calls fall in the same second, so the play time is 0 and the attempt is discarded.
    recorder()->levelActionHandle(6, 3, 1);
    recorder()->levelActionHandle(6, 3, kWin);
    EXPECT_TRUE(rows().empty()) << "an end in the start second";

    recorder()->levelActionHandle(6, 4, 1);
    advanceSeconds(5);
    recorder()->levelActionHandle(6, 0, kWin);
    EXPECT_EQ(recorder()->getCurrentAction().end_state, 1) << "an end of level 0 leaves the attempt open";
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(staged().empty());
}

// There is room for one open attempt. With the first start at t and the second at t + 20, the end
// at t + 30 yields a single row of 10 seconds, and level 1 leaves nothing behind.
TEST_F(LevelActionStatisticsTest, ASecondStartLosesTheFirstAttempt) {
    recorder()->levelActionHandle(6, 1, 1);
    advanceSeconds(20);
    const int second = static_cast<int>(now());
    play(2, 10);
    EXPECT_EQ(rows(), (std::vector<Row>{{second, second + 10, "6_2", kWin, 10}}));
}

TEST_F(LevelActionStatisticsTest, TwoPausesStageTwoCopiesAndTheNextStartKeepsOne) {
    const int start = static_cast<int>(now());
    recorder()->levelActionHandle(6, 5, 1);
    advanceSeconds(10);
    recorder()->onPause();
    advanceSeconds(5);
    recorder()->onPause();
    ASSERT_EQ(staged().size(), 2u);
    // Play time is measured from the start and not from the previous pause: 10 + 5 = 15.
    EXPECT_EQ(staged()[1]["play_time"].int_value(), 15);
    EXPECT_EQ(recorder()->getCurrentAction().end_state, 1) << "the attempt stays open";

    restartRecorder();
    // Both copies carry the same start second, which is unique in the table. The first one, with
    // 10 seconds, takes the place; the later one, with 15, is dropped and the staged list is
    // emptied.
    EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 10, "6_5", 0, 10}}));
    EXPECT_TRUE(staged().empty());
    EXPECT_FLOAT_EQ(recorder()->getLastLevelAverageTime(1), 50.0f) << "interrupted attempts never count";
}

// The pause stages a copy with 10 seconds, then the attempt ends after 20. The row must hold the
// real end, and a restart must not bring the shorter copy back.
TEST_F(LevelActionStatisticsTest, APausedAttemptThatEndsIsStoredWithItsRealEnd) {
    const int start = static_cast<int>(now());
    recorder()->levelActionHandle(6, 5, 1);
    advanceSeconds(10);
    recorder()->onPause();
    advanceSeconds(10);
    recorder()->levelActionHandle(6, 5, kWin);
    restartRecorder();
    EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 20, "6_5", kWin, 20}}));
    EXPECT_TRUE(staged().empty());
}

TEST_F(LevelActionStatisticsTest, AStagedRecordThatFailsTheCheckStaysStaged) {
    recorder()->levelActionHandle(6, 5, 1);
    recorder()->onPause();  // in the start second: no play time
    // Two restarts show that a record refused for its missing play time is neither lost nor
    // duplicated, however often the start-up looks at it.
    restartRecorder();
    restartRecorder();
    EXPECT_TRUE(rows().empty());
    ASSERT_EQ(staged().size(), 1u);
    EXPECT_EQ(staged()[0]["level_id"].string_value(), "6_5");
}

TEST_F(LevelActionStatisticsTest, TheAverageCountsMissingAttemptsAsFiftySeconds) {
    EXPECT_FLOAT_EQ(recorder()->getLastLevelAverageTime(5), 50.0f);
    play(1, 30);
    advanceSeconds(1);
    play(2, 40, kFail);
    // Two attempts exist and three are missing: (40 + 30 + 3 * 50) / 5 = 44.
    EXPECT_FLOAT_EQ(recorder()->getLastLevelAverageTime(5), 44.0f);
    EXPECT_FLOAT_EQ(recorder()->getLastLevelAverageTime(1), 40.0f) << "the newest first";
    // Zero or a negative count gives the default of 50 instead of a division by zero.
    EXPECT_FLOAT_EQ(recorder()->getLastLevelAverageTime(0), 50.0f);
    EXPECT_FLOAT_EQ(recorder()->getLastLevelAverageTime(-3), 50.0f);
    // Unlike the average, the list is not padded: asking for five returns the two stored attempts,
    // newest first.
    const auto latest = recorder()->getLastLevelAction(5);
    ASSERT_EQ(latest.size(), 2u);
    EXPECT_EQ(latest[0].level_id, "6_2");
    EXPECT_EQ(latest[1].play_time, 30);
}

// The start second is the unique key, so a clock set back can make a new attempt collide with a
// stored one. The first failure reports the error and stages the record; the retry at the next
// start collides again and gives it up, leaving the older row untouched.
TEST_F(LevelActionStatisticsTest, AnAttemptStartingInAStoredSecondIsReportedStagedAndDroppedLater) {
    const int64_t start = now();
    play(1, 30);
    setClock(start);  // the clock was set back
    play(2, 10);

    const auto errors = insertErrors();
    ASSERT_EQ(errors.size(), 1u);
    // 19 is SQLite's code for a constraint violation, sent as text like the other arguments of
    // this event.
    EXPECT_EQ(errors[0]["zelctm_errorCode"].string_value(), "19");
    EXPECT_EQ(errors[0]["zelctm_errorMsg"].string_value(), "UNIQUE constraint failed: level_action.start_time");
    ASSERT_EQ(staged().size(), 1u);
    EXPECT_EQ(staged()[0]["level_id"].string_value(), "6_2");

    restartRecorder();
    EXPECT_TRUE(staged().empty());
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].levelId, "6_1");
}

TEST_F(LevelActionStatisticsTest, TheTableSurvivesARestartWithItsExactStatement) {
    play(1, 30);
    restartRecorder();
    EXPECT_EQ(rows().size(), 1u);
    // The schema keeps the statement without its closing ";".
    const std::string statement = LevelActionStatistics::kCreateTableSql;
    EXPECT_EQ(schemaText() + ";", statement);
    // The comparison above would still pass if the constant itself were edited, since both sides
    // would change together. The fixed length catches such an edit.
    EXPECT_EQ(statement.size(), 478u);
}

// A file that is there already may still lack the table: left empty by a crash, or holding
// another table.
TEST_F(LevelActionStatisticsTest, ADatabaseFileWithoutTheTableGetsItAtTheStart) {
    const std::pair<const char*, const char*> files[] = {{"empty file", nullptr},
                                                         {"other table", "CREATE TABLE other (x INTEGER);"}};
    for (const auto& [name, statement] : files) {
        SCOPED_TRACE(name);
        // The recorder has to let go of the database before its file is removed and replaced.
        forget();
        std::remove(databasePath().c_str());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        // In the first case no statement runs, so the file is left without any table.
        if (statement != nullptr) sqlite3_exec(db, statement, nullptr, nullptr, nullptr);
        sqlite3_close(db);

        const int start = static_cast<int>(now());
        play(1, 30);
        EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 30, "6_1", kWin, 30}}));
        EXPECT_EQ(schemaText() + ";", LevelActionStatistics::kCreateTableSql);
    }
}

// The record is put straight into the staged list and imported when the recorder is created. If
// the id were pasted into the SQL text, its quote would end the literal; getting the same id back
// shows that it travelled as data.
TEST_F(LevelActionStatisticsTest, ALevelIdHoldingQuotesIsStoredAndReadBackIntact) {
    const std::string levelId = "6_1'); DROP TABLE level_action; --";
    const int start = static_cast<int>(now()) - 100;
    // The times agree with each other, 20 seconds from start to end, so that the record passes the
    // check made before the insert.
    const json11::Json record = json11::Json::object{
        {"start_time", start}, {"end_time", start + 20}, {"end_state", kWin}, {"play_time", 20}, {"level_id", levelId}};
    engine::UserDefault::getInstance().setStringForKey(LevelActionStatistics::kStagedKey,
                                                       json11::Json(json11::Json::array{record}).dump());
    recorder();
    EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 20, levelId, kWin, 20}}));
    EXPECT_TRUE(staged().empty());
}

TEST_F(LevelActionStatisticsTest, AnUnreadableStagedListCountsAsEmptyAndIsOverwritten) {
    // The JSON breaks off in the middle of an object. The pause must not fail on it or append to
    // it, but write a new list holding its own record.
    engine::UserDefault::getInstance().setStringForKey(LevelActionStatistics::kStagedKey, "[{\"start_time\":");
    recorder()->levelActionHandle(6, 5, 1);
    advanceSeconds(3);
    recorder()->onPause();
    ASSERT_EQ(staged().size(), 1u);
    EXPECT_EQ(staged()[0]["play_time"].int_value(), 3);
}

}  // namespace
