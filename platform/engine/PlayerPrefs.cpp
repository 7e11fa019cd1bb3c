#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PrefsDatabase.h"

#include <atomic>
#include <bit>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.sqlite";

struct Store
{
    std::mutex mutex;
    std::atomic<bool> opened{false};
    std::string path;
    std::unique_ptr<PrefsDatabase> database; // empty when the store lives in memory only
    PrefMap values;
    PrefChanges pending;
    bool clearAll = false;
    // Set after a failed commit, so that a store that keeps failing reports once, not every frame.
    bool failing = false;
};

Store& GetStore()
{
    static Store* store = new Store();
    return *store;
}

// Holds the store's lock and logs what went wrong once the lock is released, so that a log handler may use
// the preferences itself.
class Session
{
public:
    Session() : m_lock(GetStore().mutex) {}
    ~Session()
    {
        m_lock.unlock();
        for (const std::string& error : errors)
            Debug::LogError(error);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Store& store = GetStore();
    std::vector<std::string> errors;

private:
    std::unique_lock<std::mutex> m_lock;
};

void CommitLocked(Session& session)
{
    Store& store = session.store;
    if (store.pending.empty() && !store.clearAll)
        return;
    if (!store.database) {
        // Already reported when the store opened; there is nowhere to write.
        store.pending.clear();
        store.clearAll = false;
        return;
    }
    std::vector<std::string> errors;
    bool committed = store.database->Commit(store.clearAll, store.pending, store.values, errors);
    if (committed) {
        store.pending.clear();
        store.clearAll = false;
        store.failing = false;
    }
    if (committed || !store.failing)
        session.errors.insert(session.errors.end(), errors.begin(), errors.end());
    if (!committed)
        store.failing = true;
}

void CloseLocked(Session& session)
{
    Store& store = session.store;
    CommitLocked(session);
    store.database.reset();
    store.values.clear();
    store.pending.clear();
    store.clearAll = false;
    store.failing = false;
    store.path.clear();
    store.opened.store(false);
}

void OpenLocked(Session& session, const std::string& path)
{
    Store& store = session.store;
    if (store.opened.load())
        CloseLocked(session);
    store.database = PrefsDatabase::Open(path, store.values, session.errors);
    store.path = path;
    store.opened.store(true);
}

// The session for a public operation, opening the default store on first use.
void EnsureOpen()
{
    if (GetStore().opened.load())
        return;
    // Asked outside the lock: choosing the directory may log.
    std::string path = (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
    Session session;
    if (!session.store.opened.load())
        OpenLocked(session, path);
}

template <typename T> bool SameValue(const PrefValue& stored, const T& value)
{
    const T* held = std::get_if<T>(&stored);
    if (!held)
        return false;
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value); // keeps -0 and NaN payloads
    else
        return *held == value;
}

template <typename T> void Set(std::string_view key, T value)
{
    EnsureOpen();
    Session session;
    Store& store = session.store;
    auto it = store.values.find(key);
    if (it != store.values.end()) {
        if (SameValue(it->second, value))
            return;
        it->second = value;
    } else {
        store.values.emplace(std::string(key), value);
    }
    auto pending = store.pending.find(key);
    if (pending != store.pending.end())
        pending->second = PrefValue(std::move(value));
    else
        store.pending.emplace(std::string(key), PrefValue(std::move(value)));
}

template <typename T, typename D> T Get(std::string_view key, D&& defaultValue)
{
    EnsureOpen();
    Session session;
    auto it = session.store.values.find(key);
    if (it != session.store.values.end()) {
        if (const auto* value = std::get_if<T>(&it->second))
            return *value;
    }
    return T(std::forward<D>(defaultValue));
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int32_t value)
{
    Set<int32_t>(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Set<float>(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Set<std::string>(key, std::string(value));
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    return Get<int32_t>(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    EnsureOpen();
    Session session;
    return session.store.values.find(key) != session.store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    EnsureOpen();
    Session session;
    Store& store = session.store;
    auto it = store.values.find(key);
    if (it == store.values.end())
        return;
    store.values.erase(it);
    auto pending = store.pending.find(key);
    if (pending != store.pending.end())
        pending->second.reset();
    else
        store.pending.emplace(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll()
{
    EnsureOpen();
    Session session;
    session.store.values.clear();
    session.store.pending.clear();
    session.store.clearAll = true;
}

void PlayerPrefs::Save()
{
    Session session;
    if (session.store.opened.load())
        CommitLocked(session);
}

void PlayerPrefs::CommitFrame()
{
    Session session;
    if (session.store.opened.load())
        CommitLocked(session);
}

void PlayerPrefs::Open(const std::string& path)
{
    Session session;
    OpenLocked(session, path);
}

void PlayerPrefs::Close()
{
    Session session;
    if (session.store.opened.load())
        CloseLocked(session);
}

std::string PlayerPrefs::Path()
{
    Session session;
    return session.store.path;
}

} // namespace engine
