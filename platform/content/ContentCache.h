#pragma once
// The download cache: files named by their SHA-256 under "<folder>/files/", so a new version never
// overwrites an old one and no key or catalog entry decides a path. A file enters only through Store,
// which writes a temporary file beside its final place, checks size and digest of what is on disk, and only
// then renames it into place: a broken or tampered download leaves nothing behind. The folder also keeps
// the catalog that was last applied from the remote end ("catalog.json").

#include "platform/content/CatalogEntry.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace content {

class Catalog;

class ContentCache
{
public:
    explicit ContentCache(std::filesystem::path folder);

    const std::filesystem::path& folder() const noexcept { return m_folder; }
    // Where the entry's file is kept; throws ContentException when the entry's digest is malformed.
    std::filesystem::path FileFor(const CatalogEntry& entry) const;
    // Whether the entry's file is there with the entry's size (its digest was checked when it was stored).
    bool Has(const CatalogEntry& entry) const;
    // Stores bytes as the entry's file (see above). Throws ContentException naming the entry's key when size
    // or digest differ from the entry's, or the file cannot be written. Any thread.
    void Store(const CatalogEntry& entry, std::span<const uint8_t> bytes) const;
    // The last catalog applied from the remote end, and the identity of the program's own catalog then.
    std::filesystem::path CatalogFile() const { return m_folder / "catalog.json"; }
    std::filesystem::path BaseIdentityFile() const { return m_folder / "catalog.base"; }
    // Keeps an applied catalog for the next start, with the identity of the program catalog it was applied
    // over. Throws ContentException when the files cannot be written.
    void RecordApplied(const Catalog& applied, const std::string& baseIdentity) const;

private:
    std::filesystem::path m_folder;
};

} // namespace content
