# Adds every source below the given folders to a target. Each folder is compiled as one unit, which makes a full build
# several times faster; in return, file-local names must be unique within a folder.
function(add_folders target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${patterns})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    set(units)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        string(REPLACE / _ unit ${folder})
        list(APPEND units ${unit})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_BINARY_DIR}/units)
        string(APPEND text_${unit} "#include \"${source}\"\n")
    endforeach()

    list(REMOVE_DUPLICATES units)
    foreach(unit ${units})
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/units/${unit}.cpp CONTENT "${text_${unit}}")
        target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/units/${unit}.cpp)
    endforeach()
endfunction()

function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <string>
        <unordered_map> <vector> <boost/describe/enum.hpp> <boost/describe/enumerators.hpp>
        <boost/preprocessor/seq/for_each.hpp> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
    # Without it GCC warns of file-local types as if each included source were a header.
    target_compile_options(${target} PUBLIC -Wno-subobject-linkage)
endfunction()
