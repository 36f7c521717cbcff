#pragma once
// The local history of level attempts: one row per finished attempt in the table "level_action"
// of "database.db" in the writable directory, and the average play time of the latest attempts.
// An attempt open when the app goes to the background is staged in the settings store, so that
// a process killed in the background still has it written at its next start. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/SQLiteManager.h"

struct LevelAction {
    std::string level_id;    // level type and level number, joined by "_"
    int32_t start_time = 0;  // Unix seconds at the start; 0 while no attempt is open
    int32_t end_time = 0;
    int32_t end_state = -1;  // -1 none yet, 1 open, 0 staged at a pause, else the event kind that ended it
    int32_t play_time = 0;   // end_time - start_time
};

class LevelActionStatistics {
public:
    static constexpr const char* kStagedKey = "LevelActionStatistics_Temp_LevelAction_Data";
    static constexpr const char* kTableName = "level_action";
    static constexpr const char* kDatabaseName = "database.db";
    // The table's statement, exactly as stored in the schema.
    static const char* const kCreateTableSql;
    // A missing attempt counts as this many seconds in the average.
    static constexpr float kDefaultPlaySeconds = 50.0f;

    // Created on first use, which runs the start-up pass first.
    static LevelActionStatistics* getInstance();
    // Tests: forget the recorder, as a restart of the process would.
    static void destroyInstance();

    // A level event: kind 1 starts an attempt, any other kind ends it. Level 0 is ignored.
    void levelActionHandle(int levelType, int level, int kind);
    // Stages a copy of the open attempt, ended now with state 0; the attempt stays open.
    void onPause();
    // The average play seconds of the last n finished attempts, missing ones counted as 50.
    float getLastLevelAverageTime(int n);
    // The last finished attempts (not the staged ones), newest first, at most n.
    std::vector<LevelAction> getLastLevelAction(int n);

    const LevelAction& getCurrentAction() const { return current_; }

    // A row of the history into the context's list of LevelAction.
    static int queryFunction(void* context, int columnCount, char** columnTexts, char** columnNames);

private:
    // The insert statement's text and the values it binds.
    struct Statement {
        std::string sql;
        SQLiteManager::Values values;
    };

    LevelActionStatistics() = default;

    void _init();
    void _levelStartHandle(const std::string& levelId);
    void _levelEndHandle(const std::string& levelId, int endState);
    static bool _checkIsCanInsert(const LevelAction& action);
    static Statement _formatSqlString(const LevelAction& action);
    Statement _formatSqlString() const;
    // Stores the record through the open connection, or one of its own. A record that fails the
    // check is refused silently; a database error is reported (and, outside the start-up pass,
    // the record staged).
    bool _insertRecordToDataBase(const LevelAction& action, const Statement& statement);
    void _saveDataToUserDefault(const LevelAction& action);
    std::vector<json11::Json> _parseDataToUserDefault();
    void _saveLastGameNoSaveData();
    static std::string databasePath();
    static void writeStaged(const std::vector<json11::Json>& records);

    LevelAction current_;
    bool inStartupPass_ = false;
};
