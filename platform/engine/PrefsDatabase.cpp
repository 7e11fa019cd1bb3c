#include "platform/engine/PrefsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {

namespace {

enum class ValueType : int
{
    Int = 0,
    Float = 1,
    String = 2
};

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs("
                                "key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Whether SQLite says the file itself is damaged or no database. Anything else (a full disk, a read-only
// folder, a lock held by another process, an I/O error) is a fault of the surroundings, which may pass.
bool IsCorruption(int rc)
{
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A "file:" URI for the path with the given query, every byte outside the unreserved set escaped.
std::string FileUri(const std::string& path, const char* query)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri + "?" + query;
}

// Whether a journal file beside the store holds anything: then only SQLite's own recovery reads the store
// as it was last committed.
bool HasJournal(const std::string& path)
{
    std::error_code ec;
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::uintmax_t size = std::filesystem::file_size(path + suffix, ec);
        if (!ec && size > 0)
            return true;
    }
    return false;
}

std::string Timestamp()
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

void Finalize(sqlite3_stmt*& statement) noexcept
{
    sqlite3_finalize(statement);
    statement = nullptr;
}

// Runs a statement that may give rows, keeping the first column of the first row in `firstValue`.
int Run(sqlite3* db, const char* sql, std::string* firstValue = nullptr)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    bool first = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstValue) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            *firstValue = text ? text : "";
        }
        first = false;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Steps a prepared statement that gives no rows and makes it ready for the next use.
int Step(sqlite3_stmt* statement)
{
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindBlob(sqlite3_stmt* statement, int index, std::string_view bytes)
{
    // A zero-length blob still needs a non-null pointer, or SQLite stores NULL.
    static const char kEmpty = 0;
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? &kEmpty : bytes.data(), bytes.size(), SQLITE_STATIC);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column)
{
    const void* data = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

} // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, PrefMap& values,
                                                   std::vector<std::string>& errors, bool readWhenStuck)
{
    constexpr const char* kKept = "; its values are kept in memory until the store can be opened.";
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase(path));
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);

    bool corrupt = false;
    std::string reason;
    if (store->Connect(corrupt, reason) && store->Load(values, corrupt, reason, errors))
        return store;
    store->Disconnect();
    values.clear();

    bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    if (!corrupt || !exists) {
        // The file stays where it is, whole: what can be read of it serves until it opens.
        if (exists && readWhenStuck && !ReadWithoutWriting(path, values, errors))
            errors.push_back(reason + "; it cannot be read either, so it starts empty in memory and stays as "
                                      "it is on disk until it can be opened.");
        else
            errors.push_back(reason + kKept);
        return nullptr;
    }
    std::string aside = store->MoveAside(reason);
    if (aside.empty()) {
        errors.push_back(reason + kKept);
        return nullptr;
    }
    errors.push_back(reason + "; the file was moved to " + aside + " and replaced by an empty store.");
    if (store->Connect(corrupt, reason) && store->Load(values, corrupt, reason, errors))
        return store;
    store->Disconnect();
    values.clear();
    errors.push_back(reason + kKept);
    return nullptr;
}

