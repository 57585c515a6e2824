# Keyboard play end to end: an Arcade game played to its end with key lines only (the script was
# written by tools/keyplay.py); a game-end dialog must be up, the board over and a score made.
add_test(NAME e2e.KeyboardArcadeToGameOver
         COMMAND bash -c "set -euo pipefail; rm -rf data-keys
                          ! grep -Ev '^(#|key |wait |seed |scene |dump -$)' '${CMAKE_CURRENT_LIST_DIR}/keyboard_arcade.txt'
                          '$<TARGET_FILE:blockpuzzle>' --headless --data-dir data-keys \
                              --script '${CMAKE_CURRENT_LIST_DIR}/keyboard_arcade.txt' 2> keys.log | tail -n 1 > keys.json
                          grep -Eq 'GameOverAdDialog|LoseDialog' keys.json
                          grep -q '\"curState\":1' keys.json
                          grep -q '\"score\":[1-9]' keys.json
                          ! grep -q 'script line' keys.log"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.KeyboardArcadeToGameOver PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)
