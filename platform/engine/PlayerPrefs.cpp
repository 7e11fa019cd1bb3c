#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PrefsDatabase.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.sqlite";
// Emptied frames kept for reuse, so that the main thread seldom allocates a frame's room.
constexpr std::size_t kSpareFrames = 8;

// Changes as the main thread makes them: appended in order, a later change of a key overriding an earlier
// one, so that recording a change costs no lookup and, for the short keys a game uses, no allocation.
struct Frame
{
    std::vector<std::pair<std::string, std::optional<PrefValue>>> changes;
    bool clearAll = false; // every key was deleted before `changes`

    bool Empty() const noexcept { return changes.empty() && !clearAll; }
};

// Changes ready to commit: a wipe of every key (clearAll) followed by one change per key.
struct Batch
{
    PrefChanges changes;
    bool clearAll = false;

    bool Empty() const noexcept { return changes.empty() && !clearAll; }
};

// Folds `later` into `batch`: committing the result gives what committing both in turn gives.
void Merge(Batch& batch, Frame& later)
{
    if (later.clearAll) {
        batch.changes.clear();
        batch.clearAll = true;
    }
    for (auto& [key, change] : later.changes)
        batch.changes.insert_or_assign(std::move(key), std::move(change));
}

void Merge(Batch& batch, Batch&& later)
{
    if (later.clearAll || batch.Empty()) {
        batch = std::move(later);
        return;
    }
    for (auto& [key, change] : later.changes)
        batch.changes.insert_or_assign(key, std::move(change));
}

// The values reads see, looked up at every Get and Set: open addressing over a power-of-two index (no
// division, keys compared only when their hashes agree), the slots kept dense. Each slot remembers the
// frame in which it last changed and where that change sits in the frame, so that a key changed again in
// the same frame overwrites its change instead of adding one. A slot's address holds until the next
// Insert or Erase.
class ValueTable
{
public:
    struct Slot
    {
        std::string key;
        PrefValue value;
        std::size_t hash = 0;
        uint64_t frame = 0;     // the frame of the last change; 0 before any
        std::size_t change = 0; // the index of that change in the frame
    };

    Slot* Find(std::string_view key) noexcept
    {
        if (m_slots.empty())
            return nullptr;
        const std::size_t hash = Hash(key);
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const uint64_t word = m_index[at];
            if (word == 0)
                return nullptr;
            if ((word ^ hash) >> 32 != 0)
                continue;
            Slot& slot = m_slots[EntryOf(word) - 1];
            if (slot.key == key)
                return &slot;
        }
    }

    // `key` must not be in the table.
    Slot& Insert(std::string_view key, PrefValue value)
    {
        if ((m_slots.size() + 1) * 2 > m_index.size())
            Rebuild(std::max<std::size_t>(16, m_index.size() * 2));
        const std::size_t hash = Hash(key);
        m_slots.push_back(Slot{std::string(key), std::move(value), hash});
        std::size_t at = hash & Mask();
        while (m_index[at] != 0)
            at = (at + 1) & Mask();
        m_index[at] = Word(hash, static_cast<uint32_t>(m_slots.size()));
        return m_slots.back();
    }

    void Erase(Slot& slot)
    {
        const auto entry = static_cast<uint32_t>(&slot - m_slots.data()) + 1;
        std::size_t hole = PositionOf(slot.hash, entry);
        m_index[hole] = 0;
        // Shifts back the entries after the hole that may fill it, so that no probe stops short of its key.
        for (std::size_t at = (hole + 1) & Mask(); m_index[at] != 0; at = (at + 1) & Mask()) {
            const std::size_t home = m_slots[EntryOf(m_index[at]) - 1].hash & Mask();
            if (((at - home) & Mask()) >= ((at - hole) & Mask())) {
                m_index[hole] = m_index[at];
                m_index[at] = 0;
                hole = at;
            }
        }
        const auto last = static_cast<uint32_t>(m_slots.size());
        if (entry != last) {
            m_index[PositionOf(m_slots.back().hash, last)] = Word(m_slots.back().hash, entry);
            slot = std::move(m_slots.back());
        }
        m_slots.pop_back();
    }

    void Clear() noexcept
    {
        m_slots.clear();
        std::fill(m_index.begin(), m_index.end(), 0);
    }

    void Assign(PrefMap&& values)
    {
        Clear();
        Rebuild(std::max<std::size_t>(16, std::bit_ceil(values.size() * 2 + 1)));
        for (auto& [key, value] : values)
            Insert(key, std::move(value));
    }

