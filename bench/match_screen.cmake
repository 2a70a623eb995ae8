# Timing harness for the match screen: opening it (set-up read, every
# picture loaded, first paint) and turning a card (logic plus repaint).
add_executable(kickdeck-match-screen-timing ${CMAKE_CURRENT_LIST_DIR}/match_screen.cpp)
target_link_libraries(kickdeck-match-screen-timing PRIVATE kickdeck_match_ui kickdeck_test_support)
target_compile_definitions(kickdeck-match-screen-timing PRIVATE
  KICKDECK_DEFAULT_GAME_DIR="${KICKDECK_GAME_DIR}")

# Opens the match straight from a hand-written Files\Temp.kdk.
add_executable(kickdeck-match-screen-play ${CMAKE_CURRENT_LIST_DIR}/match_screen_play.cpp)
target_link_libraries(kickdeck-match-screen-play PRIVATE kickdeck_match_ui)
