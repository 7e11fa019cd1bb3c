// hotupdate_pack: packs hotupdate/ into the signed script image "HotUpdateProject.bytes".
//   hotupdate_pack --source <dir> --output <image> --signature-config <json>
//                  (--key <release key PEM> | --dev-key <development key PEM, made when missing>)
//                  [--crypto-config <CryptoConfig.json>]
// It prints one summary line and never any key material.

#include "tools/hotupdate_pack/ImagePacker.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// Returns 2 for main to pass on, which keeps wrong arguments apart from a failed pack, which ends
// with 1.
int Usage()
{
    std::fputs("usage: hotupdate_pack --source DIR --output FILE --signature-config FILE "
               "(--key PEM | --dev-key PEM) [--crypto-config FILE]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    hotupdate_pack::PackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Every flag needs a value, so one in last place is refused even if its name is known.
        // When a flag is repeated, the last value wins.
        if (i + 1 >= argc) {
            return Usage();
        }
        const char* value = argv[++i];
        if (flag == "--source") {
            options.sourceRoot = value;
        } else if (flag == "--output") {
            options.output = value;
        } else if (flag == "--signature-config") {
            options.signatureConfig = value;
        } else if (flag == "--key") {
            options.releaseKey = value;
        } else if (flag == "--dev-key") {
            options.developmentKey = value;
        } else if (flag == "--crypto-config") {
            options.cryptoConfig = value;
        } else {
            return Usage();
        }
    }
    // The last condition asks for exactly one key: with both or neither given, the two empty()
    // results are equal and the usage is shown. An empty value counts as not given.
    // --crypto-config may be left out, and the image then stays plain.
    if (options.sourceRoot.empty() || options.output.empty() || options.signatureConfig.empty() ||
        (options.releaseKey.empty() == options.developmentKey.empty())) {
        return Usage();
    }
    try {
        const hotupdate_pack::PackResult result = hotupdate_pack::ImagePacker::Pack(options);
        // A first build with a development key might print "hotupdate_pack: 12 chunks, 3456 bytes,
        // signed with the development key (made now), not enciphered".
        std::printf("hotupdate_pack: %zu chunks, %zu bytes, signed with the %s key%s, %s\n", result.chunks,
                    result.bytes, result.releaseKey ? "release" : "development",
                    result.developmentKeyCreated ? " (made now)" : "",
                    result.enciphered ? "enciphered" : "not enciphered");
        return 0;
    } catch (const std::exception& e) {
        // Catching std::exception also covers the errors that std::filesystem throws while files
        // are collected or written, so they too end in one line on stderr and status 1.
        std::fprintf(stderr, "hotupdate_pack: %s\n", e.what());
        return 1;
    }
}