private:
    // Short keys are the rule: a few multiplications, inlined, with no call.
    static std::size_t Hash(std::string_view key) noexcept
    {
        const char* bytes = key.data();
        std::size_t size = key.size();
        uint64_t hash = Mix(0x243F6A8885A308D3ull ^ size);
        for (; size > 8; bytes += 8, size -= 8)
            hash = Mix(hash ^ Load<uint64_t>(bytes));
        uint64_t tail = 0;
        if (size >= 4) {
            tail = (uint64_t{Load<uint32_t>(bytes)} << 32) | Load<uint32_t>(bytes + size - 4);
        } else if (size > 0) {
            const auto byte = [&](std::size_t i) { return uint64_t{static_cast<unsigned char>(bytes[i])}; };
            tail = (byte(0) << 16) | (byte(size / 2) << 8) | byte(size - 1);
        }
        return static_cast<std::size_t>(Mix(hash ^ tail));
    }
    static uint64_t Mix(uint64_t x) noexcept
    {
        x = (x ^ (x >> 31)) * 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 29)) * 0xBF58476D1CE4E5B9ull;
        return x ^ (x >> 32);
    }
    template <typename T> static T Load(const char* bytes) noexcept
    {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    // An index word: the hash's upper half, to rule out most other keys without reading their slot, and
    // the slot's index + 1.
    static uint64_t Word(std::size_t hash, uint32_t entry) noexcept
    {
        return (uint64_t{hash} & ~uint64_t{0xFFFFFFFF}) | entry;
    }
    static uint32_t EntryOf(uint64_t word) noexcept { return static_cast<uint32_t>(word); }
    std::size_t Mask() const noexcept { return m_index.size() - 1; }

    std::size_t PositionOf(std::size_t hash, uint32_t entry) const noexcept
    {
        std::size_t at = hash & Mask();
        while (EntryOf(m_index[at]) != entry)
            at = (at + 1) & Mask();
        return at;
    }

    void Rebuild(std::size_t size)
    {
        m_index.assign(size, 0);
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            std::size_t at = m_slots[i].hash & Mask();
            while (m_index[at] != 0)
                at = (at + 1) & Mask();
            m_index[at] = Word(m_slots[i].hash, static_cast<uint32_t>(i + 1));
        }
    }

    std::vector<Slot> m_slots;
    std::vector<uint64_t> m_index; // 0 for a free place, else a Word()
};

template <typename Changes> void Apply(PrefMap& values, const Changes& changes)
{
    if (changes.clearAll)
        values.clear();
    for (const auto& [key, change] : changes.changes) {
        if (change)
            values.insert_or_assign(key, *change);
        else
            values.erase(key);
    }
}

// The main thread reads and writes `values` and collects the frame's changes in `pending`; at the end of the
// frame it hands them over to the writer thread through `queue`, which costs it no I/O. The writer commits
// what it takes in one transaction (frames that queued up while it was busy together) and, after a
// failure, keeps it and tries again at the next frame. Members under "writer" are the writer's alone while
// it runs.
struct Store
{
    std::mutex mutex;
    std::atomic<bool> opened{false};
    std::string path;
    ValueTable values;
    Frame pending;
    uint64_t frame = 1; // numbers `pending`: a slot changed in it carries this number
    std::vector<Frame> queue;
    std::vector<Frame> spare; // emptied frames, their memory kept for the frames to come
    uint64_t handedOver = 0;  // frames handed over so far
    uint64_t committed = 0;   // the last of those known to be on disk
    uint64_t attemptsStarted = 0;
    uint64_t attemptsFinished = 0;
    bool failing = false; // the last attempt failed: the next waits for `retry`
    bool retry = false;
    bool stop = false;
    std::vector<std::string> errors; // the writer's, logged by the next operation of the main thread
    std::condition_variable wake;    // for the writer
    std::condition_variable done;    // for those who wait on it
    std::thread writer;

