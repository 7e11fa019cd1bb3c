// The parts of ContentSystem that deal with where content is: locations, catalog checks and updates, and
// downloads into the cache.

#include "platform/content/ContentSystem.h"

#include "platform/content/ContentCache.h"
#include "platform/content/ContentException.h"
#include "platform/tasks/ThreadSwitchAwaiter.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WebRequest.h"

#include <algorithm>

namespace content {

namespace {

// One file of a DownloadEntries run. It holds a copy of the entry, so it does not depend on the
// catalog the entry came from, which an update may replace while the download waits.
struct Download
{
    CatalogEntry entry;
    // Shared with the DownloadOne coroutine, which writes the bytes received so far while
    // DownloadEntries reads them for its progress.
    std::shared_ptr<uint64_t> received = std::make_shared<uint64_t>(0);
    tasks::Task<void> task;
};

// Gives the exception messages a readable reason even when the request ended without an error
// text.
std::string FailureText(const web::WebRequest& request)
{
    return request.error().empty() ? "no complete answer" : request.error();
}

} // namespace

// Labels are gathered apart from the keys so that they follow all of them, in the order first
// seen. Entries a [x, y] and b [y] give a, b, x, y. A name that is both a key and a label appears
// twice.
std::vector<std::string> ContentSystem::LocatorKeys() const
{
    std::vector<std::string> keys;
    std::vector<std::string> labels;
    for (const CatalogEntry& entry : Current().entries()) {
        keys.push_back(entry.key);
        for (const std::string& label : entry.labels) {
            if (std::find(labels.begin(), labels.end(), label) == labels.end()) {
                labels.push_back(label);
            }
        }
    }
    keys.insert(keys.end(), labels.begin(), labels.end());
    return keys;
}

// A content root wins over the cache: an entry with a root is answered without asking the cache.
// The empty answer is what the size, download and location code here takes as "must be fetched".
std::string ContentSystem::LocalPath(const CatalogEntry& entry) const
{
    if (!entry.root.empty()) {
        return Current().LocalFile(entry).string();
    }
    if (m_cache->Has(entry)) {
        return m_cache->FileFor(entry).string();
    }
    return {};
}

ContentLocation ContentSystem::LocationOf(const CatalogEntry& entry) const
{
    ContentLocation location;
    location.primaryKey = entry.key;
    location.type = entry.type;
    location.labels = entry.labels;
    location.size = entry.size;
    location.sha256 = entry.sha256;
    location.internalId = LocalPath(entry);
    location.local = !location.internalId.empty();
    if (!location.local) {
        // The catalog in use decides the base; the program's own catalog steps in when it names
        // none. With neither, internalId stays empty, which FetchAddress turns into an exception.
        const std::string& base = !Current().remoteBase().empty() ? Current().remoteBase() : m_local->remoteBase();
        if (!base.empty()) {
            std::string address = base;
            if (address.back() != '/') {
                address += '/';
            }
            static constexpr char kHex[] = "0123456789ABCDEF";
            // Percent-encodes the file name byte by byte and keeps "/" so that folders survive:
            // "ui/a b.png" becomes "ui/a%20b.png". A "%" in the name becomes "%25", so names in
            // the catalog must not be encoded already. The unsigned type matters: a negative char
            // would index outside kHex.
            for (unsigned char c : entry.file) {
                const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                   c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
                if (plain) {
                    address += static_cast<char>(c);
                } else {
                    address += '%';
                    address += kHex[c >> 4];
                    address += kHex[c & 0x0f];
                }
            }
            location.internalId = std::move(address);
        }
    }
    return location;
}

// Meant for entries that LocalPath answers with empty. For a local one, internalId is a file path,
// and that path would be handed to the hook or returned as the address.
std::string ContentSystem::FetchAddress(const CatalogEntry& entry) const
{
    const ContentLocation location = LocationOf(entry);
    if (location.internalId.empty()) {
        throw ContentException(entry.key, "Content '" + entry.key +
                                              "' is in no content root and not downloaded, and the catalog names no "
                                              "remote address to fetch it from.");
    }
    return m_addressTransform ? m_addressTransform(location) : location.internalId;
}

// The answers are copies, so they outlive a catalog update, but whether they are local is fixed at
// the time of the call. An unknown name gives an empty list here, where Select throws.
std::vector<ContentLocation> ContentSystem::FindLocations(std::string_view keyOrLabel, std::string_view type) const
{
    std::vector<ContentLocation> found;
    for (const CatalogEntry& entry : Current().entries()) {
        const bool named = entry.key == keyOrLabel ||
                           std::find(entry.labels.begin(), entry.labels.end(), keyOrLabel) != entry.labels.end();
        if (named && (type.empty() || entry.type == type)) {
            found.push_back(LocationOf(entry));
        }
    }
    return found;
}

// Resolves names in the order given, taking the entry with that key before those with that label.
// The pointers lead into the catalog in use and die when UpdateLater replaces it, so callers must
// use or copy them before any wait.
std::vector<const CatalogEntry*> ContentSystem::Select(const std::vector<std::string>& keysOrLabels) const
{
    const Catalog& catalog = Current();
    std::vector<const CatalogEntry*> selected;
    const auto add = [&selected](const CatalogEntry* entry) {
        // Entries are compared by address, so one reached both by its key and by a label is
        // selected once and its bytes are not counted twice.
        if (std::find(selected.begin(), selected.end(), entry) == selected.end()) {
            selected.push_back(entry);
        }
    };
    for (const std::string& name : keysOrLabels) {
        bool any = false;
        if (const CatalogEntry* entry = catalog.Find(name)) {
            add(entry);
            any = true;
        }
        for (const CatalogEntry& entry : catalog.entries()) {
            if (std::find(entry.labels.begin(), entry.labels.end(), name) != entry.labels.end()) {
                add(&entry);
                any = true;
            }
        }
        if (!any) {
            throw ContentException(name, "Content key or label '" + name + "' is not in the catalog.");
        }
    }
    return selected;
}

// Not a coroutine: the sum is ready at once. Exceptions are caught so that an unknown name fails
// the returned task instead of being thrown at the call.
tasks::Task<int64_t> ContentSystem::GetDownloadSizeAsync(std::vector<std::string> keysOrLabels)
{
    int64_t bytes = 0;
    std::exception_ptr failure;
    try {
        for (const CatalogEntry* entry : Select(keysOrLabels)) {
            if (LocalPath(*entry).empty()) {
                bytes += entry->size;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    return failure ? tasks::FromException<int64_t>(failure) : tasks::FromResult(bytes);
}

tasks::Task<void> ContentSystem::DownloadDependenciesAsync(std::vector<std::string> keysOrLabels, Progress progress)
{
    std::vector<const CatalogEntry*> needed;
    try {
        for (const CatalogEntry* entry : Select(keysOrLabels)) {
            if (LocalPath(*entry).empty()) {
                needed.push_back(entry);
            }
        }
    } catch (...) {
        return tasks::FromException(std::current_exception());
    }
    // Entries that are already local have been dropped, so DownloadEntries may get an empty list;
    // it then finishes without a request and still reports 1.
    tasks::Task<void> task = DownloadEntries(std::move(needed), std::move(progress));
    task.AttachTo(*this);
    return task;
}

tasks::Task<std::vector<std::string>> ContentSystem::CheckForCatalogUpdatesAsync()
{
    tasks::Task<std::vector<std::string>> task = CheckLater();
    task.AttachTo(*this);
    return task;
}

tasks::Task<std::vector<std::string>> ContentSystem::CheckLater()
{
    // Copied, because the catalog it comes from may be replaced while the request is under way.
    const std::string address =
        !Current().remoteCatalog().empty() ? Current().remoteCatalog() : m_local->remoteCatalog();
    if (address.empty()) {
        co_return std::vector<std::string>{};
    }
    ContentLocation location;
    location.primaryKey = address;
    location.type = "Catalog";
    location.internalId = address;
    // The hook changes just the address that is fetched. The untransformed address stays the key
    // in m_pending and is the one answered, so that is what UpdateCatalogsAsync must be given.
    const std::string fetched = m_addressTransform ? m_addressTransform(location) : address;

    std::unique_ptr<web::WebRequest> request = web::WebRequest::Get(fetched);
    request->SetTimeout(m_settings.requestTimeoutSeconds);
    tasks::Task<void> sending = request->SendWebRequest();
    co_await std::move(sending);
    if (request->result() != web::WebRequest::Result::Success) {
        throw ContentException("",
                               "The content catalog check at '" + fetched + "' failed: " + FailureText(*request) + ".");
    }
    Catalog remote = Catalog::Parse(request->text(), fetched);
    if (remote.Identity() == Current().Identity()) {
        // An update found by an earlier check is dropped once the remote end offers the catalog in
        // use again.
        m_pending.erase(address);
        co_return std::vector<std::string>{};
    }
    m_pending.insert_or_assign(address, std::move(remote));
    co_return std::vector<std::string>{address};
}

tasks::Task<void> ContentSystem::UpdateCatalogsAsync(std::vector<std::string> catalogs)
{
    tasks::Task<void> task = UpdateLater(std::move(catalogs));
    task.AttachTo(*this);
    return task;
}

tasks::Task<void> ContentSystem::UpdateLater(std::vector<std::string> catalogs)
{
    // The addresses are copied out first because the loop below erases from m_pending as it goes.
    if (catalogs.empty()) {
        for (const auto& [address, catalog] : m_pending) {
            catalogs.push_back(address);
        }
    }
    // Each pass starts from the program's catalog, not from the result of the pass before, so the
    // last address decides the catalog in use. If an address is not waiting, the catalogs applied
    // before it stay applied.
    for (const std::string& address : catalogs) {
        auto pending = m_pending.find(address);
        if (pending == m_pending.end()) {
            throw ContentException("", "No catalog update from '" + address +
                                           "' is waiting; check for catalog updates first.");
        }
        const Catalog& remote = pending->second;
        // Entries whose file the program already has with the same digest stay local; every other one is
        // fetched from the remote base. Roots and addresses of the remote catalog itself are not trusted.
        Catalog merged;
        for (const CatalogRoot& root : m_local->roots()) {
            merged.AddRoot(root.name, root.resolved, {});
        }
        std::string base = remote.remoteBase();
        // Falls back to the program's base, then to the folder of the catalog itself:
        // "a/b/catalog.json" gives "a/b/". An address without a slash gives an empty base, since
        // npos + 1 wraps to 0.
        if (base.empty()) {
            base = !m_local->remoteBase().empty() ? m_local->remoteBase() : address.substr(0, address.rfind('/') + 1);
        }
        merged.SetRemote(remote.remoteCatalog().empty() ? address : remote.remoteCatalog(), base);
        for (CatalogEntry entry : remote.entries()) {
            // Without a root, LocalPath looks in the cache and LocationOf builds a remote address.
            entry.root.clear();
            if (const CatalogEntry* local = m_local->Find(entry.key);
                local != nullptr && !local->root.empty() && local->sha256 == entry.sha256) {
                entry.root = local->root;
                // The file name goes with the root, as the program may keep the same content under
                // another name than the remote catalog does.
                entry.file = local->file;
            }
            merged.Add(std::move(entry));
        }
        // Recorded before the switch: if this throws, the catalog in use and the waiting update
        // are both unchanged. It must also come before merged is moved from.
        m_cache->RecordApplied(merged, m_local->Identity());
        m_current = std::make_unique<Catalog>(std::move(merged));
        // Comes last because remote refers into this element.
        m_pending.erase(pending);
    }
    co_return;
}

// Runs as a loop that looks at its downloads once per frame, starts more while there is room and
// reports progress. The entries are copied before the first wait, so the pointers need not stay
// valid after that.
tasks::Task<void> ContentSystem::DownloadEntries(std::vector<const CatalogEntry*> entries, Progress progress)
{
    std::vector<Download> downloads;
    uint64_t total = 0;
    for (const CatalogEntry* entry : entries) {
        downloads.push_back({*entry});
        total += static_cast<uint64_t>(entry->size);
    }
    // At least 1: with a limit of 0 nothing would start and the loop would never end, and a
    // negative setting would turn into a huge limit.
    const std::size_t limit = static_cast<std::size_t>(std::max(1, m_settings.maxConcurrentDownloads));
    std::size_t started = 0;
    const auto report = [&] {
        if (!progress) {
            return;
        }
        uint64_t done = 0;
        for (const Download& download : downloads) {
            // A finished download counts with its catalog size, which also covers one that found
            // its file already cached and received nothing. With files of 300 and 100 bytes, the
            // first finished and 50 bytes of the second received, the share is 350 / 400 = 0.875.
            done += download.task.Valid() && download.task.IsSucceeded() ? static_cast<uint64_t>(download.entry.size)
                                                                         : *download.received;
        }
        progress(total == 0 ? 1.0f : static_cast<float>(static_cast<double>(done) / static_cast<double>(total)));
    };

    // The first failure ends the download: nothing more starts, and what is under way finishes (its file is
    // good and stays) before the failure is reported, so no write to the cache outlives the call.
    std::exception_ptr failure;
    while (true) {
        std::size_t running = 0;
        for (std::size_t i = 0; i < started; ++i) {
            const tasks::Task<void>& task = downloads[i].task;
            // A cancelled download ends the run just as a failed one does. When several fail in
            // the same frame, the one started first is kept.
            if (!failure && (task.IsFaulted() || task.IsCanceled())) {
                failure = task.Exception();
            }
            running += task.IsCompleted() ? 0 : 1;
        }
        while (!failure && running < limit && started < downloads.size()) {
            Download& download = downloads[started++];
            download.task = DownloadOne(download.entry, download.received);
            download.task.AttachTo(*this);
            ++running;
        }
        if (running == 0 && (failure || started == downloads.size())) {
            break;
        }
        report();
        co_await tasks::NextFrame();
    }
    for (Download& download : downloads) {
        if (download.task.Valid()) {
            download.task.Exception(); // observed: the first failure speaks for all
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (progress) {
        // The pass that finds everything finished leaves the loop before reporting, so the final 1
        // is given here, and not after a failure.
        progress(1.0f);
    }
}

// Takes the entry by value because it waits several times, and the catalog may be replaced
// meanwhile.
tasks::Task<void> ContentSystem::DownloadOne(CatalogEntry entry, std::shared_ptr<uint64_t> received)
{
    // Faults set for tests act before the cache is asked, so they also hit content that is already
    // there.
    if (const int delay = FaultDelay(entry.key); delay > 0) {
        co_await tasks::DelayFrame(delay);
    }
    ThrowIfFaulted(entry.key);
    if (m_cache->Has(entry)) {
        co_return; // fetched meanwhile by another load
    }
    const std::string address = FetchAddress(entry);
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Get(address);
    request->SetTimeout(m_settings.requestTimeoutSeconds);
    tasks::Task<void> sending = request->SendWebRequest();
    while (!sending.IsCompleted()) {
        *received = request->downloadedBytes();
        co_await tasks::NextFrame();
    }
    // Already completed; awaiting it passes on an exception the sending may have ended with.
    co_await std::move(sending);
    if (request->result() != web::WebRequest::Result::Success) {
        *received = 0;
        throw ContentException(entry.key, "Content '" + entry.key + "': the download from '" + address + "' failed: " +
                                              FailureText(*request) + "; the cached content is unchanged.");
    }
    *received = request->downloadedBytes();

    // Writing and checking a file of several megabytes is no work for the frame loop.
    const ContentCache cache = *m_cache;
    const std::string body = request->text();
    // The request is destroyed here, while still on the main thread that polls it.
    request.reset();
    std::exception_ptr failure;
    co_await tasks::SwitchToThreadPool();
    try {
        cache.Store(entry, std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    } catch (...) {
        // Kept for later because co_await is not allowed in a catch block, and the coroutine must
        // be back on the main thread before it touches the shared counter or ends.
        failure = std::current_exception();
    }
    co_await tasks::SwitchToMainThread();
    if (failure) {
        *received = 0;
        std::rethrow_exception(failure);
    }
}

} // namespace content
