/*
 * Reads memory figures from lines of the form "name: number" and derives a memory budget for iOS
 * devices. GetMemoryInfo normalises each line, finds the matching member of the shared minf and
 * stores the number in bytes. GetMemoryLimit only compares minf.memtotal with fixed steps and
 * reads no file, so the figures must be filled in first; a total of 0 gives the smallest budget.
 */
#include "vantel/ui/MemoryInfo.h"

#include "platform/base/NumberParse.h"
#include "platform/base/Regex.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

namespace QX::Vantel::Development {

namespace {

constexpr int64_t kKilobyte = 1024;
constexpr int64_t k512MiB = 536870912;
constexpr int64_t k1GiB = 1073741824;
constexpr int64_t k2GiBLess1 = 2147483647;

// The table's names are lower case to match what Normalised produces. Pointers to members let one
// table serve whichever MemInfo is passed in.
int64_t* FieldNamed(MemInfo& info, const std::string& name)
{
    struct Field
    {
        const char* name;
        int64_t MemInfo::*member;
    };
    static constexpr Field kFields[] = {
        {"memtotal", &MemInfo::memtotal},         {"memfree", &MemInfo::memfree},
        {"memavailable", &MemInfo::memavailable}, {"active", &MemInfo::active},
        {"inactive", &MemInfo::inactive},         {"cached", &MemInfo::cached},
        {"swapcached", &MemInfo::swapcached},     {"swaptotal", &MemInfo::swaptotal},
        {"swapfree", &MemInfo::swapfree},
    };
    for (const Field& field : kFields) {
        if (name == field.name) {
            return &(info.*field.member);
        }
    }
    return nullptr;
}

std::string Normalised(const std::string& line)
{
    std::string text;
    text.reserve(line.size());
    for (const char c : line) {
        // The casts are needed because isspace and tolower are undefined for negative char values.
        // "MemTotal: 2048 kB" becomes "memtotal:2048kb".
        if (!std::isspace(static_cast<unsigned char>(c))) {
            text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return text;
}

} // namespace

bool MemoryInfo::GetMemoryInfo()
{
    return GetMemoryInfo(kMemoryFile);
}

bool MemoryInfo::GetMemoryInfo(const std::string& path)
{
    std::error_code error;
    // With an error_code, a check that fails gives false instead of throwing.
    if (!std::filesystem::exists(path, error)) {
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    static const base::Regex kNumber(kNumberPattern);
    std::string line;
    while (std::getline(file, line)) {
        const std::string text = Normalised(line);
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        // The whole name must match, so "Active(anon)" becomes "active(anon)" and sets nothing.
        int64_t* field = FieldNamed(minf, text.substr(0, colon));
        if (field == nullptr) {
            continue;
        }
        const base::RegexMatch match = kNumber.Match(text);
        int64_t kilobytes = 0;
        if (!match.Success() || !base::TryParseInt64(match.Value(), kilobytes, base::Culture::Invariant())) {
            continue;
        }
        // Clamps instead of overflowing: above 9007199254740991 kilobytes the product would not
        // fit. A value of 2048 is stored as 2097152.
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        *field = kilobytes > kMax / kKilobyte ? kMax : kilobytes * kKilobyte;
    }
    // True means the file was opened, not that a field was found; fields without a usable line
    // keep their earlier values.
    return true;
}

void MemoryInfo::gc_Collect()
{
    // No Java runtime runs beside this build, so there is nothing to ask.
}

int32_t MemoryInfo::GetMemoryLimit()
{
    return GetMemoryLimit(engine::Application::platform());
}

int32_t MemoryInfo::GetMemoryLimit(engine::RuntimePlatform platform)
{
    if (platform != engine::RuntimePlatform::IPhonePlayer) {
        return -1;
    }
    const int64_t total = minf.memtotal;
    if (total < k512MiB) {
        return 225;
    }
    if (total < k1GiB) {
        return 545;
    }
    // This bound is inclusive, unlike the two above: exactly 1 GiB gives 1295, and exactly 2 GiB,
    // one byte past the bound, gives 1940.
    if (total <= k2GiBLess1) {
        return 1295;
    }
    return 1940;
}

} // namespace QX::Vantel::Development
