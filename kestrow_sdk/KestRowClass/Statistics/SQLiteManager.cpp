/*
 * Runs SQL over a single SQLite connection: the caller opens a file with initDB, issues statements
 * and ends with closeDB. The statement methods all funnel into run, which prepares the text, binds
 * the values, steps through the rows and finalizes. Rows leave through a callback with an untyped
 * context, which is also how the table lookup and the row count get their answers. The code and
 * message of the last run stay in the object until the next run or initDB; closeDB leaves them as
 * they are.
 */
#include "kestrow_sdk/KestRowClass/Statistics/SQLiteManager.h"

#include <sqlite3.h>

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

// The connection takes the file's lock once, when it first reads, and holds it until it closes,
// instead of taking and dropping the lock around every statement; the locks within the process
// are kept in memory. Another process finds the file busy until the close, which follows each
// operation at once.
// The file and its journal are written as with the default locking.
constexpr const char* kLockingVfs = "unix-excl";

// Stops at the first value SQLite refuses and answers that code; a value beyond the last "?" gives
// SQLITE_RANGE. A "?" left without a value reads as NULL.
int bindAll(sqlite3_stmt* statement, const SQLiteManager::Values& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, the vector from 0: values[0] goes to the first "?".
        const int index = static_cast<int>(i) + 1;
        int code = SQLITE_OK;
        if (const auto* number = std::get_if<int64_t>(&values[i])) {
            code = sqlite3_bind_int64(statement, index, *number);
        } else {
            const std::string& text = std::get<std::string>(values[i]);
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement does not depend on
            // how long the string lives.
            code = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

}  // namespace

SQLiteManager* SQLiteManager::getInstance() {
    static SQLiteManager* instance = new (std::nothrow) SQLiteManager();
    return instance;
}

void SQLiteManager::initDB(const std::string& path) {
    closeDB();
    errorMsg_.clear();
    // Asking for a VFS that is not registered fails the open, so the name is looked up first; a
    // null name selects SQLite's default.
    const char* vfs = sqlite3_vfs_find(kLockingVfs) != nullptr ? kLockingVfs : nullptr;
    // The connection lives on the engine thread alone: it needs no mutex of its own.
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    errorCode_ = sqlite3_open_v2(path.c_str(), &db_, kFlags, vfs);
    if (errorCode_ != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message, so it is read before
        // the close. Without a handle only the general text for the code is left.
        errorMsg_ = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(errorCode_);
        KestrowTool::AdLog("SQLiteManager open failed: %d %s", errorCode_, errorMsg_.c_str());
        // The handle of a failed open has to be closed too; closing null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

// Call it before the statement is finalized or the connection closed: the message belongs to the
// connection, and later calls on it can replace it.
int SQLiteManager::fail(int code) {
    errorCode_ = code;
    errorMsg_ = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return code;
}

int SQLiteManager::run(const std::string& sql, const Values& values, RowCallback callback, void* context) {
    if (db_ == nullptr) return fail(SQLITE_MISUSE);
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled; with a null tail pointer, anything after
    // it is ignored.
    int code = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code == SQLITE_OK) code = bindAll(statement, values);
    std::vector<char*> texts;
    std::vector<char*> names;
    // Text that holds no statement, such as a lone comment, prepares successfully to null; with no
    // values to bind it skips the loop and counts as a success.
    while (code == SQLITE_OK && statement != nullptr) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            code = step;
            break;
        }
        if (callback == nullptr) continue;
        const int columns = sqlite3_column_count(statement);
        texts.assign(static_cast<size_t>(columns), nullptr);
        names.assign(static_cast<size_t>(columns), nullptr);
        for (int c = 0; c < columns; ++c) {
            // The text pointers belong to SQLite and last only until the next step or the
            // finalize, so a callback must copy what it wants to keep.
            texts[static_cast<size_t>(c)] =
                const_cast<char*>(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
            names[static_cast<size_t>(c)] = const_cast<char*>(sqlite3_column_name(statement, c));
        }
        if (callback(context, columns, texts.data(), names.data()) != 0) {
            code = SQLITE_ABORT;
            break;
        }
    }
    if (code != SQLITE_OK) {
        fail(code);
        sqlite3_finalize(statement);
        return code;
    }
    sqlite3_finalize(statement);
    errorMsg_.clear();
    errorCode_ = SQLITE_OK;
    return SQLITE_OK;
}

int SQLiteManager::createTable(const std::string& sql, const std::string&) { return run(sql, {}, nullptr, nullptr); }
int SQLiteManager::deleteTable(const std::string& sql, const std::string&) { return run(sql, {}, nullptr, nullptr); }
int SQLiteManager::insertData(const std::string& sql, const Values& values) {
    return run(sql, values, nullptr, nullptr);
}
int SQLiteManager::updateData(const std::string& sql, const Values& values) {
    return run(sql, values, nullptr, nullptr);
}
int SQLiteManager::deleteData(const std::string& sql, const Values& values) {
    return run(sql, values, nullptr, nullptr);
}

// Counts rows and does not read them: a query matching three rows gives 3, while "select count(*)"
// yields one row and so gives 1.
int SQLiteManager::getDataCount(const std::string& sql, const Values& values) {
    int count = 0;
    if (run(sql, values, loadRecordCount, &count) != SQLITE_OK) return -1;
    return count;
}

int SQLiteManager::getDataInfo(const std::string& sql, const Values& values, RowCallback callback, void* context) {
    return run(sql, values, callback, context);
}

bool SQLiteManager::tableIsExist(const std::string& tableName) {
    if (db_ == nullptr) return false;
    // The aggregate yields one row even when nothing matches, so isExisted has a text to judge:
    // "0" or "1".
    lastExistQuery_ = "select count(type) from sqlite_master where type='table' and name = ?";
    bool exists = false;
    if (run(lastExistQuery_, {tableName}, isExisted, &exists) != SQLITE_OK) return false;
    return exists;
}

int SQLiteManager::closeDB() {
    if (db_ == nullptr) return SQLITE_OK;
    // run finalizes its statement on every path, so between runs no statement of this class is
    // left to make SQLite refuse the close.
    const int code = sqlite3_close(db_);
    db_ = nullptr;
    return code;
}

int SQLiteManager::isExisted(void* context, int columnCount, char** columnTexts, char**) {
    const char* first = columnCount > 0 ? columnTexts[0] : nullptr;
    *static_cast<bool*>(context) = first != nullptr && first[0] != '0';
    return 0;
}

int SQLiteManager::loadRecordCount(void* context, int, char**, char**) {
    ++*static_cast<int*>(context);
    return 0;
}
