# Fuzz targets (clang's libFuzzer): korvu_add_fuzzer(name sources...) builds
# fuzz_<name> on the in-process rig of tests/support; its seed inputs live in
# corpus/<name>/. Every target is listed in fuzzers.list for the runner.
set(KORVU_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KORVU_FUZZERS "")
add_custom_target(korvu_fuzzers)

function(korvu_add_fuzzer name)
  list(TRANSFORM ARGN PREPEND ${KORVU_FUZZ_DIR}/)
  add_executable(fuzz_${name} ${ARGN})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE korvu_rig)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(korvu_fuzzers fuzz_${name})
  set(KORVU_FUZZERS ${KORVU_FUZZERS}
      "${name} $<TARGET_FILE:fuzz_${name}> ${KORVU_FUZZ_DIR}/corpus/${name}" PARENT_SCOPE)
endfunction()

korvu_add_fuzzer(settings settings_fuzzer.cpp)
korvu_add_fuzzer(keys keys_fuzzer.cpp)
korvu_add_fuzzer(print print_fuzzer.cpp)
korvu_add_fuzzer(chords chords_fuzzer.cpp)

list(JOIN KORVU_FUZZERS "\n" fuzzer_lines)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzzers.list CONTENT "${fuzzer_lines}\n")
