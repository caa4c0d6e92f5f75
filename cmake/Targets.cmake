# The standard library, GLM and fmt are parsed once, for every target.
add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE cmake/Precompiled.h)

# add_folder_library(<name> <folder> [EXCEPT <regex>])
# A static library of every .cpp file under a folder, so a new file needs no mention anywhere.
function(add_folder_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCEPT "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
