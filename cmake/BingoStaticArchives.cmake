# Debian's static archives in place of shared libraries, where that makes the programs start sooner: every
# shared library costs the dynamic loader its mappings and symbol lookups at each start, and an archive
# brings only the objects a program uses (bench/startup.py measures the game's start). Libraries that the
# remaining shared ones need themselves (libcrypto and libz, which libcurl loads anyway) stay shared: a
# static copy would only come on top. Sanitizer builds keep every library shared.

# bingo_prefer_static(<imported target> <pkg-config prefix>): the target links the module's archive and
# then the rest of the module's static link line; it stays as it is when no archive is installed.
function(bingo_prefer_static target prefix)
    set(libraries ${${prefix}_STATIC_LIBRARIES})
    list(POP_FRONT libraries own)
    find_library(${prefix}_ARCHIVE NAMES lib${own}.a HINTS ${${prefix}_STATIC_LIBRARY_DIRS} ${${prefix}_LIBRARY_DIRS})
    if(NOT ${prefix}_ARCHIVE)
        return()
    endif()
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES ${${prefix}_ARCHIVE} ${libraries})
endfunction()

if(NOT BINGO_SANITIZE)
    bingo_prefer_static(PkgConfig::PROTOBUF PROTOBUF)
    bingo_prefer_static(PkgConfig::SQLITE3 SQLITE3)
    bingo_prefer_static(PkgConfig::LUA LUA)
    bingo_prefer_static(PkgConfig::PCRE2 PCRE2)
    bingo_prefer_static(PkgConfig::BINGO_PNG BINGO_PNG)
    bingo_prefer_static(PkgConfig::BINGO_JPEG BINGO_JPEG)
    # The parser's archive needs protobuf's after it.
    find_library(BINGO_PROTOC_ARCHIVE NAMES libprotoc.a)
    if(BINGO_PROTOC_ARCHIVE)
        set(BINGO_PROTOC_LIBRARY ${BINGO_PROTOC_ARCHIVE} PkgConfig::PROTOBUF)
    endif()
endif()
