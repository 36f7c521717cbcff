# The game's Java bridges against a real Java VM; see tests/platform/JvmTest.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/../platform/JvmTest.cmake)
file(GLOB game_jvm_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/jvm/*.cpp)
marlowen_jvm_test(game_jvm_tests SOURCES ${game_jvm_sources} LIBS game)
target_include_directories(game_jvm_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
