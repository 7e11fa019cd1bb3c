#pragma once
// What the analytics stand-ins were handed: every call kept in memory for tests, and appended as one JSON
// object per line ({"sdk", "call", "args", "time"}) to "<persistent data>/Analytics/<sdk>.jsonl". Each
// line goes to the file in one write of its own, so a crash keeps every line before it; a file left
// ending in a cut line is cut back to its last whole line when it is opened again. The files are readable
// by their owner only; one that would pass the size limit is renamed to "<sdk>.1.jsonl" (replacing the
// older one) and started anew. Keys never reach these records: the stand-ins keep them apart. Any thread.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct SdkRecord
{
    std::string sdk;
    std::string call;
    nlohmann::ordered_json args;
    // Milliseconds since 1970-01-01 UTC.
    int64_t time = 0;
};

class AnalyticsLog
{
public:
    static AnalyticsLog& Instance();

    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Keeps the call in memory and, when toFile, appends its line to the SDK's file. A file that cannot be
    // written is reported once in the log and the call is still kept in memory.
    void Append(std::string_view sdk, std::string_view call, nlohmann::ordered_json args, bool toFile = true);

    // The calls kept, oldest first: of every SDK, or of one. Memory keeps the latest kMemoryLimit.
    std::vector<SdkRecord> Records() const;
    std::vector<SdkRecord> Records(std::string_view sdk) const;
    static constexpr std::size_t kMemoryLimit = 100000;

    // "<persistent data>/Analytics/<sdk>.jsonl" and the file it is rotated to.
    static std::filesystem::path FileOf(std::string_view sdk);
    static std::filesystem::path RotatedFileOf(std::string_view sdk);

    // Closes the files and forgets the calls (tests, and when the engine resets).
    void Reset();

private:
    struct OpenFile
    {
        int fd = -1;
        int64_t size = 0;
    };

    AnalyticsLog() = default;
    ~AnalyticsLog();

    void WriteLine(const std::string& sdk, const std::string& line);
    // The SDK's file, rotated first when a line of lineSize bytes would take it past the limit.
    OpenFile* Open(const std::string& sdk, int64_t lineSize);
    void CloseAll() noexcept;

    mutable std::mutex m_mutex;
    std::deque<SdkRecord> m_records;
    std::map<std::string, OpenFile, std::less<>> m_files;
    bool m_reportedFailure = false;
};

} // namespace sdk
