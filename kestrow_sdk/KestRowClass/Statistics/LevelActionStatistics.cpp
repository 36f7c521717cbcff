#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <new>

#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/Statistics/SQLiteManager.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

const char* const LevelActionStatistics::kCreateTableSql =
    "CREATE TABLE level_action (                        start_time INTEGER   PRIMARY "
    "KEY                                              UNIQUE ON CONFLICT "
    "ROLLBACK                                              NOT NULL ON CONFLICT "
    "ROLLBACK,                         end_time   INTEGER   NOT NULL,                         "
    "level_id   CHAR (20) NOT NULL,                         end_state  INTEGER   NOT "
    "NULL,                         play_time  INTEGER   NOT NULL                         );";

namespace {

LevelActionStatistics* instance = nullptr;

constexpr const char* kInsertSql = "INSERT INTO level_action VALUES (?, ?, ?, ?, ?);";
constexpr const char* kCountByStartSql = "SELECT * FROM level_action WHERE start_time = ?;";
constexpr const char* kLatestSql = "SELECT * FROM level_action WHERE end_state != 0 ORDER BY start_time DESC LIMIT ?;";

int32_t now() { return static_cast<int32_t>(KestrowTool::getCurTimeSec()); }

json11::Json toJson(const LevelAction& action) {
    return json11::Json::object{{"start_time", action.start_time},
                                {"end_time", action.end_time},
                                {"end_state", action.end_state},
                                {"play_time", action.play_time},
                                {"level_id", action.level_id}};
}

LevelAction fromJson(const json11::Json& record) {
    LevelAction action;
    action.start_time = record["start_time"].int_value();
    action.end_time = record["end_time"].int_value();
    action.end_state = record["end_state"].int_value();
    action.play_time = record["play_time"].int_value();
    action.level_id = record["level_id"].string_value();
    return action;
}

// Whether nothing at all is at the path (a file, a link or anything else counts as there).
bool isAbsent(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

int32_t columnInt(char** texts, int columns, int index) {
    return index < columns && texts[index] != nullptr ? string2Int(texts[index]) : 0;
}

}  // namespace

LevelActionStatistics* LevelActionStatistics::getInstance() {
    if (instance == nullptr) {
        instance = new (std::nothrow) LevelActionStatistics();
        instance->_init();
    }
    return instance;
}

void LevelActionStatistics::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void LevelActionStatistics::_init() { _saveLastGameNoSaveData(); }

std::string LevelActionStatistics::databasePath() {
    return engine::FileUtils::getInstance().getWritablePath() + kDatabaseName;
}

void LevelActionStatistics::levelActionHandle(int levelType, int level, int kind) {
    if (level == 0) return;
    const std::string levelId = std::to_string(levelType) + "_" + std::to_string(level);
    if (kind == 1) {
        _levelStartHandle(levelId);
    } else {
        _levelEndHandle(levelId, kind);
    }
}

void LevelActionStatistics::_levelStartHandle(const std::string& levelId) {
    current_.start_time = now();
    current_.end_time = 0;
    current_.play_time = 0;
    current_.level_id = levelId;
    current_.end_state = 1;
}

// The ended attempt keeps the level id of its start.
void LevelActionStatistics::_levelEndHandle(const std::string&, int endState) {
    current_.end_time = now();
    current_.end_state = endState;
    current_.play_time = current_.end_time - current_.start_time;
    _insertRecordToDataBase(current_, _formatSqlString());
    current_.start_time = 0;
    current_.level_id.clear();
}

void LevelActionStatistics::onPause() {
    if (current_.end_state != 1) return;
    LevelAction staged = current_;
    staged.end_time = now();
    staged.end_state = 0;
    staged.play_time = staged.end_time - staged.start_time;
    _saveDataToUserDefault(staged);
}

bool LevelActionStatistics::_checkIsCanInsert(const LevelAction& action) {
    return action.start_time < action.end_time && action.play_time > 0 && action.end_state != -1 &&
           !action.level_id.empty();
}

LevelActionStatistics::Statement LevelActionStatistics::_formatSqlString(const LevelAction& action) {
    return {kInsertSql,
            {int64_t{action.start_time}, int64_t{action.end_time}, action.level_id, int64_t{action.end_state},
             int64_t{action.play_time}}};
}

LevelActionStatistics::Statement LevelActionStatistics::_formatSqlString() const { return _formatSqlString(current_); }

bool LevelActionStatistics::_insertRecordToDataBase(const LevelAction& action, const Statement& statement) {
    if (!_checkIsCanInsert(action)) return false;
    SQLiteManager* db = SQLiteManager::getInstance();
    const bool ownConnection = !db->isOpen();
    if (ownConnection) db->initDB(databasePath());
    const int code = db->isOpen() ? db->insertData(statement.sql, statement.values) : db->getErrorCode();
    const std::string message = db->getErrorMsg();
    if (ownConnection) db->closeDB();
    if (code == 0) return true;

    KestrowTool::AdLog("LevelActionStatistics insert failed: %d %s", code, message.c_str());
    if (!inStartupPass_) _saveDataToUserDefault(action);
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onZelANACustomEvent(
        "LevelActionStatistics_database_insert_error",
        std::map<std::string, std::string>{{"errorCode", std::to_string(code)}, {"errorMsg", message}});
    return false;
}

std::vector<json11::Json> LevelActionStatistics::_parseDataToUserDefault() {
    const std::string text = engine::UserDefault::getInstance().getStringForKey(kStagedKey, "");
    if (text.empty()) return {};
    std::string error;
    const json11::Json list = json11::Json::parse(text, error);
    if (!list.is_array()) {
        KestrowTool::AdLog("LevelActionStatistics staged list unreadable: %s", error.c_str());
        return {};
    }
    return list.array_items();
}

void LevelActionStatistics::writeStaged(const std::vector<json11::Json>& records) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setStringForKey(kStagedKey, json11::Json(records).dump());
    store.flush();
}

