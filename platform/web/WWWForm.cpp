/*
 * Collects form fields and joins them into one body, encoding names and values separately so that
 * a '&' or '=' inside them cannot pass for a separator.
 */
#include "platform/web/WWWForm.h"

namespace web {

namespace {

bool KeptAsIs(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '*';
}

} // namespace

void WWWForm::AddField(std::string_view fieldName, std::string_view value)
{
    m_fields.emplace_back(std::string(fieldName), std::string(value));
}

void WWWForm::AddField(std::string_view fieldName, int32_t i)
{
    AddField(fieldName, std::to_string(i));
}

std::string WWWForm::data() const
{
    std::string body;
    for (const Field& field : m_fields) {
        // Works as a "not the first field" test because each pair adds at least its '=', even when
        // name and value are empty.
        if (!body.empty()) {
            body += '&';
        }
        body += Encode(field.first);
        body += '=';
        body += Encode(field.second);
    }
    return body;
}

std::vector<WWWForm::Field> WWWForm::headers() const
{
    return {{"Content-Type", "application/x-www-form-urlencoded"}};
}

std::string WWWForm::Encode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that a byte above 0x7F gives table indexes from 0 to 15: 0xC3 becomes
        // "%C3", and '&' (0x26) becomes "%26".
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            encoded += ch;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

} // namespace web
