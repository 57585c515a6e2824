# Record and replay: a recorded session, headless and in a real window under Xvfb, replays to the
# same final dump.
add_test(NAME e2e.RecordAndReplayHeadless
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/record_replay.sh $<TARGET_FILE:blockpuzzle>
                 ${CMAKE_CURRENT_LIST_DIR}/record_play.txt
         WORKING_DIRECTORY ${BP_E2E_DIR})
add_test(NAME e2e.WindowRecordingReplaysHeadless
         COMMAND bash -c "ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" bash '${CMAKE_CURRENT_LIST_DIR}/window_replay.sh' '$<TARGET_FILE:blockpuzzle>'"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.RecordAndReplayHeadless e2e.WindowRecordingReplaysHeadless
                     PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)
set_tests_properties(e2e.WindowRecordingReplaysHeadless PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL ON)

# The window keeps its place and size between runs; F11 toggles fullscreen without a window manager.
add_test(NAME e2e.WindowRemembersItsPlaceAndTogglesFullscreen
         COMMAND bash -c "ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" bash '${CMAKE_CURRENT_LIST_DIR}/window_state.sh' '$<TARGET_FILE:blockpuzzle>'"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.WindowRemembersItsPlaceAndTogglesFullscreen
                     PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120 SKIP_RETURN_CODE 77 RUN_SERIAL ON)

# Minimised mid-game, the board comes back paused and the game used no CPU while away.
add_test(NAME e2e.MinimisedGamePausesAndSleeps
         COMMAND bash -c "ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" bash '${CMAKE_CURRENT_LIST_DIR}/window_minimise.sh' '$<TARGET_FILE:blockpuzzle>'"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.MinimisedGamePausesAndSleeps
                     PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120 SKIP_RETURN_CODE 77 RUN_SERIAL ON)
