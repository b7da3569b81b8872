# How a folder becomes a target.

# Adds the sources, headers and resource lists below each folder to the target, compiled with the shared precompiled
# header.
function(orv_add_folders target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
        list(APPEND sources ${files})
    endforeach()

    # AUTOMOC runs again only when a file that it knows changes, and so would overlook a new one.
    set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)
    file(CONFIGURE OUTPUT ${source_list} CONTENT "target_sources(${target} PRIVATE \"${sources}\")")
    include(${source_list})

    target_link_libraries(${target} PRIVATE orv_host)
    target_precompile_headers(${target} REUSE_FROM orv_precompiled)
endfunction()

# Places a file under share/orvshell, in the build tree and in the installed one.
function(orv_add_shared_file file folder)
    cmake_path(GET file FILENAME name)
    configure_file(${file} ${PROJECT_BINARY_DIR}/share/orvshell/${folder}/${name} COPYONLY)
    install(FILES ${file} DESTINATION share/orvshell/${folder})
endfunction()
