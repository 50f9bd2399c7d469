set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/scripts/cached-compiler)

# Line tables are enough for stack traces, and a fraction of the cost of full debug information.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Thin archives point at the objects instead of copying them, and mold needs no index in them.
set(CMAKE_CXX_ARCHIVE_CREATE "ar qcTS <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# How many times as long as usual the tests wait for what they start.
set(TORVALE_TEST_TIME_FACTOR 1)
if(TORVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # Stack traces name their functions, by which the tests also leave the leaks inside Qt aside.
    find_program(LLVM_SYMBOLIZER NAMES llvm-symbolizer-19 REQUIRED)
    set(TORVALE_TEST_ENVIRONMENT
        LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/qt_leaks.supp:external_symbolizer_path=${LLVM_SYMBOLIZER})
    # The sanitizers make a journey four to six times slower on a machine that others share, so its limits grow too,
    # and the patience of the fixtures that start a process.
    set(TORVALE_TEST_TIME_FACTOR 6)
endif()

# Coverage for libFuzzer in every library; only the targets of tests/fuzz bring its main. -O1 keeps the runs quick.
if(TORVALE_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
