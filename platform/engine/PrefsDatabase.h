#pragma once
// The SQLite file behind PlayerPrefs: one table of (key, type, value) rows, keys and texts kept as blobs so
// that any bytes survive. WAL journal with synchronous=FULL: each committed batch is on disk when
// Commit() returns, and a process killed at any moment leaves the last committed batch intact. Only a file
// that SQLite finds damaged (or that is some other database) is moved aside and replaced by an empty one;
// a full disk, a read-only folder or a lock leaves the file as it is. Not thread-safe: one thread at a time.
// Errors are collected for the caller to log, so that no log handler runs while the caller holds its lock.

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

// Deliberately not noexcept: the standard tables then keep each key's hash beside it, so that a look-up
// hashes only the key it looks for and compares the bytes of a stored key only when the hashes agree.
struct PrefKeyHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
// A pending change per key: the new value, or nothing for a deletion.
using PrefChanges = std::unordered_map<std::string, std::optional<PrefValue>, PrefKeyHash, std::equal_to<>>;

class PrefsDatabase
{
public:
    // Opens (creating when missing) the store at `path` and reads every row into `values`. A damaged file
    // is moved to "<path>.corrupt-<timestamp>" and an empty store takes its place. Gives nothing when the
    // store cannot be opened for writing; `values` then holds what could be read of the file without
    // writing to it (when `readWhenStuck`; nothing when even that fails) and `errors` says why. The caller
    // tries again later.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefMap& values,
                                               std::vector<std::string>& errors, bool readWhenStuck = true);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Applies, in one transaction, a wipe of every row (when `clearAll`) followed by `changes`. On failure
    // nothing is applied and false is returned with the reason in `errors`. When the file turns out to be
    // damaged, it is moved aside and `base` (the whole store before these changes) with the changes is
    // written to a fresh file; when that fails too, the store is closed (IsOpen() false).
    bool Commit(bool clearAll, const PrefChanges& changes, const PrefMap& base, std::vector<std::string>& errors);
    bool IsOpen() const noexcept { return m_db != nullptr; }

    const std::string& Path() const noexcept { return m_path; }

private:
    explicit PrefsDatabase(std::string path) : m_path(std::move(path)) {}

    // Opens the connection, sets the journal, checks the file and prepares the statements. On failure gives
    // false, the reason, and whether the file itself is at fault.
    bool Connect(bool& corrupt, std::string& reason);
    // Reads every row; rows of no known type are skipped and reported in `errors`.
    bool Load(PrefMap& values, bool& corrupt, std::string& reason, std::vector<std::string>& errors);
    bool Write(bool clearAll, const PrefChanges& changes, bool& corrupt, std::string& reason);
    bool WriteAll(const PrefMap& base, const PrefChanges& changes, std::string& reason);
    // Reads the rows of a store that cannot be opened for writing; false when it cannot be read.
    static bool ReadWithoutWriting(const std::string& path, PrefMap& values, std::vector<std::string>& errors);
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
