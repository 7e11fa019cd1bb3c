/*
 * Scans folders on disk and produces a Catalog describing the files in them. AddRoot and SetRemote
 * only record settings; Build does the work in two passes and, being const, can be run again to
 * rescan. The first pass registers each root with the catalog, reads its label rules and collects
 * files into a map shared by all roots, which exposes clashing keys and sorts them. The second
 * pass measures and hashes each file and hands the entry to Catalog::Add, whose checks need the
 * roots from the first pass.
 */
#include "platform/content/CatalogBuilder.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentPath.h"
#include "platform/content/LabelRules.h"
#include "platform/crypto/Sha256.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace content {

namespace {

// A file noted by the first pass of Build: path is where to read it, key is what the catalog calls
// it.
struct Found
{
    std::string key;
    std::string root;
    std::filesystem::path path;
};

// A root without a labels file is normal and gets default-constructed rules.
LabelRules ReadLabels(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / LabelRules::kFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return LabelRules::Parse(text.str(), file.string());
}

// Expects a path relative to the root, so that a dot folder above the root, as in
// "/data/.cache/art", doesn't hide the whole root.
bool Hidden(const std::filesystem::path& relative)
{
    for (const auto& part : relative) {
        const std::string name = part.string();
        if (!name.empty() && name.front() == '.') {
            return true;
        }
    }
    return false;
}

} // namespace

// Nothing is checked here; a missing folder or an empty or repeated name makes Build throw.
void CatalogBuilder::AddRoot(std::string name, std::filesystem::path folder)
{
    m_roots.push_back({std::move(name), std::move(folder)});
}

void CatalogBuilder::SetRemote(std::string remoteCatalog, std::string remoteBase)
{
    m_remoteCatalog = std::move(remoteCatalog);
    m_remoteBase = std::move(remoteBase);
}

Catalog CatalogBuilder::Build(const std::filesystem::path& catalogFolder) const
{
    Catalog catalog;
    catalog.SetRemote(m_remoteCatalog, m_remoteBase);
    std::map<std::string, Found> found;
    std::map<std::string, LabelRules> labels;

    for (const Root& root : m_roots) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(root.folder, error).lexically_normal();
        if (!std::filesystem::is_directory(folder, error)) {
            throw ContentException("", "The content root '" + root.name + "' (" + root.folder.string() +
                                           ") is not a folder.");
        }
        // With the catalog in "/game/build", the root "/game/art" is written as "../art". The
        // relative form is empty when none exists, as between two Windows drives, and the absolute
        // path is used instead.
        std::string written = folder.string();
        if (!catalogFolder.empty()) {
            const std::filesystem::path base = std::filesystem::absolute(catalogFolder, error).lexically_normal();
            written = folder.lexically_relative(base).string();
            if (written.empty()) {
                written = folder.string();
            }
        }
        catalog.AddRoot(root.name, written, catalogFolder.empty() ? folder : catalogFolder);
        // Names are unique by now, because catalog.AddRoot has thrown on a repeated one.
        labels.emplace(root.name, ReadLabels(folder));

        auto it = std::filesystem::recursive_directory_iterator(folder, error);
        // A failed increment sets error and ends the loop, so the test after the loop is what
        // tells an incomplete scan from a finished one.
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const std::filesystem::path relative = it->path().lexically_relative(folder);
            if (Hidden(relative)) {
                if (it->is_directory(error)) {
                    // Skipping the entry alone would still let the iterator descend into the
                    // hidden folder.
                    it.disable_recursion_pending();
                }
                continue;
            }
            // is_regular_file looks through a link to its target, so links need their own test.
            // Ordinary folders are skipped here as well, but the iterator still enters them.
            if (!it->is_regular_file(error) || it->is_symlink(error)) {
                continue;
            }
            // The generic form uses "/" on every platform, so keys don't depend on where the
            // catalog is built, and TypeOf can look for that separator.
            const std::string key = relative.generic_string();
            // Matches only at the top of the root; deeper down, the key has a folder in front.
            if (key == LabelRules::kFileName) {
                continue;
            }
            ContentPath::Check(key, key, "file name");
            // On a clash emplace keeps the earlier file, whose root the message then names.
            auto [existing, added] = found.emplace(key, Found{key, root.name, it->path()});
            if (!added) {
                throw ContentException(key, "Content '" + key + "' is in both roots '" + existing->second.root +
                                                "' and '" + root.name + "'.");
            }
        }
        if (error) {
            throw ContentException("", "The content root '" + root.name + "' cannot be read: " + error.message() + ".");
        }
    }

    for (const auto& [key, file] : found) {
        CatalogEntry entry;
        entry.key = key;
        entry.type = TypeOf(key);
        // The scan stored rules for each root, so the lookup doesn't create an empty set here.
        entry.labels = labels[file.root].LabelsFor(key);
        entry.root = file.root;
        entry.file = key;
        std::error_code error;
        entry.size = static_cast<int64_t>(std::filesystem::file_size(file.path, error));
        // On failure file_size returns the largest unsigned value, so error has to be tested
        // before the size is used. This also catches a file deleted since the scan.
        if (error) {
            throw ContentException(key, "Content '" + key + "': the file cannot be read: " + error.message() + ".");
        }
        try {
            entry.sha256 = crypto::Sha256::OfFile(file.path);
        } catch (const base::IOException& e) {
            // Rethrown so that the caller gets the key along with the reason.
            throw ContentException(key, e.what());
        }
        catalog.Add(std::move(entry));
    }
    return catalog;
}

// Only a dot after the last slash starts an extension: in "v1.2/readme" the dot comes before the
// slash, so the result is "TextAsset". Case doesn't matter: "ui/Logo.PNG" gives "png" and so
// "Texture2D". Just A to Z are lowered, which keeps the result independent of the locale.
std::string CatalogBuilder::TypeOf(std::string_view file)
{
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return "TextAsset";
    }
    std::string extension(file.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (extension == "prefab") {
        return "Prefab";
    }
    if (extension == "scene") {
        return "Scene";
    }
    if (extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "sprite") {
        return "Texture2D";
    }
    if (extension == "wav" || extension == "ogg" || extension == "mp3") {
        return "AudioClip";
    }
    return "TextAsset";
}

} // namespace content
