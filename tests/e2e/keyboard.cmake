# Keyboard play end to end: from the home screen, Arcade played to game over until the challenge
# unlocks, then home, the challenge's guide and its first level solved, all with key lines only
# (written by tools/keyplay.py in the run, then replayed in a fresh data folder).
add_test(NAME e2e.KeyboardFromHomeToASolvedChallenge
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/keyboard_journey.sh $<TARGET_FILE:blockpuzzle>
                 ${CMAKE_SOURCE_DIR}/tools/keyplay.py
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.KeyboardFromHomeToASolvedChallenge PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)
