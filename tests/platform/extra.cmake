# The JNI back end against a real Java VM; see JvmTest.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/JvmTest.cmake)
marlowen_jvm_test(platform_jvm_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/jvm/JniBackendJvm.cpp ${CMAKE_CURRENT_LIST_DIR}/jvm/ProbeNatives.cpp
  WHOLE_ARCHIVE platform)
