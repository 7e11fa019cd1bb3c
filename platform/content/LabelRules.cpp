/*
 * Parses path patterns with their labels and works out which labels a content key gets. Rules stay
 * in a list in the order they were added, and a lookup runs through all of them, so that order
 * decides the order of the labels. Matching is a recursive walk over pattern and key that must use
 * up both.
 */
#include "platform/content/LabelRules.h"

#include "platform/content/ContentException.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace content {

LabelRules LabelRules::Parse(std::string_view json, std::string_view origin)
{
    using Json = nlohmann::ordered_json;
    // Returns the exception instead of throwing it, so each "throw fail(...)" is visible as an
    // exit where it stands.
    const auto fail = [&](const std::string& problem) -> ContentException {
        return ContentException("", "Labels file '" + std::string(origin) + "': " + problem);
    };
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& e) {
        throw fail(std::string("it does not parse: ") + e.what());
    }
    if (!document.is_object()) {
        throw fail("it must be an object of patterns and label arrays.");
    }
    LabelRules rules;
    // The ordered JSON type keeps members in file order; a sorting one would change the order of
    // the labels.
    for (const auto& [pattern, labels] : document.items()) {
        if (!labels.is_array()) {
            throw fail("the labels of '" + pattern + "' must be an array of texts.");
        }
        std::vector<std::string> names;
        for (const Json& label : labels) {
            if (!label.is_string() || label.get<std::string>().empty()) {
                throw fail("the labels of '" + pattern + "' must be non-empty texts.");
            }
            names.push_back(label.get<std::string>());
        }
        rules.Add(pattern, std::move(names));
    }
    return rules;
}

void LabelRules::Add(std::string pattern, std::vector<std::string> labels)
{
    m_rules.emplace_back(std::move(pattern), std::move(labels));
}

// A key that no pattern matches gives an empty list. With rules "*" -> {a, b} and "x*" -> {b, c},
// the key "x1" gets a, b, c.
std::vector<std::string> LabelRules::LabelsFor(std::string_view key) const
{
    std::vector<std::string> labels;
    for (const auto& [pattern, names] : m_rules) {
        if (!Matches(pattern, key)) {
            continue;
        }
        for (const std::string& name : names) {
            if (std::find(labels.begin(), labels.end(), name) == labels.end()) {
                labels.push_back(name);
            }
        }
    }
    return labels;
}

namespace {

// Compares the rest of the pattern from p with the rest of the key from k; k may equal the key's
// size but not exceed it.
bool MatchFrom(std::string_view pattern, std::size_t p, std::string_view key, std::size_t k) noexcept
{
    while (p < pattern.size()) {
        if (pattern[p] == '*') {
            const bool crossesNames = p + 1 < pattern.size() && pattern[p + 1] == '*';
            const std::size_t next = p + (crossesNames ? 2 : 1);
            // "**/" also stands for no folder at all.
            if (crossesNames && next < pattern.size() && pattern[next] == '/' && MatchFrom(pattern, next + 1, key, k)) {
                return true;
            }
            for (std::size_t i = k;; ++i) {
                if (MatchFrom(pattern, next, key, i)) {
                    return true;
                }
                if (i == key.size() || (!crossesNames && key[i] == '/')) {
                    return false;
                }
            }
        }
        if (k == key.size()) {
            return false;
        }
        const bool same = pattern[p] == '?' ? key[k] != '/' : pattern[p] == key[k];
        if (!same) {
            return false;
        }
        ++p;
        ++k;
    }
    // A pattern that ends early is no match: "ui" does not cover "ui/a".
    return k == key.size();
}

} // namespace

bool LabelRules::Matches(std::string_view pattern, std::string_view key) noexcept
{
    return MatchFrom(pattern, 0, key, 0);
}

} // namespace content
