#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// One piece of content as a catalog records it.
struct CatalogEntry
{
    // The file's path relative to its root, "/"-separated ("Config/BingoConfig.config").
    std::string key;
    // What the file holds: "TextAsset", "Prefab", "Scene", "Texture2D" or "AudioClip".
    std::string type;
    std::vector<std::string> labels;
    // The content root that holds the file; empty when the file is only available remotely.
    std::string root;
    // The file's path relative to its root and to the remote base address.
    std::string file;
    int64_t size = 0;
    // Lower-case hexadecimal SHA-256 of the file.
    std::string sha256;
};

// A folder that holds content files. path is as written in the catalog (relative paths are taken from
// the catalog's own folder); resolved is the folder the program reads.
struct CatalogRoot
{
    std::string name;
    std::string path;
    std::string resolved;
};

} // namespace content
