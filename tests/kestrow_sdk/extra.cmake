# The service layer's Java bridges against a real Java VM; see tests/platform/JvmTest.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/../platform/JvmTest.cmake)
file(GLOB kestrow_jvm_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/jvm/*.cpp)
marlowen_jvm_test(sdk_jvm_tests SOURCES ${kestrow_jvm_sources} LIBS kestrow_sdk)
target_include_directories(sdk_jvm_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
