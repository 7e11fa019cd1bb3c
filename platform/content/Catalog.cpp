/*
 * Turns catalog JSON into checked entries and roots in memory, answers lookups on them and writes
 * them back out. Parse and Add both put an entry through Check before storing it, so a root has to
 * be in place before the entries that name it. Entries sit in one vector, while a map from key to
 * position serves Find and gives Identity its order; the two grow together. A root keeps its path
 * as written, for ToJson, beside a resolved one, for LocalFile, which Load fills in through
 * ResolveRoots once Parse is done.
 */
#include "platform/content/Catalog.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentPath.h"
#include "platform/crypto/Sha256.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace content {

namespace {

using Json = nlohmann::ordered_json;

// An empty key means the problem concerns the catalog as a whole, and the message then names no
// entry; otherwise it reads like "Catalog 'a.json', entry 'ui/x.png': the type is empty." Callers
// use the value they have just tested without a return in between, which holds only because this
// never returns.
[[noreturn]] void Fail(std::string_view origin, const std::string& key, const std::string& problem)
{
    std::string message = "Catalog '" + std::string(origin) + "'";
    if (!key.empty()) {
        message += ", entry '" + key + "'";
    }
    throw ContentException(key, message + ": " + problem);
}

// A missing optional member reads as an empty text, but a member that is present with another
// type, null included, fails even when optional. An empty text passes here, required or not;
// rejecting it is left to the caller.
std::string TextMember(const Json& object, const char* name, std::string_view origin, const std::string& key,
                       bool required)
{
    auto it = object.find(name);
    if (it == object.end()) {
        if (required) {
            Fail(origin, key, std::string("the member '") + name + "' is missing.");
        }
        return {};
    }
    if (!it->is_string()) {
        Fail(origin, key, std::string("the member '") + name + "' must be a text.");
    }
    return it->get<std::string>();
}

} // namespace

Catalog Catalog::Parse(std::string_view json, std::string_view origin)
{
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& e) {
        Fail(origin, "", std::string("it does not parse: ") + e.what());
    }
    if (!document.is_object()) {
        Fail(origin, "", "it must be a JSON object.");
    }
    auto format = document.find("format");
    // The end test has to come first because an end iterator can't be dereferenced, and the
    // integer test keeps 1.5 from being converted to 1 and accepted.
    if (format == document.end() || !format->is_number_integer() || format->get<int>() != kFormat) {
        Fail(origin, "", "the member 'format' must be " + std::to_string(kFormat) + ".");
    }

    Catalog catalog;
    catalog.m_remoteCatalog = TextMember(document, "remoteCatalog", origin, "", false);
    catalog.m_remoteBase = TextMember(document, "remoteBase", origin, "", false);

    // Roots are read before entries because Check looks up an entry's root among them. This member
    // may be absent, while 'entries' must be there, if only as an empty array.
    auto roots = document.find("roots");
    if (roots != document.end()) {
        if (!roots->is_array()) {
            Fail(origin, "", "the member 'roots' must be an array.");
        }
        for (const Json& root : *roots) {
            if (!root.is_object()) {
                Fail(origin, "", "every root must be an object.");
            }
            std::string name = TextMember(root, "name", origin, "", true);
            std::string path = TextMember(root, "path", origin, "", true);
            if (name.empty() || catalog.FindRoot(name) != nullptr) {
                Fail(origin, "", "the root name '" + name + "' is empty or repeated.");
            }
            // Until ResolveRoots runs, the resolved path is simply the path as written.
            catalog.m_roots.push_back({std::move(name), path, path});
        }
    }

    auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array()) {
        Fail(origin, "", "the member 'entries' must be an array.");
    }
    catalog.m_entries.reserve(entries->size());
    for (const Json& item : *entries) {
        if (!item.is_object()) {
            Fail(origin, "", "every entry must be an object.");
        }
        CatalogEntry entry;
        // The key isn't known yet, so a failure here names no entry; failures in the later members
        // do.
        entry.key = TextMember(item, "key", origin, "", true);
        entry.type = TextMember(item, "type", origin, entry.key, true);
        entry.root = TextMember(item, "root", origin, entry.key, false);
        entry.file = TextMember(item, "file", origin, entry.key, true);
        entry.sha256 = TextMember(item, "sha256", origin, entry.key, true);
        auto size = item.find("size");
        if (size == item.end() || !size->is_number_integer()) {
            Fail(origin, entry.key, "the member 'size' must be a whole number.");
        }
        // The parser holds numbers from 2^63 to 2^64-1 as unsigned; they come out negative here,
        // and Check then refuses them.
        entry.size = size->get<int64_t>();
        auto labels = item.find("labels");
        if (labels != item.end()) {
            if (!labels->is_array()) {
                Fail(origin, entry.key, "the member 'labels' must be an array of texts.");
            }
            for (const Json& label : *labels) {
                if (!label.is_string()) {
                    Fail(origin, entry.key, "the member 'labels' must be an array of texts.");
                }
                entry.labels.push_back(label.get<std::string>());
            }
        }
        catalog.Check(entry, origin);
        // The position is the size before the push: with two entries stored, the third is indexed
        // as 2. The key is copied into the index first because the push moves the entry away.
        catalog.m_index.emplace(entry.key, catalog.m_entries.size());
        catalog.m_entries.push_back(std::move(entry));
    }
    return catalog;
}

