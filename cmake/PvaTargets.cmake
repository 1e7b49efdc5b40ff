# Helpers that keep each folder's CMake to one line: sources are the folder's .cpp files.
#
#   pva_library(<target> DIR <folder> [DEPS <targets...>])
#   pva_test(<target> DIR <folder> [DEPS <targets...>] [LABELS <labels...>] [TIMING <gtest filter>])
#   pva_bench(<target> SOURCES <files...> [DEPS <targets...>])

function(pva_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

function(pva_test target)
  # WITH_QT: also links the Qt backend and defines PVA_WITH_QT when Qt is built.
  # TIMING: the tests (a gtest filter) whose outcome depends on the machine's timing under load;
  # they carry the label "<label>-timing", and only they are run again when they fail.
  cmake_parse_arguments(ARG "WITH_QT" "DIR;TIMING" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  if(ARG_WITH_QT AND PVA_BUILD_QT)
    target_link_libraries(${target} PRIVATE pva_engine_qt)
    target_compile_definitions(${target} PRIVATE PVA_WITH_QT=1)
  endif()
  target_compile_definitions(${target} PRIVATE
    PVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PVA_FONT_DIR="${PVA_FONT_DIR}")
  include(GoogleTest)
  # One label per test (gtest_discover_tests cannot pass a list): "threads" marks the tests that
  # also run under ThreadSanitizer, "unit" the others.
  set(label unit)
  if("threads" IN_LIST ARG_LABELS)
    set(label threads)
  endif()
  set(filter "*")
  if(ARG_TIMING)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      TEST_FILTER "${ARG_TIMING}"
      PROPERTIES LABELS ${label}-timing TIMEOUT 120
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set(filter "-${ARG_TIMING}")
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    TEST_FILTER "${filter}"
    PROPERTIES LABELS ${label} TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

function(pva_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${target} PRIVATE PVA_FONT_DIR="${PVA_FONT_DIR}")
endfunction()
