# tlp_area(NAME DEPS ...): an object library from every .cpp below NAME/,
# except the folders main/ and cli/ (entry points of executables).
function(tlp_area name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${name}/*.cpp ${CMAKE_SOURCE_DIR}/${name}/*.h ${CMAKE_SOURCE_DIR}/${name}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/${name}/(main|cli)/")
  if(NOT srcs)
    file(WRITE ${CMAKE_BINARY_DIR}/empty_${name}.cpp "// no sources yet\n")
    set(srcs ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
  endif()
  add_library(tlp_${name} OBJECT ${srcs})
  target_include_directories(tlp_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tlp_${name} PUBLIC ${A_DEPS})
  set_target_properties(tlp_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# tlp_test(NAME SOURCES ... [LIBS ...] [LABELS ...]): a GoogleTest executable
# registered with CTest; links the whole library unless LIBS names parts.
function(tlp_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(NOT T_LIBS)
    set(T_LIBS talomir)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Qt6::Test)
  # Shared test support: #include "support/...".
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TLP_SHARED_DIR="${TLP_SHARED_DIR}"
                             TLP_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TLP_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=:/etc/localtime;LC_ALL=C.UTF-8")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
