include(GoogleTest)

# One test executable per source folder. Every test runs headless: offscreen Qt, silent audio.
set(KELO_TEST_ENV "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")

# kelo_add_test(<name> SOURCES ... LIBS ... [LABELS ...] [ENV ...] [OWN_MAIN | QT_MAIN])
# OWN_MAIN: the sources bring their own main().
# QT_MAIN: the shared main of tests/support/qt_test_main.cpp, which creates the QApplication.
function(kelo_add_test name)
  cmake_parse_arguments(T "OWN_MAIN;QT_MAIN" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_QT_MAIN)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/qt_test_main.cpp)
  elseif(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # Every run, the listing of the cases included, starts through env: headless without a display.
  # (An ENVIRONMENT list among gtest_discover_tests' PROPERTIES would be split into pairs with the
  # properties after it, and the labels lost.)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${KELO_TEST_ENV};${T_ENV}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${T_LABELS}")
endfunction()
