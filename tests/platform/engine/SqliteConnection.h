#pragma once
// A connection of its own to a preference store file, to see what another process would see.

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace engine::test {

class SqliteConnection
{
public:
    explicit SqliteConnection(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~SqliteConnection() { sqlite3_close(m_db); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    int Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

    // Rows of the store's table under `key`, or -1 when the table cannot be read.
    int CountRows(const std::string& key)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT COUNT(*) FROM prefs WHERE key = ?1", -1, &statement, nullptr) != SQLITE_OK)
            return -1;
        sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return count;
    }

    // The integer stored under `key`, or `missing` when there is none or the file cannot be read.
    int64_t IntOf(const std::string& key, int64_t missing)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) != SQLITE_OK)
            return missing;
        sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : missing;
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace engine::test
