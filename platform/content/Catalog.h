#pragma once
// The list of every piece of content: its key, type, labels, file, size and digest, plus the roots that
// hold the files and, optionally, where a newer catalog and the remote files are fetched from. Entries
// keep the order they were added in (the build step sorts them by key); lookups by key go through an
// index. The JSON form is written down in docs/content-documents.md.

#include "platform/content/CatalogEntry.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class Catalog
{
public:
    static constexpr int kFormat = 1;

    Catalog() = default;

    // Reads a catalog's JSON text. Every entry is checked (safe key and file, known root, digest shape,
    // size, no repeated key); a failure throws ContentException naming origin and the entry.
    static Catalog Parse(std::string_view json, std::string_view origin);
    // Reads a catalog file; relative root paths are taken from the file's folder.
    static Catalog Load(const std::filesystem::path& file);
    // Resolves relative root paths against base (Load does this with the file's folder).
    void ResolveRoots(const std::filesystem::path& base);

    // The compact JSON form (member order kept).
    std::string ToJson() const;
    // Writes ToJson() to file (through a temporary file, so a reader never sees half a catalog).
    void Save(const std::filesystem::path& file) const;

    // Adds an entry after the same checks as Parse; throws ContentException on a bad or repeated one.
    void Add(CatalogEntry entry);
    // Adds a root; relative paths are resolved against base.
    void AddRoot(std::string name, std::string path, const std::filesystem::path& base);
    void SetRemote(std::string remoteCatalog, std::string remoteBase);

    const std::vector<CatalogEntry>& entries() const noexcept { return m_entries; }
    const std::vector<CatalogRoot>& roots() const noexcept { return m_roots; }
    // The address of the newer catalog to check for, and the address the remote files' paths are joined
    // to; empty when this catalog has none.
    const std::string& remoteCatalog() const noexcept { return m_remoteCatalog; }
    const std::string& remoteBase() const noexcept { return m_remoteBase; }

    // The entry of key; null when there is none.
    const CatalogEntry* Find(std::string_view key) const noexcept;
    // The root named name; null when there is none.
    const CatalogRoot* FindRoot(std::string_view name) const noexcept;
    // The entry's file on disk; empty for an entry without a root.
    std::filesystem::path LocalFile(const CatalogEntry& entry) const;
    // A digest of the entries alone (keys, types, labels, files, sizes, digests; not roots or addresses):
    // two catalogs that list the same content have the same identity.
    std::string Identity() const;

private:
    void Check(const CatalogEntry& entry, std::string_view origin) const;

    int m_format = kFormat;
    std::string m_remoteCatalog;
    std::string m_remoteBase;
    std::vector<CatalogRoot> m_roots;
    std::vector<CatalogEntry> m_entries;
    std::map<std::string, std::size_t, std::less<>> m_index;
};

} // namespace content