// An empty file opens normally and then fails in Parse, as empty text isn't JSON. Parse knows no
// folder, so roots are resolved afterwards: "../art" in "data/catalog.json" becomes "data/../art",
// normalized to "art". A bare file name has an empty parent, which leaves relative roots relative
// to the working directory.
Catalog Catalog::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentException("", "The content catalog '" + file.string() + "' cannot be read.");
    }
    std::ostringstream text;
    text << in.rdbuf();
    Catalog catalog = Parse(text.str(), file.string());
    catalog.ResolveRoots(file.parent_path());
    return catalog;
}

// Starts from the path as written, not from an earlier result, so a second call with another base
// replaces the first resolution instead of adding to it.
void Catalog::ResolveRoots(const std::filesystem::path& base)
{
    for (CatalogRoot& root : m_roots) {
        const std::filesystem::path path(root.path);
        root.resolved = (path.is_absolute() ? path : base / path).lexically_normal().string();
    }
}

// Root paths go out as written, not resolved, so a relative root still works after the catalog and
// its content move together. Empty remote addresses and entry roots are omitted, and Parse reads
// their absence back as empty. Texts must be valid UTF-8: dump() otherwise throws nlohmann's
// type_error, not ContentException.
std::string Catalog::ToJson() const
{
    Json document = Json::object();
    document["format"] = m_format;
    if (!m_remoteCatalog.empty()) {
        document["remoteCatalog"] = m_remoteCatalog;
    }
    if (!m_remoteBase.empty()) {
        document["remoteBase"] = m_remoteBase;
    }
    Json roots = Json::array();
    for (const CatalogRoot& root : m_roots) {
        roots.push_back(Json{{"name", root.name}, {"path", root.path}});
    }
    document["roots"] = std::move(roots);
    Json entries = Json::array();
    for (const CatalogEntry& entry : m_entries) {
        Json item = Json::object();
        item["key"] = entry.key;
        item["type"] = entry.type;
        item["labels"] = entry.labels;
        if (!entry.root.empty()) {
            item["root"] = entry.root;
        }
        item["file"] = entry.file;
        item["size"] = entry.size;
        item["sha256"] = entry.sha256;
        entries.push_back(std::move(item));
    }
    document["entries"] = std::move(entries);
    return document.dump();
}

void Catalog::Save(const std::filesystem::path& file) const
{
    // A failure to create the folder can be ignored, since opening the temporary file then fails
    // and the flush test reports it.
    std::error_code ignored;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    // Sits in the target's own folder, so the rename doesn't have to cross file systems.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToJson();
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // opening, writing and flushing. The enclosing block then closes the file before it is
        // renamed.
        if (!out.flush()) {
            throw ContentException("", "The content catalog '" + file.string() + "' cannot be written.");
        }
    }
    // An existing catalog stays in place until the rename replaces it.
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, ignored);
        throw ContentException("", "The content catalog '" + file.string() + "' cannot be written: " + error.message() +
                                       ".");
    }
}