    // writer
    std::unique_ptr<PrefsDatabase> database; // empty while the store cannot be opened
    Batch retained;                          // taken from the queue, still to commit
    PrefMap mirror;                          // what the file holds, while `whole`
    bool whole = false;                      // the file opened once, so memory holds the whole store
    bool reported = false;                   // a failure was reported; the next is not, until a success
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

    template <typename Predicate> void Wait(std::condition_variable& condition, Predicate predicate)
    {
        condition.wait(m_lock, predicate);
    }
    void Unlock() { m_lock.unlock(); }
    void Lock() { m_lock.lock(); }
    // The writer's errors join this session's.
    void TakeErrors()
    {
        errors.insert(errors.end(), store.errors.begin(), store.errors.end());
        store.errors.clear();
    }

    Store& store = GetStore();
    std::vector<std::string> errors;

private:
    std::unique_lock<std::mutex> m_lock;
};

// Opens the store again after a failure. Memory then holds either the whole store (the file was lost after
// it had opened: all of it is written anew) or only what changed since (the file never opened: the
// file's values, with every change on top, become what reads see).
bool Reopen(Store& store, std::vector<std::string>& errors)
{
    PrefMap found;
    // What memory holds already serves while the file stays stuck: no need to read it each frame.
    std::unique_ptr<PrefsDatabase> database = PrefsDatabase::Open(store.path, found, errors, false);
    if (!database)
        return false;
    if (store.whole) {
        Batch all;
        all.clearAll = true;
        for (const auto& [key, value] : store.mirror)
            all.changes.emplace(key, value);
        Merge(all, std::move(store.retained));
        store.retained = std::move(all);
        store.mirror.clear();
    } else {
        store.mirror = found;
        std::lock_guard lock(store.mutex);
        Apply(found, store.retained);
        for (const Frame& frame : store.queue)
            Apply(found, frame);
        Apply(found, store.pending);
        store.values.Assign(std::move(found));
        ++store.frame;
        store.whole = true;
    }
    store.database = std::move(database);
    return true;
}

bool Attempt(Store& store, std::vector<std::string>& errors)
{
    if (!store.database && !Reopen(store, errors))
        return false;
    if (store.retained.Empty())
        return true;
    if (!store.database->Commit(store.retained.clearAll, store.retained.changes, store.mirror, errors)) {
        if (!store.database->IsOpen())
            store.database.reset();
        return false;
    }
    Apply(store.mirror, store.retained);
    store.retained = Batch();
    return true;
}

void RunWriter(Store& store)
{
    // Woken at the end of a frame, the writer must not take the main thread's processor from it: a batch
    // thread never preempts on waking, and otherwise shares the processor as usual.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    std::vector<Frame> taken;
    std::unique_lock lock(store.mutex);
    for (;;) {
        store.wake.wait(lock, [&] {
            const bool work = !store.queue.empty() || !store.retained.Empty() || !store.database;
            return store.stop || (work && (!store.failing || store.retry));
        });
        if (store.stop)
            break;
        store.retry = false;
        taken.swap(store.queue);
        const uint64_t through = store.handedOver;
        ++store.attemptsStarted;
        lock.unlock();

        for (Frame& frame : taken)
            Merge(store.retained, frame);
        std::vector<std::string> errors;
        const bool committed = Attempt(store, errors);

        for (Frame& frame : taken) {
            frame.changes.clear();
            frame.clearAll = false;
        }
        lock.lock();
        for (Frame& frame : taken) {
            if (store.spare.size() < kSpareFrames)
                store.spare.push_back(std::move(frame));
        }
        taken.clear();
        ++store.attemptsFinished;
        if (committed) {
            store.committed = through;
            store.failing = false;
            store.reported = false;
            store.errors.insert(store.errors.end(), errors.begin(), errors.end());
        } else {
            store.failing = true;
            if (!store.reported)
                store.errors.insert(store.errors.end(), errors.begin(), errors.end());
            store.reported = true;
        }
        store.done.notify_all();
    }
    lock.unlock();
    // Closing checkpoints the journal: file work, so here rather than in the thread that closes the store.
    store.database.reset();
}

