# The four kinds of folder in this project. Each takes its sources from the folder and its subfolders.

include(GoogleTest)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Precompiled headers: `plain` for code without screens, `quick` for screens, `test` for tests.
function(add_precompiled_header kind)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    set(unit ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "")
    add_library(pch_${kind} OBJECT ${unit})
    target_link_libraries(pch_${kind} PUBLIC ${arg_USES})
    target_precompile_headers(pch_${kind} PRIVATE ${arg_HEADERS})
endfunction()

set(plain_headers
    <algorithm> <array> <chrono> <coroutine> <deque> <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span>
    <string> <unordered_map> <variant> <vector>
    <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QHash> <QLocale> <QMap> <QObject> <QPointer>
    <QRegularExpression> <QSet> <QString> <QStringList> <QTimeZone> <QUrl> <QUuid> <QVariant>)
add_precompiled_header(plain HEADERS ${plain_headers} USES Qt6::Core)
add_precompiled_header(quick HEADERS ${plain_headers} <QColor> <QImage> <QQuickItem> <QtQml/qqml.h> USES Qt6::Quick)
add_precompiled_header(test HEADERS ${plain_headers} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>
    USES Qt6::Core GTest::gmock)

function(find_in_folder result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

find_file(qml_macros QtQmlIntegration/qqmlintegration.h PATH_SUFFIXES qt6 REQUIRED)
function(take_folder_sources target header_kind)
    find_in_folder(sources *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM pch_${header_kind})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_COMPILER_PREDEFINES OFF
        AUTOMOC_EXECUTABLE ${PROJECT_SOURCE_DIR}/scripts/quick-moc AUTOMOC_MOC_OPTIONS "--include;${qml_macros}")
    # AUTOMOC does not notice a new header by itself.
    if(NOT "${sources}" STREQUAL "${last_sources_of_${target}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(last_sources_of_${target} "${sources}" CACHE INTERNAL "")
    endif()
endfunction()

# Records which folders a floor may include from, for scripts/check-floors: itself and whatever it links.
function(declare_floor target)
    file(RELATIVE_PATH reach ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(used IN LISTS ARGN)
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${target} uses ${used}, which does not stand above it in src/CMakeLists.txt")
        endif()
        get_property(further GLOBAL PROPERTY reach_of_${used})
        list(APPEND reach ${further})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set_property(GLOBAL PROPERTY reach_of_${target} ${reach})
    list(JOIN reach " " line)
    file(APPEND ${PROJECT_BINARY_DIR}/floors.txt "${line}\n")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
file(WRITE ${PROJECT_BINARY_DIR}/floors.txt "")

# add_floor(NAME USES floors and libraries... [PRIVATELY libraries...]): a library without screens.
function(add_floor target)
    cmake_parse_arguments(arg "" "" "USES;PRIVATELY" ${ARGN})
    add_library(${target} STATIC)
    take_folder_sources(${target} plain)
    declare_floor(${target} ${arg_USES})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
endfunction()

# add_screens(NAME URI Torvale.X USES ... [PRIVATELY ...]): a library that is also a QML module.
# Wherever they lie in the folder, its QML files and pictures are found as qrc:/qt/qml/Torvale/X/<file name>.
# Linking NAME brings the classes; an executable also needs NAMEplugin, which `all_screens` gathers.
add_library(all_screens INTERFACE)
function(add_screens target)
    cmake_parse_arguments(arg "" "URI" "USES;PRIVATELY" ${ARGN})
    add_library(${target} STATIC)
    take_folder_sources(${target} quick)
    declare_floor(${target} ${arg_USES})
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_USES} PRIVATE ${arg_PRIVATELY})

    find_in_folder(templates *.qml)
    find_in_folder(pictures *.svg *.png)
    foreach(file IN LISTS templates pictures)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    foreach(file IN LISTS templates)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registrations include each header by its bare name.
    find_in_folder(headers *.h)
    list(TRANSFORM headers REPLACE "[^/]+$" ".")
    list(REMOVE_DUPLICATES headers)
    list(TRANSFORM headers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTY INCLUDE_DIRECTORIES ${headers})

    # qmllint finds the types of a handler's controls only in the modules that this one declares it depends on.
    set(dependencies QtQuick)
    foreach(used IN LISTS arg_USES)
        get_property(further GLOBAL PROPERTY qml_modules_of_${used})
        list(APPEND dependencies ${further})
    endforeach()
    list(REMOVE_DUPLICATES dependencies)
    set_property(GLOBAL PROPERTY qml_modules_of_${target} ${dependencies} ${arg_URI})

    # Compiling QML ahead of time shortens start-up, and is the slowest part of a build: only releases do it.
    if(NOT CMAKE_BUILD_TYPE STREQUAL Release)
        set(interpreted NO_CACHEGEN)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${interpreted}
        DEPENDENCIES ${dependencies} QML_FILES ${templates} RESOURCES ${pictures})
    target_link_libraries(all_screens INTERFACE ${target}plugin)
endfunction()

# add_tests(NAME USES ... [AGAIN_AS SUFFIX AGAIN_WITH VARIABLE=value AGAIN_EXCEPT FILTER] [LONG FILTER]): the
# executable NAME_tests. CTest runs each case in a process of its own, as NAME.Suite.case, and stops one after five
# minutes, or after fifteen if the gtest FILTER of LONG matches it; under the sanitizers, after TORVALE_TEST_TIME_FACTOR
# times as long. AGAIN_AS runs each case again with the variable set,
# as NAME.Suite.case@SUFFIX, but for those that the gtest FILTER of AGAIN_EXCEPT matches.
function(add_tests name)
    cmake_parse_arguments(arg "" "AGAIN_AS;AGAIN_WITH;AGAIN_EXCEPT;LONG" "USES" ${ARGN})
    add_executable(${name}_tests)
    take_folder_sources(${name}_tests test)
    target_link_libraries(${name}_tests PRIVATE ${arg_USES} test_main)
    if(TORVALE_TEST_ENVIRONMENT)
        set(environment ENVIRONMENT ${TORVALE_TEST_ENVIRONMENT})
    endif()
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    math(EXPR short "300 * ${TORVALE_TEST_TIME_FACTOR}")
    math(EXPR long "900 * ${TORVALE_TEST_TIME_FACTOR}")
    if(arg_LONG)
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. ${discovery} TEST_FILTER -${arg_LONG}
            PROPERTIES TIMEOUT ${short} ${environment})
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. ${discovery} TEST_FILTER ${arg_LONG}
            PROPERTIES TIMEOUT ${long} ${environment})
    else()
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. ${discovery} PROPERTIES TIMEOUT ${short} ${environment})
    endif()
    if(arg_AGAIN_AS)
        string(REGEX REPLACE "^([^=]+)=" "\\1=set:" setting ${arg_AGAIN_WITH})
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. TEST_SUFFIX @${arg_AGAIN_AS} ${discovery}
            TEST_FILTER -${arg_AGAIN_EXCEPT} PROPERTIES TIMEOUT ${short} ${environment} ENVIRONMENT_MODIFICATION ${setting})
    endif()
endfunction()

# add_benchmarks(NAME USES ...): the executable NAME_bench, which prints the figures NAME.*.
add_custom_target(benchmarks)
function(add_benchmarks name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    add_executable(${name}_bench)
    take_folder_sources(${name}_bench test)
    target_link_libraries(${name}_bench PRIVATE ${arg_USES} bench_support test_main)
    add_dependencies(benchmarks ${name}_bench)
endfunction()