bool PrefsDatabase::ReadWithoutWriting(const std::string& path, PrefMap& values, std::vector<std::string>& errors)
{
    // Read-only mode still needs the shared-memory file beside a WAL store; a store whose journal is empty
    // reads the same as an unchanging file, which needs nothing written at all.
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 && !ec)
        return true; // a store that was never written to
    std::vector<std::string> modes = {FileUri(path, "mode=ro")};
    if (!HasJournal(path))
        modes.push_back(FileUri(path, "immutable=1"));
    for (const std::string& uri : modes) {
        PrefsDatabase reader(path);
        if (sqlite3_open_v2(uri.c_str(), &reader.m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            continue;
        PrefMap read;
        std::vector<std::string> skipped;
        bool corrupt = false;
        std::string reason;
        if (reader.Load(read, corrupt, reason, skipped)) {
            values = std::move(read);
            errors.insert(errors.end(), skipped.begin(), skipped.end());
            return true;
        }
    }
    return false;
}

PrefsDatabase::~PrefsDatabase()
{
    Disconnect();
}

bool PrefsDatabase::Connect(bool& corrupt, std::string& reason)
{
    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto fail = [&](std::string_view what) {
        reason = Failure(what);
        corrupt = IsCorruption(rc);
        return false;
    };
    if (rc != SQLITE_OK)
        return fail("open");
    sqlite3_extended_result_codes(m_db, 1);
    // Another process holding the file briefly is waited for; longer, the commit fails and is retried.
    sqlite3_busy_timeout(m_db, 200);

    // Checked before anything writes to the file, so that a file moved aside keeps the bytes it had.
    std::string check;
    if ((rc = Run(m_db, "PRAGMA quick_check", &check)) != SQLITE_OK)
        return fail("check");
    if (check != "ok") {
        reason = "The preference store " + m_path + " failed its integrity check (" + check + ")";
        corrupt = true;
        return false;
    }
    std::string tables;
    if ((rc = Run(m_db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &tables)) !=
        SQLITE_OK)
        return fail("read the tables of");
    if (tables != "0" && (rc = Run(m_db, "SELECT key, type, value FROM prefs LIMIT 0")) != SQLITE_OK) {
        fail("read the table of");
        // A table of that name with other columns: a database, but not a store, and no retry mends that.
        corrupt = corrupt || (rc & 0xff) == SQLITE_ERROR;
        return false;
    }

    if ((rc = Run(m_db, "PRAGMA journal_mode=WAL")) != SQLITE_OK)
        return fail("set the journal mode of");
    // Without WAL (a file system with no shared memory) the rollback journal with FULL sync is as safe.
    if ((rc = Run(m_db, "PRAGMA synchronous=FULL")) != SQLITE_OK)
        return fail("set the sync mode of");
    if ((rc = Run(m_db, kSchema)) != SQLITE_OK)
        return fail("create the table of");

    struct
    {
        sqlite3_stmt** slot;
        const char* sql;
    } const statements[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM prefs"},
    };
    for (const auto& statement : statements) {
        if ((rc = sqlite3_prepare_v3(m_db, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.slot, nullptr)) !=
            SQLITE_OK)
            return fail("prepare the statements of");
    }
    return true;
}

bool PrefsDatabase::Load(PrefMap& values, bool& corrupt, std::string& reason, std::vector<std::string>& errors)
{
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    std::size_t skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnBytes(select, 0);
        int storage = sqlite3_column_type(select, 2);
        switch (static_cast<ValueType>(sqlite3_column_int(select, 1))) {
        case ValueType::Int: {
            sqlite3_int64 value = sqlite3_column_int64(select, 2);
            if (storage == SQLITE_INTEGER && value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max())
                values.insert_or_assign(std::move(key), static_cast<int32_t>(value));
            else
                ++skipped;
            break;
        }
        case ValueType::Float:
            if (storage == SQLITE_NULL)
                values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
            else if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
                values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
            else
                ++skipped;
            break;
        case ValueType::String:
            if (storage == SQLITE_BLOB || storage == SQLITE_TEXT)
                values.insert_or_assign(std::move(key), ColumnBytes(select, 2));
            else
                ++skipped;
            break;
        default:
            ++skipped;
            break;
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        reason = Failure("read");
        corrupt = IsCorruption(rc);
        return false;
    }
    if (skipped > 0)
        errors.push_back("The preference store " + m_path + " holds " + std::to_string(skipped) +
                         " rows of no known type; they were ignored.");
    return true;
}

bool PrefsDatabase::Commit(bool clearAll, const PrefChanges& changes, const PrefMap& base,
                           std::vector<std::string>& errors)
{
    if (!m_db) {
        errors.push_back("The preference store " + m_path + " is not open; the changes are kept and tried again.");
        return false;
    }
    bool corrupt = false;
    std::string reason;
    if (Write(clearAll, changes, corrupt, reason))
        return true;
    if (!corrupt) {
        errors.push_back(reason + "; the changes are kept and tried again.");
        return false;
    }

    // The memory holds the whole store, so a fresh file loses nothing.
    Disconnect();
    std::string aside = MoveAside(reason);
    if (aside.empty()) {
        errors.push_back(reason + "; the changes are kept and tried again.");
        return false;
    }
    if (!Connect(corrupt, reason) || !WriteAll(clearAll ? PrefMap() : base, changes, reason)) {
        Disconnect();
        errors.push_back(reason + "; the file was moved to " + aside +
                         " and the whole store is kept in memory until a new file can be written.");
        return false;
    }
    errors.push_back("The preference store " + m_path + " became unreadable; it was moved to " + aside +
                     " and written anew from memory.");
    return true;
}

bool PrefsDatabase::Write(bool clearAll, const PrefChanges& changes, bool& corrupt, std::string& reason)
{
    int rc = Step(m_begin);
    auto fail = [&](std::string_view what) {
        reason = Failure(what);
        corrupt = IsCorruption(rc);
        if (!sqlite3_get_autocommit(m_db))
            Step(m_rollback);
        return false;
    };
    if (rc != SQLITE_OK)
        return fail("start a transaction on");
    if (clearAll && (rc = Step(m_deleteAll)) != SQLITE_OK)
        return fail("clear");
    for (const auto& [key, change] : changes) {
        if (!change) {
            BindBlob(m_delete, 1, key);
            if ((rc = Step(m_delete)) != SQLITE_OK)
                return fail("delete from");
            continue;
        }
        BindBlob(m_upsert, 1, key);
        if (const auto* i = std::get_if<int32_t>(&*change)) {
            sqlite3_bind_int(m_upsert, 2, static_cast<int>(ValueType::Int));
            sqlite3_bind_int64(m_upsert, 3, *i);
        } else if (const auto* f = std::get_if<float>(&*change)) {
            sqlite3_bind_int(m_upsert, 2, static_cast<int>(ValueType::Float));
            // SQLite turns a NaN into NULL anyway; saying so keeps the row readable as a float.
            if (std::isnan(*f))
                sqlite3_bind_null(m_upsert, 3);
            else
                sqlite3_bind_double(m_upsert, 3, static_cast<double>(*f));
        } else {
            sqlite3_bind_int(m_upsert, 2, static_cast<int>(ValueType::String));
            BindBlob(m_upsert, 3, std::get<std::string>(*change));
        }
        if ((rc = Step(m_upsert)) != SQLITE_OK)
            return fail("write to");
    }
    if ((rc = Step(m_commit)) != SQLITE_OK)
        return fail("commit to");
    return true;
}

bool PrefsDatabase::WriteAll(const PrefMap& base, const PrefChanges& changes, std::string& reason)
{
    PrefChanges all;
    all.reserve(base.size() + changes.size());
    for (const auto& [key, value] : base)
        all.emplace(key, value);
    for (const auto& [key, change] : changes)
        all.insert_or_assign(key, change);
    bool corrupt = false;
    return Write(true, all, corrupt, reason);
}

void PrefsDatabase::Disconnect() noexcept
{
    for (sqlite3_stmt** statement : {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_delete, &m_deleteAll})
        Finalize(*statement);
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

std::string PrefsDatabase::MoveAside(std::string& reason)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = m_path + ".corrupt-" + Timestamp();
    std::string aside = base;
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);

    std::error_code renameError;
    fs::rename(m_path, aside, renameError);
    if (renameError && fs::exists(fs::symlink_status(m_path, ec))) {
        reason += "; moving it to " + aside + " failed (" + renameError.message() + ")";
        return {};
    }
    // The journal belongs to the old file: left in place it would be replayed into the new one.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(fs::symlink_status(m_path + suffix, ec)))
            fs::rename(m_path + suffix, aside + suffix, ec);
    }
    fs::remove(m_path + "-shm", ec);
    return aside;
}

std::string PrefsDatabase::Failure(std::string_view what) const
{
    std::string reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    return "Cannot " + std::string(what) + " the preference store " + m_path + " (" + reason + ")";
}

} // namespace engine
