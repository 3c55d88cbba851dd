# Adds every source below a folder to a target. The files of one folder are compiled as one unit, so names in
# unnamed namespaces must be unique within their folder.
function(quellstar_sources target folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${QUELLSTAR_FAST_BUILD} UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH group)
        cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(REPLACE "/" "_" group ${group})
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# quellstar_library(NAME [USES folder...] [LINKS library...]): the library of the folder src/NAME.
# Files named *main.cpp belong to the programs.
function(quellstar_library name)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    add_library(quellstar_${name} STATIC)
    quellstar_sources(quellstar_${name} ${PROJECT_SOURCE_DIR}/src/${name} EXCLUDE "[/_]main\\.cpp$")
    list(TRANSFORM ARG_USES PREPEND quellstar_)
    target_link_libraries(quellstar_${name} PUBLIC quellstar_common ${ARG_USES} PRIVATE ${ARG_LINKS})
    set_property(GLOBAL APPEND PROPERTY QUELLSTAR_LIBRARIES quellstar_${name})
endfunction()

# Links all of the game into a program. Components are made by name from layouts, so the linker must keep object
# files that no code refers to.
function(quellstar_link_game target)
    get_property(libraries GLOBAL PROPERTY QUELLSTAR_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libraries})
    string(REPLACE ";" "," override "WHOLE_ARCHIVE;${libraries}")
    set_target_properties(${target} PROPERTIES LINK_LIBRARY_OVERRIDE ${override})
    add_dependencies(${target} quellstar_resources)
endfunction()
