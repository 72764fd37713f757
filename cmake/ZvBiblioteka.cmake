# One static library per folder: every .cpp/.h under the folder (not below a
# nested library folder) belongs to it, so new units need no edit here.
set(ZV_PCH_QT <QString> <QStringList> <QVector> <QList> <QHash> <QMap> <QDate> <QDateTime>
              <QByteArray> <QFile> <QDir> <QFileInfo> <QObject> <vector> <string> <functional>
              <memory> <stdexcept> <cstdint> <cmath>)

# One precompiled header serves every library and one every test program: each
# weighs well over a hundred megabytes, and a copy per target filled the disk
# of a small build machine. The first target of a kind builds it, the rest
# reuse it (-Winvalid-pch with -Werror stops the build should it not fit).
function(zv_wspolny_pch cel klucz)
  # Without them the same headers are forced in as plain includes (the units
  # see what they see with them), and ccache can share objects between
  # checkouts in different folders.
  if(NOT ZV_PCH)
    foreach(naglowek IN LISTS ARGN)
      string(REGEX REPLACE "^<(.*)>$" "\\1" plik "${naglowek}")
      target_compile_options(${cel} PRIVATE "SHELL:-include ${plik}")
    endforeach()
    return()
  endif()
  get_property(wlasciciel GLOBAL PROPERTY ${klucz})
  if(wlasciciel)
    target_precompile_headers(${cel} REUSE_FROM ${wlasciciel})
  else()
    set_property(GLOBAL PROPERTY ${klucz} ${cel})
    target_precompile_headers(${cel} PRIVATE ${ARGN})
  endif()
endfunction()

# Unity batches: the headers, most of a unit's compile, are read once per
# batch instead of once per unit, which nearly halves the build's processor
# time on a small machine. A unit that cannot share a batch is marked
# SKIP_UNITY_BUILD_INCLUSION beside the reason.
function(zv_unity cel)
  if(ZV_UNITY)
    set_target_properties(${cel} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${ZV_UNITY_PARTIA})
    # GCC takes a source included into a batch for a header and warns of a
    # class deriving from a file-local one (a test fixture), which is harmless
    # in a source compiled once.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${cel} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# A folder without code yet costs nothing: an interface library that only
# passes its link list on, so the libraries above it configure unchanged.
function(zv_biblioteka nazwa folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE zrodla CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT zrodla)
    add_library(zv_${nazwa} INTERFACE)
    target_link_libraries(zv_${nazwa} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(zv_${nazwa} STATIC ${zrodla})
  target_include_directories(zv_${nazwa} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(zv_${nazwa} PUBLIC ${ARG_LIBS})
  zv_wspolny_pch(zv_${nazwa} ZV_PCH_BIBLIOTEK ${ZV_PCH_QT})
  zv_unity(zv_${nazwa})
endfunction()

# One GoogleTest executable per library; every test case is its own CTest
# entry, labelled with the library. KIT names the test kit: zv_testkit_rdzen
# (no Widgets: linking proves the library headless) or zv_testkit_okna. LIBS
# names what a test folder that is no library links in place of zv_<folder>.
include(GoogleTest)
function(zv_testy folder kit)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT ARG_LIBS)
    set(ARG_LIBS zv_${folder})
  endif()
  file(GLOB zrodla CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT zrodla)
    return()
  endif()
  add_executable(test_${folder} ${zrodla})
  target_link_libraries(test_${folder} PRIVATE ${ARG_LIBS} ${kit})
  # Pictures of windows and printouts go to the build folder, never the sources.
  target_compile_definitions(test_${folder} PRIVATE ZV_FOLDER_BUDOWY="${CMAKE_BINARY_DIR}")
  zv_wspolny_pch(test_${folder} ZV_PCH_TESTOW ${ZV_PCH_QT} <gtest/gtest.h>
                 ${CMAKE_SOURCE_DIR}/tests/wspolne/ZestawTestowy.h)
  zv_unity(test_${folder})
  # Listed when ctest starts, not at every link.
  gtest_discover_tests(test_${folder}
                       TEST_PREFIX "${folder}."
                       DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 30
                       PROPERTIES LABELS ${folder} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
