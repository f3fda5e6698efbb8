# Every library and program is the sources of one folder, built the same way.

add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(MSVC)
  add_compile_options(/W4 /utf-8)
else()
  # Descriptions name only the members in which they differ from the defaults.
  add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endif()

find_program(CMAKE_CXX_COMPILER_LAUNCHER ccache)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER "")
endif()

if(VOBRANT_PRECOMPILE)
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
  add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
  target_link_libraries(precompiled PRIVATE Qt6::Widgets)
  target_precompile_headers(precompiled PRIVATE
    <QApplication> <QBoxLayout> <QDate> <QDir> <QLabel> <QPainter> <QPushButton> <QTableView>
    <functional> <map> <memory> <optional> <variant> <vector>)
endif()

# Gives `target` the sources under `folder`; what is left of the arguments are the libraries that it links.
function(vobrant_fill target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC ${ARGN})
  if(NOT folder MATCHES "^(base|store|data)$" OR target MATCHES "^test_")
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    if(VOBRANT_PRECOMPILE)
      target_link_libraries(${target} PRIVATE Qt6::Widgets)
      target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
  endif()
endfunction()

# vobrant_library(<folder> <libraries>...) makes vobrant_<folder>, whose headers are included as "<folder>/<file>.h".
# A main.cpp in the folder is left to the program that stands on the library.
function(vobrant_library folder)
  add_library(vobrant_${folder} STATIC)
  target_include_directories(vobrant_${folder} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  vobrant_fill(vobrant_${folder} ${folder} ${ARGN})
endfunction()

# vobrant_program(<name> <folder> <libraries>...)
function(vobrant_program name folder)
  add_executable(${name})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  vobrant_fill(${name} ${folder} ${ARGN})
endfunction()
