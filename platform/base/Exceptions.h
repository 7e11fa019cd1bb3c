#pragma once
// The exception kinds the original runtime raised, with its message texts, so that callers and tests
// can rely on the exact words a failure carries. All derive from base::Exception (a std::exception).

#include <exception>
#include <string>

namespace base {

class Exception : public std::exception
{
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& Message() const noexcept { return m_message; }

private:
    std::string m_message;
};

// Message shape: "<message> (Parameter '<paramName>')" when a parameter is named.
class ArgumentException : public Exception
{
public:
    explicit ArgumentException(const std::string& message = "Value does not fall within the expected range.",
                               const std::string& paramName = {});
    const std::string& ParamName() const noexcept { return m_paramName; }

private:
    std::string m_paramName;
};

// "Value cannot be null. (Parameter '<paramName>')"
class ArgumentNullException : public ArgumentException
{
public:
    explicit ArgumentNullException(const std::string& paramName = {},
                                   const std::string& message = "Value cannot be null.");
};

// "Specified argument was out of the range of valid values. (Parameter '<paramName>')"
class ArgumentOutOfRangeException : public ArgumentException
{
public:
    explicit ArgumentOutOfRangeException(const std::string& paramName = {},
                                         const std::string& message =
                                             "Specified argument was out of the range of valid values.");
};

class InvalidOperationException : public Exception
{
public:
    explicit InvalidOperationException(
        std::string message = "Operation is not valid due to the current state of the object.")
        : Exception(std::move(message))
    {
    }
};

class NullReferenceException : public Exception
{
public:
    explicit NullReferenceException(std::string message = "Object reference not set to an instance of an object.")
        : Exception(std::move(message)) {}
};

class FormatException : public Exception
{
public:
    explicit FormatException(std::string message = "One of the identified items was in an invalid format.")
        : Exception(std::move(message)) {}
};

class OverflowException : public Exception
{
public:
    explicit OverflowException(std::string message = "Arithmetic operation resulted in an overflow.")
        : Exception(std::move(message)) {}
};

class IndexOutOfRangeException : public Exception
{
public:
    explicit IndexOutOfRangeException(std::string message = "Index was outside the bounds of the array.")
        : Exception(std::move(message)) {}
};

// "The given key '<key>' was not present in the dictionary."
class KeyNotFoundException : public Exception
{
public:
    explicit KeyNotFoundException(std::string message = "The given key was not present in the dictionary.")
        : Exception(std::move(message)) {}
    static KeyNotFoundException ForKey(const std::string& key);
};

class InvalidCastException : public Exception
{
public:
    explicit InvalidCastException(std::string message = "Specified cast is not valid.")
        : Exception(std::move(message)) {}
};

class NotSupportedException : public Exception
{
public:
    explicit NotSupportedException(std::string message = "Specified method is not supported.")
        : Exception(std::move(message)) {}
};

class NotImplementedException : public Exception
{
public:
    explicit NotImplementedException(std::string message = "The method or operation is not implemented.")
        : Exception(std::move(message)) {}
};

class TimeoutException : public Exception
{
public:
    explicit TimeoutException(std::string message = "The operation has timed out.") : Exception(std::move(message)) {}
};

// Raised by cancelled work; a cancelled task is not a failed one.
class OperationCanceledException : public Exception
{
public:
    explicit OperationCanceledException(std::string message = "The operation was canceled.")
        : Exception(std::move(message)) {}
};

// "Cannot access a disposed object.\nObject name: '<name>'."
class ObjectDisposedException : public InvalidOperationException
{
public:
    explicit ObjectDisposedException(const std::string& objectName = {});
};

class IOException : public Exception
{
public:
    explicit IOException(std::string message = "I/O error occurred.") : Exception(std::move(message)) {}
};

// "Could not find file '<path>'."
class FileNotFoundException : public IOException
{
public:
    explicit FileNotFoundException(const std::string& path);
    const std::string& FileName() const noexcept { return m_fileName; }

private:
    std::string m_fileName;
};

} // namespace base
