#pragma once

namespace QX::Vantel::Utils {

// The text encodings files are read and written in. Latin1 is this platform's default text encoding: it
// maps every byte to one character, so text that is not UTF-8 still reads without loss.
enum class TextEncoding
{
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    Latin1,
};

} // namespace QX::Vantel::Utils