void LevelActionStatistics::_saveDataToUserDefault(const LevelAction& action) {
    std::vector<json11::Json> records = _parseDataToUserDefault();
    records.push_back(toJson(action));
    writeStaged(records);
}

void LevelActionStatistics::_saveLastGameNoSaveData() {
    SQLiteManager* db = SQLiteManager::getInstance();
    const std::string path = databasePath();
    // A file that the open creates has no table yet: asking its empty schema first is wasted work.
    const bool newFile = isAbsent(path);
    db->initDB(path);
    if (newFile || !db->tableIsExist(kTableName)) db->createTable(kCreateTableSql, kTableName);

    const std::vector<json11::Json> staged = _parseDataToUserDefault();
    if (!staged.empty()) {
        inStartupPass_ = true;
        std::vector<json11::Json> remaining;
        for (const json11::Json& record : staged) {
            const LevelAction action = fromJson(record);
            const int count = db->getDataCount(kCountByStartSql, {int64_t{action.start_time}});
            // Present already: drop it. Absent and stored now: drop it. Anything else (a failed
            // lookup or insert) keeps it for the next start.
            if (count == 1) continue;
            if (count == 0 && _insertRecordToDataBase(action, _formatSqlString(action))) continue;
            remaining.push_back(record);
        }
        inStartupPass_ = false;
        writeStaged(remaining);
    }
    db->closeDB();
}

int LevelActionStatistics::queryFunction(void* context, int columnCount, char** columnTexts, char**) {
    LevelAction action;
    action.start_time = columnInt(columnTexts, columnCount, 0);
    action.end_time = columnInt(columnTexts, columnCount, 1);
    if (columnCount > 2 && columnTexts[2] != nullptr) action.level_id = columnTexts[2];
    action.end_state = columnInt(columnTexts, columnCount, 3);
    action.play_time = columnInt(columnTexts, columnCount, 4);
    static_cast<std::vector<LevelAction>*>(context)->push_back(action);
    return 0;
}

std::vector<LevelAction> LevelActionStatistics::getLastLevelAction(int n) {
    std::vector<LevelAction> rows;
    SQLiteManager* db = SQLiteManager::getInstance();
    db->initDB(databasePath());
    if (db->isOpen()) db->getDataInfo(kLatestSql, {int64_t{n}}, queryFunction, &rows);
    db->closeDB();
    return rows;
}

float LevelActionStatistics::getLastLevelAverageTime(int n) {
    if (n <= 0) return kDefaultPlaySeconds;
    const std::vector<LevelAction> rows = getLastLevelAction(n);
    float sum = 0.0f;
    for (const LevelAction& row : rows) sum += static_cast<float>(row.play_time);
    sum += kDefaultPlaySeconds * static_cast<float>(n - static_cast<int>(rows.size()));
    return sum / static_cast<float>(n);
}
