#pragma once
// The labels of a content root, read from the file "content-labels.json" at the root's top: a JSON object
// whose members map a path pattern to the labels of every key it matches, in file order. In a pattern "*"
// matches any run of characters within one path name, "**" any run across names (slashes included) and
// "?" one character other than "/". A key takes the labels of every pattern it matches, each once, in the
// order they first appear.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

class LabelRules
{
public:
    static constexpr const char* kFileName = "content-labels.json";

    LabelRules() = default;

    // Throws ContentException naming origin when the text is not such an object.
    static LabelRules Parse(std::string_view json, std::string_view origin);

    void Add(std::string pattern, std::vector<std::string> labels);
    std::vector<std::string> LabelsFor(std::string_view key) const;

    static bool Matches(std::string_view pattern, std::string_view key) noexcept;

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> m_rules;
};

} // namespace content
