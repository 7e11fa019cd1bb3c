#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

// The fields of a form post, kept in the order they were added and sent URL-encoded
// (application/x-www-form-urlencoded): a field added twice is sent twice.
class WWWForm
{
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string_view fieldName, std::string_view value);
    // The number as invariant text ("-12").
    void AddField(std::string_view fieldName, int32_t i);

    const std::vector<Field>& fields() const noexcept { return m_fields; }
    // The encoded body: "name=value" pairs joined by '&'; letters, digits and "-._*" stay as they are, a
    // space becomes '+', every other byte %XX (upper-case hex).
    std::string data() const;
    // The headers a post of this form carries: its content type.
    std::vector<Field> headers() const;

    // One name or value in the encoding of data().
    static std::string Encode(std::string_view text);

private:
    std::vector<Field> m_fields;
};

} // namespace web
