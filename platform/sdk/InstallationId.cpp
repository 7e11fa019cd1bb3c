/*
 * Gives an id that stays the same between runs by keeping it in a file named after it. Get returns
 * the first line of that file if there is one, and otherwise makes an id, saves it and returns it.
 */
#include "platform/sdk/InstallationId.h"

#include "platform/engine/Application.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

namespace sdk {

namespace {

std::string Random(int digits, const char* alphabet, int size)
{
    std::random_device source;
    // Both bounds are included, hence size - 1 as the highest index.
    std::uniform_int_distribution<int> pick(0, size - 1);
    std::string id;
    for (int i = 0; i < digits; ++i) {
        id += alphabet[pick(source)];
    }
    return id;
}

// How a new id of each name looks: the attribution SDK's is a time stamp and a random number, the
// device's a 16-digit hexadecimal number.
std::string Make(const std::string& name)
{
    if (name == "android_id") {
        return InstallationId::RandomHex(16);
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Milliseconds since the epoch, a hyphen and 19 random digits, for any name but "android_id".
    return std::to_string(now) + "-" + InstallationId::RandomDigits(19);
}

} // namespace

std::string InstallationId::RandomDigits(int digits)
{
    return Random(digits, "0123456789", 10);
}

std::string InstallationId::RandomHex(int digits)
{
    return Random(digits, "0123456789abcdef", 16);
}

std::string InstallationId::Get(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(engine::Application::persistentDataPath()) / "Sdk";
    const std::filesystem::path file = folder / name;
    {
        std::ifstream in(file);
        std::string id;
        // A missing, unreadable or empty file falls through to making a new id.
        if (in && std::getline(in, id) && !id.empty()) {
            return id;
        }
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string id = Make(name);
    // The id gets its final name only after it is written, so a run stopped in mid-write leaves no
    // partial id where Get reads.
    const std::filesystem::path scratch = folder / (name + ".new");
    {
        std::ofstream out(scratch, std::ios::trunc);
        out << id << '\n';
    }
    ::chmod(scratch.c_str(), S_IRUSR | S_IWUSR);
    // Errors are ignored: the caller still gets an id, but if it could not be saved the next call
    // makes another.
    std::filesystem::rename(scratch, file, ignored);
    return id;
}

} // namespace sdk
