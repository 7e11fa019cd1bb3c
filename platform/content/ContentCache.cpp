/*
 * Keeps downloaded files on disk under their digest and remembers the last applied catalog. Store
 * goes through a temporary file, a digest check and a rename, and FileFor and Has find the result
 * again from the same entry. RecordApplied writes the two files that ContentSystem reads at its
 * next start. The object's own state is the folder path alone; the counter for temporary names is
 * shared by the whole process.
 */
#include "platform/content/ContentCache.h"

#include "platform/content/Catalog.h"
#include "platform/content/ContentException.h"
#include "platform/crypto/Sha256.h"

#include <atomic>
#include <fstream>
#include <system_error>

namespace content {

namespace {

// Distinguishes temporary files of stores running at the same time in this process.
std::atomic<uint64_t>& TemporaryCounter()
{
    static std::atomic<uint64_t> counter{0};
    return counter;
}

} // namespace

ContentCache::ContentCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::filesystem::path ContentCache::FileFor(const CatalogEntry& entry) const
{
    // The digest becomes a file name below, so a text that is not a digest must not reach the
    // join.
    if (!crypto::Sha256::IsDigest(entry.sha256)) {
        throw ContentException(entry.key, "Content '" + entry.key + "': the digest '" + entry.sha256 +
                                              "' is not a SHA-256 in hexadecimal.");
    }
    return m_folder / "files" / entry.sha256;
}

bool ContentCache::Has(const CatalogEntry& entry) const
{
    // A malformed digest is an answer here, not an error: no file can be stored under it.
    if (!crypto::Sha256::IsDigest(entry.sha256)) {
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(m_folder / "files" / entry.sha256, error);
    return !error && static_cast<int64_t>(size) == entry.size;
}

void ContentCache::Store(const CatalogEntry& entry, std::span<const uint8_t> bytes) const
{
    const std::filesystem::path target = FileFor(entry);
    const auto fail = [&](const std::string& problem) {
        return ContentException(entry.key, "Content '" + entry.key + "': the download " + problem);
    };
    // Checked before anything touches the disk, so a truncated download costs no write.
    if (static_cast<int64_t>(bytes.size()) != entry.size) {
        throw fail("has " + std::to_string(bytes.size()) + " bytes where the catalog lists " +
                   std::to_string(entry.size) + "; the cached content is unchanged.");
    }
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
        throw fail("cannot be stored: " + error.message() + ".");
    }
    // Two stores of the same entry write to separate files, such as ".part0" and ".part1". Both
    // lie beside the target, so the rename stays within one folder.
    const std::filesystem::path temporary = target.string() + ".part" + std::to_string(TemporaryCounter().fetch_add(1));
    std::error_code ignored;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The flush brings out errors that buffering would hide until the destructor, which cannot
        // report them. A failed open ends here too, since the stream is then already in a failed
        // state.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, ignored);
            throw fail("cannot be stored.");
        }
    }
    std::string digest;
    try {
        // The stream was closed at the end of the block above, so the digest covers what reached
        // the file.
        digest = crypto::Sha256::OfFile(temporary);
    } catch (const base::IOException&) {
        std::filesystem::remove(temporary, ignored);
        throw fail("cannot be read back.");
    }
    if (digest != entry.sha256) {
        std::filesystem::remove(temporary, ignored);
        throw fail("does not match its SHA-256 (expected " + entry.sha256 + ", got " + digest +
                   "); the cached content is unchanged.");
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, ignored);
        throw fail("cannot be stored: " + error.message() + ".");
    }
}

void ContentCache::RecordApplied(const Catalog& applied, const std::string& baseIdentity) const
{
    // The catalog goes first and its base identity second; ReadCached in ContentSystem accepts the
    // catalog only when that identity matches. The rename below replaces the old identity as a
    // whole, so a half-written one is not read.
    applied.Save(CatalogFile());
    const std::filesystem::path target = BaseIdentityFile();
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << baseIdentity;
        if (!out.flush()) {
            throw ContentException("",
                                   "The applied content catalog cannot be recorded in '" + m_folder.string() + "'.");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        throw ContentException("", "The applied content catalog cannot be recorded in '" + m_folder.string() +
                                       "': " + error.message() + ".");
    }
}

} // namespace content
