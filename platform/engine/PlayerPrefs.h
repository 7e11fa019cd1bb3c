#pragma once
// The key-value preference store. Each key holds one 32-bit integer, float or UTF-8 text. Reads are served
// from memory and see every change at once. At the end of each frame the frame's changes are handed to a
// writer thread, which commits them to the file (SQLite, synchronous) in one transaction: after a crash the
// file holds every frame whose commit completed and never part of a frame. A commit that fails (a locked
// file, a full disk) keeps its changes and is tried again at the next frame, and is reported once; a store
// that cannot be opened runs on what it could read and is opened again at the next frame, after which
// everything changed meanwhile is committed. Thread-safe, though the game uses it from the main thread only.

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

    // Hands over the pending changes and waits until every change handed over is on disk, or until one
    // more attempt of the writer has failed (reported once, the changes kept for the next frame).
    static void Save();
    // The frame loop calls this at the end of each frame: it hands the frame's changes to the writer and
    // returns without waiting for them.
    static void CommitFrame();

    // Uses the store file at `path` from now on (the pending changes of the previous one are saved first).
    // Without a call, the store opens "prefs.sqlite" under Application::persistentDataPath() on first use.
    static void Open(const std::string& path);
    // Saves (as Save()), stops the writer and closes the file; the next use opens the default file again.
    static void Close();
    // The file in use, or empty when none is open.
    static std::string Path();
};

} // namespace engine
