# The compiler settings of every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                    -Wdouble-promotion -Wold-style-cast -Wno-missing-field-initializers)

# A fused multiply-add rounds once where the source rounds twice, and would make the output depend
# on the processor that the suite was built for.
add_compile_options(-ffp-contract=off)

# GCC 12 sees overlapping copies in sound uses of std::string's operator+.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

if(MVX_SANITIZERS)
    add_compile_options(-fsanitize=${MVX_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${MVX_SANITIZERS})
endif()
if(MVX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
