#pragma once
// The SQLite file behind PlayerPrefs: one table of (key, type, value) rows, keys and texts kept as blobs so
// that any bytes survive. WAL journal with synchronous=FULL: each committed batch is on disk when
// Commit() returns, and a process killed at any moment leaves the last committed batch intact. A file
// that cannot be read is moved aside and replaced by an empty one. Not thread-safe; errors are
// collected for the caller to log, so that no log handler runs while the caller holds its lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefKeyHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
// A pending change per key: the new value, or nothing for a deletion.
using PrefChanges = std::unordered_map<std::string, std::optional<PrefValue>, PrefKeyHash, std::equal_to<>>;

class PrefsDatabase
{
public:
    // Opens (creating when missing) the store at `path` and reads every row into `values`. A corrupt or
    // unreadable file is moved to "<path>.corrupt-<timestamp>" and an empty store takes its place. Gives
    // nothing when no store can be made there at all; `errors` then says why.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefMap& values,
                                               std::vector<std::string>& errors);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Applies, in one transaction, a wipe of every row (when `clearAll`) followed by `changes`. On failure
    // nothing is applied and false is returned with the reason in `errors`. When the file turns out to be
    // corrupt, it is moved aside and `everything` (the whole current store) is written to a fresh file.
    bool Commit(bool clearAll, const PrefChanges& changes, const PrefMap& everything, std::vector<std::string>& errors);

    const std::string& Path() const noexcept { return m_path; }

private:
    explicit PrefsDatabase(std::string path) : m_path(std::move(path)) {}

    // Opens the connection, sets the journal, checks the file and prepares the statements. On failure gives
    // false, the reason, and whether the file itself is at fault.
    bool Connect(bool& corrupt, std::string& reason);
    // Reads every row; rows of no known type are skipped and reported in `errors`.
    bool Load(PrefMap& values, bool& corrupt, std::string& reason, std::vector<std::string>& errors);
    bool Write(bool clearAll, const PrefChanges& changes, bool& corrupt, std::string& reason);
    bool WriteAll(const PrefMap& everything, std::string& reason);
    void Disconnect() noexcept;
    // Moves the store file and its journal aside; gives the new name, or nothing (adding to `reason`).
    std::string MoveAside(std::string& reason);
    std::string Failure(std::string_view what) const;

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
};

} // namespace engine
