#pragma once
// A fresh folder under the system's temporary folder for one test, removed with its contents at the end,
// with helpers to lay out and read back small files.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace QX::Vantel::Utils::test {

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantel-utils-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const noexcept { return m_path; }
    // The path of relative (with "/" inside) under the folder.
    std::string At(const std::string& relative) const { return m_path + "/" + relative; }

    // Writes the file, creating its folders.
    std::string Write(const std::string& relative, const std::string& content) const
    {
        const std::string path = At(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string Write(const std::string& relative, const std::vector<std::uint8_t>& content) const
    {
        return Write(relative, std::string(content.begin(), content.end()));
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every entry below the folder, relative, sorted.
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path))
            entries.push_back(std::filesystem::relative(entry.path(), m_path).generic_string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

private:
    std::string m_path;
};

} // namespace QX::Vantel::Utils::test
