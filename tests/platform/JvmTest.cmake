include_guard(GLOBAL)
# Test binaries that run inside a Java VM. Each starts one VM for the whole process (see
# jvm/JavaVmEnvironment.h) with -Xcheck:jni and the jar of the classes under tests/java on its
# class path, and fails when the VM printed a warning. The binary exports its JNI functions
# (Java_*, JNI_OnLoad_*) so that the VM binds the natives the Java classes declare under their
# exported names, the way it binds them in the game's own library.
#
#   marlowen_jvm_test(<name> SOURCES <files> LIBS <libraries> [WHOLE_ARCHIVE <libraries>])
#
# A static library's natives reach the binary only when something references them: pass a
# library whose natives nothing else calls in WHOLE_ARCHIVE (and not also, even indirectly,
# in LIBS: CMake refuses a library linked both ways).

file(GLOB_RECURSE marlowen_test_java_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/java/*.java)
add_jar(marlowen_test_java SOURCES ${marlowen_test_java_sources} OUTPUT_DIR ${PROJECT_BINARY_DIR}/tests/java)
get_target_property(MARLOWEN_TEST_JAR marlowen_test_java JAR_FILE)

set(MARLOWEN_JVM_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/jvm)

function(marlowen_jvm_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;WHOLE_ARCHIVE")
  add_executable(${name} ${arg_SOURCES} ${MARLOWEN_JVM_TEST_DIR}/JavaVmEnvironment.cpp)
  target_include_directories(${name} PRIVATE ${MARLOWEN_JVM_TEST_DIR})
  foreach(library ${arg_WHOLE_ARCHIVE})
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
  target_link_libraries(${name} PRIVATE test_support ${arg_LIBS} JNI::JNI JNI::JVM GTest::gtest GTest::gmock)
  set(exports ${MARLOWEN_JVM_TEST_DIR}/JvmExports.list)
  target_link_options(${name} PRIVATE "LINKER:--dynamic-list=${exports}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${exports})
  add_dependencies(${name} marlowen_test_java)
  target_compile_definitions(${name} PRIVATE
    MARLOWEN_TEST_JAR="${MARLOWEN_TEST_JAR}"
    MARLOWEN_JVM_ERROR_FILE="${CMAKE_CURRENT_BINARY_DIR}/${name}_hs_err_%p.log")

  # One test for the whole binary: one VM, and the warning check covers the whole suite.
  add_test(NAME ${name} COMMAND ${name})
  set(environment "TZ=UTC;LC_ALL=C;MARLOWEN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(MARLOWEN_SANITIZE)
    # The VM handles SIGSEGV, SIGBUS, SIGFPE and SIGILL itself (implicit null checks, safepoint
    # polls, stack banging): AddressSanitizer must leave those signals to it. The VM also keeps
    # allocations until the process ends, which the leak checker would report; our own code is
    # leak-checked by the test binaries that run without a VM.
    list(APPEND environment
      "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    ENVIRONMENT "${environment}")
endfunction()
