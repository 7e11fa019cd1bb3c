/*
 * Composes exception messages at construction: the argument types funnel through
 * ArgumentException, which adds the parameter name, while the others wrap a key, object name or
 * path in fixed wording.
 */
#include "platform/base/Exceptions.h"

namespace base {

namespace {
// "Bad value" with "n" gives "Bad value (Parameter 'n')"; an empty name leaves the message
// unchanged.
std::string WithParam(const std::string& message, const std::string& paramName)
{
    return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
}
} // namespace

ArgumentException::ArgumentException(const std::string& message, const std::string& paramName)
    : Exception(WithParam(message, paramName)), m_paramName(paramName)
{
}

// The name comes first here but second in the base; both are strings, so a swap would still
// compile.
ArgumentNullException::ArgumentNullException(const std::string& paramName, const std::string& message)
    : ArgumentException(message, paramName)
{
}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
    : ArgumentException(message, paramName)
{
}

// Only builds the exception; the caller has to throw it.
KeyNotFoundException KeyNotFoundException::ForKey(const std::string& key)
{
    return KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
}

// An empty name drops the second line of the message.
ObjectDisposedException::ObjectDisposedException(const std::string& objectName)
    : InvalidOperationException(objectName.empty()
                                    ? std::string("Cannot access a disposed object.")
                                    : "Cannot access a disposed object.\nObject name: '" + objectName + "'.")
{
}

FileNotFoundException::FileNotFoundException(const std::string& path)
    : IOException("Could not find file '" + path + "'."), m_fileName(path)
{
}

} // namespace base
