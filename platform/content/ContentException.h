#pragma once

#include "platform/base/Exceptions.h"

#include <string>

namespace content {

// A content operation that failed: an unknown key, a missing or unreadable file, a document that does not
// parse or does not fit the type registry, a download that broke or did not match its digest. The message
// is complete and names the key; key() gives the key alone (empty when no single key is at fault).
class ContentException : public base::Exception
{
public:
    ContentException(std::string key, std::string message) : base::Exception(std::move(message)), m_key(std::move(key))
    {
    }

    const std::string& key() const noexcept { return m_key; }

private:
    std::string m_key;
};

} // namespace content
