#pragma once
// The key-value preference store. Each key holds one 32-bit integer, float or UTF-8 text. Reads are served
// from memory; changes reach the file (SQLite) in one transaction per frame, so a crash loses at most the
// frame in progress. Thread-safe, though the game uses it from the main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs
{
public:
    PlayerPrefs() = delete;

    // A Set replaces whatever the key held, whatever its type.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // The stored value, or `defaultValue` when the key is missing or holds another type.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every pending change to the file now.
    static void Save();
    // The frame loop calls this at the end of each frame; a frame without changes costs no file work.
    static void CommitFrame();

    // Uses the store file at `path` from now on (the pending changes of the previous one are saved first).
    // Without a call, the store opens "prefs.sqlite" under Application::persistentDataPath() on first use.
    static void Open(const std::string& path);
    // Saves and closes the file; the next use opens the default file again.
    static void Close();
    // The file in use, or empty when none is open.
    static std::string Path();
};

} // namespace engine