// The entry's root must have been added already. Growing the vector can move the stored entries,
// so pointers from Find must not be kept across this call.
void Catalog::Add(CatalogEntry entry)
{
    Check(entry, "in memory");
    m_index.emplace(entry.key, m_entries.size());
    m_entries.push_back(std::move(entry));
}

// Resolves at once, so LocalFile works without a later ResolveRoots. Pointers from FindRoot must
// not be kept across this call.
void Catalog::AddRoot(std::string name, std::string path, const std::filesystem::path& base)
{
    if (name.empty() || FindRoot(name) != nullptr) {
        throw ContentException("", "The content root name '" + name + "' is empty or repeated.");
    }
    const std::filesystem::path given(path);
    std::string resolved = (given.is_absolute() ? given : base / given).lexically_normal().string();
    m_roots.push_back({std::move(name), std::move(path), std::move(resolved)});
}

void Catalog::SetRemote(std::string remoteCatalog, std::string remoteBase)
{
    m_remoteCatalog = std::move(remoteCatalog);
    m_remoteBase = std::move(remoteBase);
}

const CatalogEntry* Catalog::Find(std::string_view key) const noexcept
{
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

const CatalogRoot* Catalog::FindRoot(std::string_view name) const noexcept
{
    for (const CatalogRoot& root : m_roots) {
        if (root.name == name) {
            return &root;
        }
    }
    return nullptr;
}

// The result is also empty when the entry names a root this catalog doesn't have. After Parse
// alone, a relative root has not been tied to the catalog's folder yet.
std::filesystem::path Catalog::LocalFile(const CatalogEntry& entry) const
{
    const CatalogRoot* root = entry.root.empty() ? nullptr : FindRoot(entry.root);
    if (root == nullptr) {
        return {};
    }
    return ContentPath::Under(root->resolved, entry.key, entry.file, "file");
}

// Walks the index, which is sorted by key, so the order of adding doesn't count, though the order
// of an entry's labels does. An entry feeds one tab-separated line, such as ui/a.png, Texture2D,
// #menu, ui/a.png, 12 and the digest. Changing a separator or the field order gives the same
// content a different identity.
std::string Catalog::Identity() const
{
    crypto::Sha256 hash;
    for (const auto& [key, index] : m_index) {
        const CatalogEntry& entry = m_entries[index];
        hash.Update(entry.key);
        hash.Update("\t");
        hash.Update(entry.type);
        for (const std::string& label : entry.labels) {
            hash.Update("\t#");
            hash.Update(label);
        }
        hash.Update("\t");
        hash.Update(entry.file);
        hash.Update("\t" + std::to_string(entry.size) + "\t");
        hash.Update(entry.sha256);
        hash.Update("\n");
    }
    return hash.Finish();
}

// Must run before the entry is stored, or the repeated-key test would find the entry itself. An
// empty root is allowed and means there is no local file; a size of zero passes too.
void Catalog::Check(const CatalogEntry& entry, std::string_view origin) const
{
    if (!ContentPath::IsSafe(entry.key)) {
        Fail(origin, entry.key, "the key is not a plain relative path.");
    }
    if (!ContentPath::IsSafe(entry.file)) {
        Fail(origin, entry.key, "the file '" + entry.file + "' is not a plain relative path.");
    }
    if (entry.type.empty()) {
        Fail(origin, entry.key, "the type is empty.");
    }
    for (const std::string& label : entry.labels) {
        if (label.empty()) {
            Fail(origin, entry.key, "a label is empty.");
        }
    }
    if (!entry.root.empty() && FindRoot(entry.root) == nullptr) {
        Fail(origin, entry.key, "the root '" + entry.root + "' is not listed.");
    }
    if (entry.size < 0) {
        Fail(origin, entry.key, "the size is negative.");
    }
    if (!crypto::Sha256::IsDigest(entry.sha256)) {
        Fail(origin, entry.key, "the digest '" + entry.sha256 + "' is not a SHA-256 in hexadecimal.");
    }
    if (Find(entry.key) != nullptr) {
        Fail(origin, entry.key, "the key is listed twice.");
    }
}

} // namespace content
