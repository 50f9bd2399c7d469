find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network Gui Qml Quick QuickControls2 Svg Pdf Multimedia Test)
find_package(Qt6 6.4 REQUIRED COMPONENTS Bluetooth)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(simdjson REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZXing REQUIRED)
find_package(qpdf REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# TensorFlow Lite's C library, which ./check, ./run and ./bench unpack from a pinned package. It is copied beside the
# programs, and they find it there through their run path.
set(TORVALE_TFLITE_FOLDER ${PROJECT_SOURCE_DIR}/build/tensorflow-lite CACHE PATH "Where TensorFlow Lite's C library is")
if(NOT EXISTS ${TORVALE_TFLITE_FOLDER}/lib/libtensorflowlite_c.so)
    message(FATAL_ERROR "TensorFlow Lite is not in ${TORVALE_TFLITE_FOLDER}: ./check installs it")
endif()
set(tflite_beside_programs ${PROJECT_BINARY_DIR}/bin/libtensorflowlite_c.so)
add_custom_command(OUTPUT ${tflite_beside_programs}
    COMMAND ${CMAKE_COMMAND} -E copy ${TORVALE_TFLITE_FOLDER}/lib/libtensorflowlite_c.so ${tflite_beside_programs}
    DEPENDS ${TORVALE_TFLITE_FOLDER}/lib/libtensorflowlite_c.so)
add_custom_target(tflite_beside_programs DEPENDS ${tflite_beside_programs})
add_library(tensorflowlite_c SHARED IMPORTED)
set_target_properties(tensorflowlite_c PROPERTIES IMPORTED_LOCATION ${tflite_beside_programs}
    IMPORTED_SONAME libtensorflowlite_c.so INTERFACE_INCLUDE_DIRECTORIES ${TORVALE_TFLITE_FOLDER}/include)
add_dependencies(tensorflowlite_c tflite_beside_programs)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
