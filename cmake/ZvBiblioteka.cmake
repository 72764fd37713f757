# One static library per folder: every .cpp/.h under the folder (not below a
# nested library folder) belongs to it, so new units need no edit here.
set(ZV_PCH_QT <QString> <QStringList> <QVector> <QList> <QHash> <QMap> <QDate> <QDateTime>
              <QByteArray> <QFile> <QDir> <QFileInfo> <QObject> <vector> <string> <functional>
              <memory> <stdexcept> <cstdint> <cmath>)

function(zv_biblioteka nazwa folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE zrodla CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT zrodla)
    set(pusty ${CMAKE_BINARY_DIR}/puste/${nazwa}.cpp)
    file(WRITE ${pusty} "// ${nazwa}: no units yet\nnamespace { [[maybe_unused]] int zv_pusty_${nazwa} = 0; }\n")
    set(zrodla ${pusty})
  endif()
  add_library(zv_${nazwa} STATIC ${zrodla})
  target_include_directories(zv_${nazwa} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(zv_${nazwa} PUBLIC ${ARG_LIBS})
  target_precompile_headers(zv_${nazwa} PRIVATE ${ZV_PCH_QT})
endfunction()

# One GoogleTest executable per library, registered with CTest.
function(zv_testy folder)
  file(GLOB zrodla CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT zrodla)
    return()
  endif()
  add_executable(test_${folder} ${zrodla})
  target_link_libraries(test_${folder} PRIVATE zv_${folder} zv_testkit)
  target_precompile_headers(test_${folder} PRIVATE ${ZV_PCH_QT} <gtest/gtest.h>
                            ${CMAKE_SOURCE_DIR}/tests/wspolne/ZestawTestowy.h)
  add_test(NAME ${folder} COMMAND test_${folder})
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
