// Preference writes committed once per frame, against the same writes each in a transaction of its own on
// an SQLite file with the same table and journal settings. Each iteration is one frame of both; the
// "speedup" counter is the single-row time over the per-frame time.

#include "platform/engine/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class SingleRowWriter
{
public:
    explicit SingleRowWriter(const std::string& path)
    {
        sqlite3_open(path.c_str(), &m_db);
        sqlite3_exec(m_db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                     "value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db, "BEGIN IMMEDIATE", -1, &m_begin, nullptr);
        sqlite3_prepare_v2(m_db, "COMMIT", -1, &m_commit, nullptr);
        sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, 0, ?2)", -1, &m_upsert,
                           nullptr);
    }
    ~SingleRowWriter()
    {
        for (sqlite3_stmt* statement : {m_begin, m_commit, m_upsert})
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }

    void SetInt(const std::string& key, int value)
    {
        Step(m_begin);
        sqlite3_bind_blob(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(m_upsert, 2, value);
        Step(m_upsert);
        Step(m_commit);
    }

private:
    static void Step(sqlite3_stmt* statement)
    {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
};

void BM_PrefsWrites_PerFrameCommit_VersusSingleRowTransactions(benchmark::State& state)
{
    const int writesPerFrame = static_cast<int>(state.range(0));
    std::string pattern = (fs::temp_directory_path() / "bingo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a scratch directory");
        return;
    }
    const fs::path dir = pattern;
    std::vector<std::string> keys;
    for (int i = 0; i < writesPerFrame; ++i)
        keys.push_back("Bench.Key" + std::to_string(i));

    engine::PlayerPrefs::Open((dir / "frame.sqlite").string());
    double frameSeconds = 0.0;
    double singleSeconds = 0.0;
    {
        SingleRowWriter single((dir / "single.sqlite").string());
        int value = 0;
        for (auto _ : state) {
            ++value;
            auto start = Clock::now();
            for (const std::string& key : keys)
                engine::PlayerPrefs::SetInt(key, value);
            engine::PlayerPrefs::CommitFrame();
            auto middle = Clock::now();
            for (const std::string& key : keys)
                single.SetInt(key, value);
            auto end = Clock::now();

            const double frame = std::chrono::duration<double>(middle - start).count();
            frameSeconds += frame;
            singleSeconds += std::chrono::duration<double>(end - middle).count();
            state.SetIterationTime(frame);
        }
    }
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    fs::remove_all(dir, ignored);

    const double frames = static_cast<double>(state.iterations());
    state.counters["per_frame_us"] = frameSeconds / frames * 1e6;
    state.counters["single_row_us"] = singleSeconds / frames * 1e6;
    state.counters["speedup"] = frameSeconds > 0.0 ? singleSeconds / frameSeconds : 0.0;
    state.SetItemsProcessed(state.iterations() * writesPerFrame);
}

BENCHMARK(BM_PrefsWrites_PerFrameCommit_VersusSingleRowTransactions)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
