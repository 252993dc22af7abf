find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Xml Network Charts Multimedia Test)
# Its definitions name the build folder, which would keep checkouts from sharing compiled tests.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Cups REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(package libcurl libsodium libzip shapelib sqlite3 xlsxwriter)
    pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})
endforeach()

find_library(FIREBIRD_CLIENT fbclient REQUIRED)
find_library(ZINT zint REQUIRED)
