# The two shapes that a source folder takes.

# mvx_library(NAME [USES library...] [EXCEPT regex])
# Builds the static library mvx_NAME from the sources in and below the current folder.
function(mvx_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources main.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    list(TRANSFORM arg_USES PREPEND mvx_)
    add_library(mvx_${name} STATIC ${sources})
    target_include_directories(mvx_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(mvx_${name} PUBLIC ${arg_USES})
endfunction()

# mvx_program(NAME)
# Builds and installs the program NAME from the current folder's main.cpp and mvx_NAME.
function(mvx_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE mvx_${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(programs ${name})
    install(TARGETS ${name} DESTINATION bin)
endfunction()
