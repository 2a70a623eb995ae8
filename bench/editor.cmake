# The team editor's timings: start-up against a minimal window showing one
# line of text (bench/editor_startup.sh), and switching division until the
# list has repainted (Google Benchmark).
add_executable(kickdeckedit_startup_minimal ${CMAKE_CURRENT_LIST_DIR}/editor_startup_minimal.cpp)
target_link_libraries(kickdeckedit_startup_minimal PRIVATE Qt6::Widgets)
target_include_directories(kickdeckedit_startup_minimal PRIVATE ${CMAKE_SOURCE_DIR}/src)

# Google Benchmark is optional: without it only its timings are left out.
if(TARGET benchmark::benchmark)
  add_executable(kickdeck-editor-bench ${CMAKE_CURRENT_LIST_DIR}/editor_bench.cpp)
  target_link_libraries(kickdeck-editor-bench PRIVATE kickdeck_editor_ui kickdeck_test_support
    benchmark::benchmark)
  target_compile_definitions(kickdeck-editor-bench PRIVATE
    KICKDECK_DEFAULT_GAME_DIR="${KICKDECK_GAME_DIR}")
endif()
