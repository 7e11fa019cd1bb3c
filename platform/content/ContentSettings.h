#pragma once

#include <filesystem>

namespace content {

// Where the content system finds its catalog and keeps its downloads.
struct ContentSettings
{
    // The program's catalog. Empty: $BINGO_CONTENT_CATALOG when set, else "content/catalog.json" in the
    // program's own folder (where the build writes it).
    std::filesystem::path catalog;
    // Downloads and the applied remote catalog. Empty: "ContentCache" under the persistent data path.
    std::filesystem::path cacheFolder;
    // Downloads that run at the same time.
    int maxConcurrentDownloads = 4;
    // Wall-clock seconds one catalog check or file download may take; 0 waits as long as it takes.
    int requestTimeoutSeconds = 60;
};

} // namespace content
