# Timing harness for the championship screen: a "Play Next Match" press on a
# computer fixture until repainted, and opening the screen from Continue.
if(TARGET kickdeck_app)
  add_executable(kickdeck-championship-screen-timing
                 ${CMAKE_CURRENT_LIST_DIR}/championship_screen.cpp)
  target_link_libraries(kickdeck-championship-screen-timing PRIVATE kickdeck_app)
  target_compile_definitions(kickdeck-championship-screen-timing PRIVATE
    KICKDECK_DEFAULT_GAME_DIR="${KICKDECK_GAME_DIR}")
endif()

# "Skip To My Match" over the 51-team qualifying stage until painted.
if(TARGET kickdeck_app)
  add_executable(kickdeck-championship-skip-timing ${CMAKE_CURRENT_LIST_DIR}/championship_skip.cpp)
  target_link_libraries(kickdeck-championship-skip-timing PRIVATE kickdeck_app)
  target_compile_definitions(kickdeck-championship-skip-timing PRIVATE
    KICKDECK_DEFAULT_GAME_DIR="${KICKDECK_GAME_DIR}")
endif()
