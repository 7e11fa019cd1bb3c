#pragma once
// Ids the stand-ins make once per installation and keep with the player's data, in
// "<persistent data>/Sdk/<name>" (readable by its owner only), so that every later start answers the same.

#include <string>

namespace sdk {

class InstallationId
{
public:
    InstallationId() = delete;

    // The id kept under name; the first call (or one that finds the file empty) makes and keeps one.
    static std::string Get(const std::string& name);

    // A new id of `digits` random decimal digits (from the system's random source).
    static std::string RandomDigits(int digits);
    // A new id of `digits` random lower-case hexadecimal digits.
    static std::string RandomHex(int digits);
};

} // namespace sdk
