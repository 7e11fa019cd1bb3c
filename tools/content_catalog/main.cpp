// The build step that writes the content catalog:
//   content_catalog --output <catalog.json> --root <name>=<folder> [--root ...]
//                   [--remote-catalog <address>] [--remote-base <address>]
// Root folders are written relative to the catalog's folder. The file is rewritten only when its text
// changes, so an unchanged build leaves it alone.

#include "platform/content/CatalogBuilder.h"
#include "platform/content/ContentException.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Returns the exit status for wrong arguments, so that main can pass it straight on; 1 is kept for
// a catalog that could not be built.
int Usage()
{
    std::cerr << "usage: content_catalog --output <catalog.json> --root <name>=<folder> [--root ...]\n"
                 "                       [--remote-catalog <address>] [--remote-base <address>]\n";
    return 2;
}

// Reads in binary so that the comparison in main sees the exact bytes. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path output;
    std::string remoteCatalog;
    std::string remoteBase;
    content::CatalogBuilder builder;
    bool anyRoot = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Every option takes a value, so an option in last place is refused before its name is
        // looked at. A repeated --root adds a root; for the other options the last value wins.
        if (i + 1 >= argc) {
            return Usage();
        }
        const std::string value = argv[++i];
        if (option == "--output") {
            output = value;
        } else if (option == "--root") {
            const std::size_t equals = value.find('=');
            // Only the first = separates, so ui=a=b names the root ui with the folder a=b. An
            // empty name is refused here.
            if (equals == std::string::npos || equals == 0) {
                return Usage();
            }
            builder.AddRoot(value.substr(0, equals), value.substr(equals + 1));
            anyRoot = true;
        } else if (option == "--remote-catalog") {
            remoteCatalog = value;
        } else if (option == "--remote-base") {
            remoteBase = value;
        } else {
            return Usage();
        }
    }
    // Checked after the loop because the options may come in any order.
    if (output.empty() || !anyRoot) {
        return Usage();
    }
    builder.SetRemote(remoteCatalog, remoteBase);
    try {
        // Made absolute first: the parent path of a bare catalog.json would be empty.
        const std::filesystem::path folder = std::filesystem::absolute(output).parent_path();
        const content::Catalog catalog = builder.Build(folder);
        // With the error code, a failed existence check counts as no file, and the catalog is
        // written.
        std::error_code error;
        if (std::filesystem::exists(output, error) && ReadAll(output) == catalog.ToJson()) {
            return 0;
        }
        catalog.Save(output);
        std::cout << "content_catalog: " << catalog.entries().size() << " entries written to " << output.string()
                  << "\n";
    } catch (const content::ContentException& e) {
        std::cerr << "content_catalog: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
