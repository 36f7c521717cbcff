#pragma once
// The thin wrapper over the embedded database: one connection at a time, statements prepared with
// their values bound (never spliced into the text), and the result code and error message of the
// last operation kept. Engine thread only.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

class SQLiteManager {
public:
    // A value bound to one "?" of a statement, in order.
    using Value = std::variant<int64_t, std::string>;
    using Values = std::vector<Value>;
    // A row handler in the library's callback form: the context, the column count, the column
    // texts (null for a NULL) and the column names. Answering other than 0 stops the statement.
    using RowCallback = int (*)(void* context, int columnCount, char** columnTexts, char** columnNames);

    static SQLiteManager* getInstance();

    // Opens the file (created when absent) as the connection; a connection already open is closed
    // first. The result code is kept; on failure no connection stays open.
    void initDB(const std::string& path);
    bool isOpen() const { return db_ != nullptr; }
    // Each runs the statement with the values bound and answers the result code (0 on success).
    // The table name is not used.
    int createTable(const std::string& sql, const std::string& tableName);
    int deleteTable(const std::string& sql, const std::string& tableName);
    int insertData(const std::string& sql, const Values& values = {});
    int updateData(const std::string& sql, const Values& values = {});
    int deleteData(const std::string& sql, const Values& values = {});
    // The number of rows the statement yields; -1 when it fails.
    int getDataCount(const std::string& sql, const Values& values = {});
    // Hands every row to the callback with the context; answers the result code.
    int getDataInfo(const std::string& sql, const Values& values, RowCallback callback, void* context);
    // Whether the connection's schema holds a table of that name; false without a connection or
    // when the lookup fails.
    bool tableIsExist(const std::string& tableName);
    // Closes the connection when one is open; answers the library's result (0 without one).
    int closeDB();

    // The message of the last failed statement; empty after a success.
    const std::string& getErrorMsg() const { return errorMsg_; }
    int getErrorCode() const { return errorCode_; }

    // Row callbacks: the context's bool becomes whether the first column does not begin with "0";
    // the context's int grows by one.
    static int isExisted(void* context, int columnCount, char** columnTexts, char** columnNames);
    static int loadRecordCount(void* context, int columnCount, char** columnTexts, char** columnNames);

private:
    SQLiteManager() = default;

    int run(const std::string& sql, const Values& values, RowCallback callback, void* context);
    int fail(int code);

    sqlite3* db_ = nullptr;
    std::string errorMsg_;
    std::string lastExistQuery_;
    int errorCode_ = 0;
};