bool HandOverLocked(Store& store)
{
    if (store.pending.Empty())
        return false;
    const std::size_t size = store.pending.changes.size();
    store.queue.push_back(std::move(store.pending));
    store.pending = Frame();
    if (!store.spare.empty()) {
        store.pending = std::move(store.spare.back());
        store.spare.pop_back();
    }
    // The next frame most likely changes as many keys: room for them at once, not by doubling.
    store.pending.changes.reserve(size);
    ++store.frame;
    ++store.handedOver;
    return true;
}

// Hands over the pending changes and waits until every frame handed over is on disk, or until the writer
// has tried once more after this call and failed: a full disk must not hang a quit.
void WaitLocked(Session& session)
{
    Store& store = session.store;
    HandOverLocked(store);
    const uint64_t target = store.handedOver;
    if (store.committed < target) {
        const uint64_t started = store.attemptsStarted;
        store.retry = true;
        store.wake.notify_one();
        session.Wait(store.done, [&] { return store.committed >= target || store.attemptsFinished > started; });
    }
    session.TakeErrors();
}

void CloseLocked(Session& session)
{
    Store& store = session.store;
    WaitLocked(session);
    store.stop = true;
    store.wake.notify_one();
    std::thread writer = std::move(store.writer);
    session.Unlock();
    writer.join();
    session.Lock();
    session.TakeErrors();
    store.values.Clear();
    store.pending = Frame();
    ++store.frame;
    store.queue.clear();
    store.spare.clear();
    store.retained = Batch();
    store.mirror.clear();
    store.handedOver = store.committed = store.attemptsStarted = store.attemptsFinished = 0;
    store.failing = store.retry = store.stop = store.whole = store.reported = false;
    store.path.clear();
    store.opened.store(false);
}

void OpenLocked(Session& session, const std::string& path)
{
    Store& store = session.store;
    if (store.opened.load())
        CloseLocked(session);
    PrefMap values;
    store.database = PrefsDatabase::Open(path, values, session.errors);
    store.path = path;
    store.whole = store.database != nullptr;
    if (store.whole)
        store.mirror = values;
    store.values.Assign(std::move(values));
    // A store that did not open was just reported; the writer opens it again at the next frame.
    store.failing = store.reported = !store.whole;
    store.writer = std::thread(&RunWriter, std::ref(store));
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
    ValueTable::Slot* slot = store.values.Find(key);
    if (slot) {
        if (SameValue(slot->value, value))
            return;
        slot->value = std::move(value);
    } else {
        slot = &store.values.Insert(key, std::move(value));
    }
    if (slot->frame == store.frame) {
        store.pending.changes[slot->change].second = slot->value;
        return;
    }
    slot->frame = store.frame;
    slot->change = store.pending.changes.size();
    store.pending.changes.emplace_back(slot->key, slot->value);
}

template <typename T, typename D> T Get(std::string_view key, D&& defaultValue)
{
    EnsureOpen();
    Session session;
    if (const ValueTable::Slot* slot = session.store.values.Find(key)) {
        if (const auto* value = std::get_if<T>(&slot->value))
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
    return session.store.values.Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    EnsureOpen();
    Session session;
    Store& store = session.store;
    ValueTable::Slot* slot = store.values.Find(key);
    if (!slot)
        return;
    if (slot->frame == store.frame)
        store.pending.changes[slot->change].second.reset();
    else
        store.pending.changes.emplace_back(slot->key, std::nullopt);
    store.values.Erase(*slot);
}

void PlayerPrefs::DeleteAll()
{
    EnsureOpen();
    Session session;
    session.store.values.Clear();
    session.store.pending.changes.clear();
    session.store.pending.clearAll = true;
    ++session.store.frame;
}

void PlayerPrefs::Save()
{
    Session session;
    if (session.store.opened.load())
        WaitLocked(session);
}

void PlayerPrefs::CommitFrame()
{
    Session session;
    Store& store = session.store;
    if (!store.opened.load())
        return;
    bool wake = HandOverLocked(store);
    if (store.failing) {
        store.retry = true;
        wake = true;
    }
    session.TakeErrors();
    if (wake)
        store.wake.notify_one();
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
