/*
 * Keeps analytics calls in a bounded queue in memory and, on request, appends them as JSON lines
 * to one file per SDK. Append builds the line first, then takes m_mutex, gets a descriptor from
 * Open and hands the bytes to WriteAll. Open caches descriptors in m_files, rotates full files and
 * repairs a cut last line on opening. The mutex guards the queue, the file table and the failure
 * flag, and it is not recursive, so Open and CloseAll do not lock it themselves.
 */
#include "platform/sdk/AnalyticsLog.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/SdkSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace sdk {

namespace {

constexpr const char* kFolder = "Analytics";

int64_t NowMilliseconds()
{
    using namespace std::chrono;
    // Wall-clock time, which can step back when the system clock is set; the order of records
    // comes from the queue, not from this value.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // A write may take fewer bytes than asked: if 60 of 100 go through, the loop sends the
        // other 40. A call interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Cuts a file that ends inside a line back to the end of its last whole line; gives the size kept.
int64_t CutToLastLine(int fd)
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) {
        return 0;
    }
    char buffer[4096];
    off_t end = size;
    // Searches backwards in blocks of up to 4096 bytes, so a long file is not read whole. For
    // 10000 bytes the first block starts at 5904, the next at 1808 and the last at 0.
    while (end > 0) {
        const off_t start = end > static_cast<off_t>(sizeof buffer) ? end - static_cast<off_t>(sizeof buffer) : 0;
        const ssize_t n = ::pread(fd, buffer, static_cast<std::size_t>(end - start), start);
        if (n <= 0) {
            // When reading fails the file is left as it is and its full size is reported.
            return size;
        }
        for (ssize_t i = n - 1; i >= 0; --i) {
            if (buffer[i] == '\n') {
                // Keeps the newline itself: one found at offset 99 keeps 100 bytes. If it is the
                // last byte, nothing is cut.
                const off_t keep = start + i + 1;
                if (keep != size && ::ftruncate(fd, keep) != 0) {
                    return size;
                }
                return keep;
            }
        }
        end = start;
    }
    // No newline anywhere means the whole content is one unfinished line, so the file is emptied.
    return ::ftruncate(fd, 0) == 0 ? 0 : size;
}

} // namespace

AnalyticsLog& AnalyticsLog::Instance()
{
    static AnalyticsLog log;
    return log;
}

AnalyticsLog::~AnalyticsLog()
{
    CloseAll();
}

std::filesystem::path AnalyticsLog::FileOf(std::string_view sdk)
{
    return std::filesystem::path(engine::Application::persistentDataPath()) / kFolder / (std::string(sdk) + ".jsonl");
}

std::filesystem::path AnalyticsLog::RotatedFileOf(std::string_view sdk)
{
    return std::filesystem::path(engine::Application::persistentDataPath()) / kFolder / (std::string(sdk) + ".1.jsonl");
}

void AnalyticsLog::Append(std::string_view sdk, std::string_view call, nlohmann::ordered_json args, bool toFile)
{
    SdkRecord record{std::string(sdk), std::string(call), std::move(args), NowMilliseconds()};
    std::string line;
    if (toFile) {
        nlohmann::ordered_json json;
        json["sdk"] = record.sdk;
        json["call"] = record.call;
        json["args"] = record.args;
        json["time"] = record.time;
        // The -1 indent puts the object on one line, and line breaks inside strings are escaped,
        // so a record cannot span two lines. Invalid UTF-8 is replaced instead of throwing.
        line = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        line += '\n';
    }

    bool report = false;
    {
        std::lock_guard lock(m_mutex);
        if (toFile) {
            OpenFile* file = Open(record.sdk, static_cast<int64_t>(line.size()));
            if (file != nullptr && WriteAll(file->fd, line.data(), line.size())) {
                file->size += static_cast<int64_t>(line.size());
            } else if (!m_reportedFailure) {
                m_reportedFailure = report = true;
            }
        }
        m_records.push_back(std::move(record));
        // Each call adds one record, so dropping one is enough to stay within the limit.
        if (m_records.size() > kMemoryLimit) {
            m_records.pop_front();
        }
    }
    // Logged after the lock is released: if logging led back into Append, holding m_mutex here
    // would deadlock.
    if (report) {
        engine::Debug::LogError("Analytics records cannot be written to " + FileOf(sdk).string());
    }
}

// The caller must hold m_mutex, also while it uses the returned pointer, which stays valid until
// the entry is erased.
AnalyticsLog::OpenFile* AnalyticsLog::Open(const std::string& sdk, int64_t lineSize)
{
    const int64_t limit = SdkSettings::Current().mAnalyticsFileLimit;
    auto it = m_files.find(sdk);
    // With a limit of 1000 and 950 bytes in the file, a 50-byte line still fits and a 60-byte one
    // rotates. A limit of 0 or less turns rotation off, and an empty file takes a line of any
    // length.
    if (it != m_files.end() && it->second.fd >= 0 && limit > 0 && it->second.size > 0 &&
        it->second.size + lineSize > limit) {
        ::close(it->second.fd);
        m_files.erase(it);
        std::error_code ignored;
        std::filesystem::rename(FileOf(sdk), RotatedFileOf(sdk), ignored);
        it = m_files.end();
    }
    if (it != m_files.end()) {
        // A stored fd of -1 marks an earlier failed open, which is not tried again until Reset
        // clears the table.
        return it->second.fd >= 0 ? &it->second : nullptr;
    }

    const std::filesystem::path path = FileOf(sdk);
    std::error_code error;
    // The error is not examined, since a missing folder makes the open below fail and that is
    // reported.
    std::filesystem::create_directories(path.parent_path(), error);
    ::chmod(path.parent_path().c_str(), S_IRWXU);
    OpenFile file;
    // Opened for reading too because CutToLastLine scans the content; O_APPEND puts each write at
    // the current end, also after a cut.
    file.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file.fd >= 0) {
        ::fchmod(file.fd, S_IRUSR | S_IWUSR);
        file.size = CutToLastLine(file.fd);
    }
    OpenFile& kept = m_files[sdk] = file;
    if (kept.fd >= 0 && limit > 0 && kept.size > 0 && kept.size + lineSize > limit) {
        return Open(sdk, lineSize);
    }
    return kept.fd >= 0 ? &kept : nullptr;
}

std::vector<SdkRecord> AnalyticsLog::Records() const
{
    std::lock_guard lock(m_mutex);
    return {m_records.begin(), m_records.end()};
}

std::vector<SdkRecord> AnalyticsLog::Records(std::string_view sdk) const
{
    std::lock_guard lock(m_mutex);
    std::vector<SdkRecord> result;
    for (const SdkRecord& record : m_records) {
        if (record.sdk == sdk) {
            result.push_back(record);
        }
    }
    return result;
}

void AnalyticsLog::Reset()
{
    std::lock_guard lock(m_mutex);
    CloseAll();
    m_records.clear();
    m_reportedFailure = false;
}

// Does not lock: Reset already holds m_mutex when it calls this, and locking again would deadlock.
// Entries of failed opens have no descriptor to close.
void AnalyticsLog::CloseAll() noexcept
{
    for (auto& [name, file] : m_files) {
        if (file.fd >= 0) {
            ::close(file.fd);
        }
    }
    m_files.clear();
}

} // namespace sdk
