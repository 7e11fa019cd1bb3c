#pragma once
// The dialog and toast templates the project ships, read from HotUpdateResources/ so that the tests drive
// the real ones.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace QX::Vantel::UI::testing {

inline std::string ShippedContent(const std::string& key)
{
    const std::filesystem::path repository = std::filesystem::path(__FILE__).parent_path() / "../../..";
    std::ifstream in(repository / "HotUpdateResources" / key);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace QX::Vantel::UI::testing
