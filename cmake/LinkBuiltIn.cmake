# Makes the program's built-in folder: a link to every built-in asset of the repository (so edits show at
# once) and a copy of each extra file the build generates (the script image's signature settings).
# cmake -DSOURCE=<Resources/> -DTARGET=<build/app/Resources> -DEXTRA=<file;...> -P LinkBuiltIn.cmake
if(IS_SYMLINK ${TARGET})
    # earlier builds linked the whole folder; the generated files cannot go into the repository's own
    file(REMOVE ${TARGET})
endif()
file(MAKE_DIRECTORY ${TARGET})
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS entries)
    if(NOT EXISTS ${TARGET}/${entry})
        file(CREATE_LINK ${SOURCE}/${entry} ${TARGET}/${entry} SYMBOLIC)
    endif()
endforeach()
# links whose asset was removed from the repository
file(GLOB links RELATIVE ${TARGET} ${TARGET}/*)
foreach(link IN LISTS links)
    if(IS_SYMLINK ${TARGET}/${link} AND NOT EXISTS ${SOURCE}/${link})
        file(REMOVE ${TARGET}/${link})
    endif()
endforeach()
foreach(extra IN LISTS EXTRA)
    if(EXISTS ${extra})
        get_filename_component(name ${extra} NAME)
        file(COPY_FILE ${extra} ${TARGET}/${name} ONLY_IF_DIFFERENT)
    endif()
endforeach()
