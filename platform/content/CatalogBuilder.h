#pragma once
// Writes the catalog of one or more content roots: every regular file below a root becomes an entry keyed
// by its path relative to that root, with its type (from the file's extension), labels (from the root's
// labels file, see LabelRules), size and SHA-256. Hidden files (a name starting with ".") and the labels
// file itself are left out; symbolic links are not followed. Entries are sorted by key.

#include "platform/content/Catalog.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class CatalogBuilder
{
public:
    // Adds a folder to scan under a name of its own.
    void AddRoot(std::string name, std::filesystem::path folder);
    // The addresses recorded for update checks and remote files (see Catalog).
    void SetRemote(std::string remoteCatalog, std::string remoteBase);

    // Scans every root. Root paths are written relative to catalogFolder (the folder the catalog file will
    // be in), or absolute when it is empty. Throws ContentException for a missing root, a key found in two
    // roots, a file name that is not a plain relative path, or a labels file that does not parse.
    Catalog Build(const std::filesystem::path& catalogFolder = {}) const;

    // "Prefab" (.prefab), "Scene" (.scene), "Texture2D" (.png, .jpg, .jpeg, .sprite), "AudioClip" (.wav,
    // .ogg, .mp3), otherwise "TextAsset".
    static std::string TypeOf(std::string_view file);

private:
    struct Root
    {
        std::string name;
        std::filesystem::path folder;
    };

    std::vector<Root> m_roots;
    std::string m_remoteCatalog;
    std::string m_remoteBase;
};

} // namespace content
