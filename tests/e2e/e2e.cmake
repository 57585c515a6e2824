# End-to-end: the game binary itself, driven by scripts. Offscreen it takes screenshots that must be
# real pictures that change when the scene does; headless, its standard output must be dumps only.
add_executable(bp_check_png ${CMAKE_CURRENT_SOURCE_DIR}/e2e/check_png.cpp)
target_link_libraries(bp_check_png PRIVATE PkgConfig::SDL2)
add_executable(bp_check_dump ${CMAKE_CURRENT_SOURCE_DIR}/e2e/check_dump.cpp)
target_link_libraries(bp_check_dump PRIVATE nlohmann_json::nlohmann_json)

set(BP_E2E_DIR ${CMAKE_CURRENT_BINARY_DIR}/e2e)
file(MAKE_DIRECTORY ${BP_E2E_DIR})

# The game and its generated assets must be built before the runs (a no-op when they are).
set(BP_E2E_TARGETS blockpuzzle bp_check_png bp_check_dump)
if(TARGET game_assets)
    list(APPEND BP_E2E_TARGETS game_assets)
endif()
add_test(NAME e2e.Build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${BP_E2E_TARGETS})
set_tests_properties(e2e.Build PROPERTIES FIXTURES_SETUP bp_e2e_built)

# Under AddressSanitizer the SDL run reports allocations that the video and audio drivers keep
# until exit (from libraries already unloaded, so no suppression can name them); our own code's
# leaks are checked by the unit tests and the headless run, which load no drivers.
add_test(NAME e2e.OffscreenScreenshots
         COMMAND bash -c "set -euo pipefail; rm -rf data main.png grass.png state.json
                          ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" '$<TARGET_FILE:blockpuzzle>' --offscreen --data-dir data --seconds 20 \
                              --script '${CMAKE_CURRENT_SOURCE_DIR}/e2e/offscreen.txt'
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ main.png grass.png
                          grep -q '\"scene\": \"GrassTheme\"' state.json"
         WORKING_DIRECTORY ${BP_E2E_DIR})

add_test(NAME e2e.HeadlessScriptFromStandardInput
         COMMAND bash -c "set -euo pipefail
                          '$<TARGET_FILE:blockpuzzle>' --headless --data-dir data-headless --script - \
                              < '${CMAKE_CURRENT_SOURCE_DIR}/e2e/headless.txt' 2> headless.log \
                              | '$<TARGET_FILE:bp_check_dump>' GrassTheme 2
                          grep -q 'script line 3: unknown command' headless.log
                          grep -q 'script line 5: screenshot is unavailable' headless.log"
         WORKING_DIRECTORY ${BP_E2E_DIR})

set_tests_properties(e2e.OffscreenScreenshots e2e.HeadlessScriptFromStandardInput
                     PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)

# The music through the SDL backend with its dummy driver, from the generated files: the board's
# track plays, faded in to its volume and unmuted.
add_test(NAME e2e.MusicThroughSdl
         COMMAND bash -c "set -euo pipefail; rm -rf data-audio audio_on.json
                          ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" '$<TARGET_FILE:blockpuzzle>' --offscreen --data-dir data-audio \
                              --scene GrassTheme --seconds 20 --script '${CMAKE_CURRENT_SOURCE_DIR}/e2e/audio_sdl.txt'
                          grep -q '\"music\": \"play\"' audio_on.json
                          grep -q '\"muted\": false' audio_on.json
                          grep -q '\"volume\": 0.55' audio_on.json"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.MusicThroughSdl PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)

# The Arcade bot through the binary: whole games on both board sizes, every landing checked
# against the board's invariants (a broken one fails the run with its name). Sanitized builds play
# fewer games: what they look for shows in the first few, and each game there costs ten times as much.
if(BP_SANITIZE)
    set(bp_autoplay_games 8)
else()
    set(bp_autoplay_games 25)
endif()
foreach(scene IN ITEMS SandTheme GrassTheme)
    add_test(NAME e2e.Autoplay.${scene}
             COMMAND bash -c "set -euo pipefail
                              rm -rf data-autoplay-${scene}
                              '$<TARGET_FILE:blockpuzzle>' --headless --data-dir data-autoplay-${scene} --scene ${scene} \
                                  --autoplay ${bp_autoplay_games} --seed 7 > autoplay-${scene}.txt
                              grep -q '^game ${bp_autoplay_games}: score' autoplay-${scene}.txt
                              grep -q 'placements per second' autoplay-${scene}.txt"
             WORKING_DIRECTORY ${BP_E2E_DIR})
    set_tests_properties(e2e.Autoplay.${scene} PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 300)
endforeach()

# The challenge from a fresh install through the real drag path: the guide, then the day's three
# puzzles (one with a paid hint) up to the day-complete dialog, the pieces dragged by what the dump
# says is drawn (challenge_drive.py). The screenshots must be real, changing pictures; the dumps must
# show each stage's dialog, the hint's tip panel before anything is paid, and what was stored and paid.
add_test(NAME e2e.ChallengeGuideAndThreePuzzles
         COMMAND bash -c "set -euo pipefail; rm -rf data-challenge challenge_*.png challenge_*.json
                          ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" python3 '${CMAKE_CURRENT_SOURCE_DIR}/e2e/challenge_drive.py' \
                              '$<TARGET_FILE:blockpuzzle>' '${CMAKE_CURRENT_SOURCE_DIR}/e2e/challenge_play.txt' \
                              --offscreen --data-dir data-challenge --scene Game --seconds 60
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ challenge_guide.png challenge_mid.png
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ challenge_mid.png challenge_tip.png
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ challenge_hint.png challenge_day_complete.png
                          grep -q 'TipPanel/Frame/TipText' challenge_tip.json
                          grep -q '\"coins\": 100' challenge_tip.json
                          grep -q '\"hinted\": true' challenge_hint.json
                          grep -q '\"coins\": 40' challenge_hint.json
                          grep -q 'WinGuideDialog' challenge_guide.json
                          grep -q '\"IsFirstPlayChallenge\": 1' challenge_guide.json
                          grep -q 'WinDialog' challenge_level1.json
                          grep -q '\"coins\": 50' challenge_level1.json
                          grep -q 'CompletedChallengeDialog' challenge_day.json
                          grep -q '\"challengeCount\": 3' challenge_day.json
                          grep -q '\"coins\": 70' challenge_day.json"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.ChallengeGuideAndThreePuzzles PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)

# Flags that cannot mean what they say end the run at once with one readable line and a non-zero
# status, instead of running forever or quietly doing something else.
add_test(NAME e2e.CommandLineRefusesWhatItCannotDo
         COMMAND bash -c "set -uo pipefail; mkdir -p folder-script
                          check() { expected=\"$1\"; shift
                              out=$('$<TARGET_FILE:blockpuzzle>' --headless \"$@\" 2>&1); status=$?
                              [ $status -ne 0 ] || { echo \"$*: exit status 0\"; exit 1; }
                              [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] || { echo \"$*: more than one line: $out\"; exit 1; }
                              grep -qF -- \"$expected\" <<< \"$out\" || { echo \"$*: $out\"; exit 1; }; }
                          check 'above 0, not \"nan\"' --seconds nan
                          check 'above 0, not \"inf\"' --seconds inf
                          check 'above 0, not \"-2\"' --seconds -2
                          check 'from 0 to 18446744073709551615, not \"-1\"' --seed -1
                          check 'not \"18446744073709551616\"' --seed 18446744073709551616
                          check 'not \"12ab\"' --seed 12ab
                          check 'not in range 1 to 2147483647' --frames 0
                          check 'an empty one would silently mean the default' --data-dir ''
                          check 'is a folder, not a script file' --script folder-script
                          check 'is not a regular file' --script /dev/zero
                          check 'there is no file' --script no-such-script.txt
                          exit 0"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.CommandLineRefusesWhatItCannotDo PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 60)

# A settings file out of reach (here a folder in its place) is left as it is; the run plays from
# memory and says so once in the log and once on screen. Leftovers of interrupted writes go at start.
add_test(NAME e2e.SettingsOutOfReachPlayFromMemory
         COMMAND bash -c "set -euo pipefail; rm -rf data-blocked; mkdir -p data-blocked/settings.sqlite/inside
                          touch data-blocked/GameDataSaved.json.tmp-Ab12Cd
                          printf 'wait 0.2\\ndump -\\nquit\\n' | '$<TARGET_FILE:blockpuzzle>' --headless \
                              --data-dir data-blocked --scene SandTheme --script - > blocked.json 2> blocked.log
                          [ $(grep -c 'plays from memory' blocked.log) -eq 1 ]
                          grep -q 'Progress is not being saved' blocked.json
                          [ -d data-blocked/settings.sqlite/inside ]
                          [ ! -e data-blocked/GameDataSaved.json.tmp-Ab12Cd ]"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.SettingsOutOfReachPlayFromMemory PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 60)

include(${CMAKE_CURRENT_LIST_DIR}/record.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/keyboard.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/install.cmake)

# A fresh install walked through from the home screen, no --scene: Arcade with a placement, pause and
# home, the locked challenge's popup, the level map and level 1, home, and the exit prompt's Yes,
# which must end the run with status 0 before the script's last line.
add_test(NAME e2e.FreshStartWalkthrough
         COMMAND bash -c "set -euo pipefail; rm -rf data-walk walk_*.png walk_*.json
                          ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" '$<TARGET_FILE:blockpuzzle>' --offscreen --data-dir data-walk \
                              --seed 1 --seconds 60 --script '${CMAKE_CURRENT_SOURCE_DIR}/e2e/walkthrough.txt'
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ walk_home.png walk_arcade.png
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ walk_pause.png walk_challenge.png
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ walk_map.png walk_level1.png
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ walk_home_again.png walk_exit.png
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ walk_loading.png walk_play.png
                          grep -q '\"scene\": \"GrassTheme\"' walk_placed.json
                          grep -q '\"score\": 3,' walk_placed.json
                          grep -q '\"showing\": true' walk_interstitial.json
                          grep -q '\"scene\": \"PlayScene\"' walk_play.json
                          grep -q '\"number\": 1,' walk_play.json
                          grep -q '\"scene\": \"Main\"' walk_exit.json
                          test ! -e walk_after_exit.json"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.FreshStartWalkthrough PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)

# The economy from a fresh data folder through the desktop platform layer: the hint below 60 coins
# opens the shop, a pack bought from the desktop store pays once, the shop's video pays 100 coins.
add_test(NAME e2e.ShopPurchaseAndVideo
         COMMAND bash -c "set -euo pipefail; rm -rf data-economy economy_*.png economy_*.json
                          ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" python3 '${CMAKE_CURRENT_SOURCE_DIR}/e2e/challenge_drive.py' \
                              '$<TARGET_FILE:blockpuzzle>' '${CMAKE_CURRENT_SOURCE_DIR}/e2e/economy_play.txt' \
                              --offscreen --data-dir data-economy --seconds 60
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ economy_shop_from_hint.png economy_video.png
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ economy_waiting.png economy_bought.png
                          grep -q 'ShopDialog' economy_shop_from_hint.json
                          grep -q '\"coins\": 40,' economy_shop_from_hint.json
                          grep -q '\"coins\": 340,' economy_bought.json
                          grep -q '\"sku\": \"coin_2\"' economy_bought.json
                          grep -q '\"showing\": true' economy_video.json
                          grep -q '\"coins\": 440,' economy_after_video.json
                          grep -q '\"category\":\"purchase_coins\".*\"label\":\"300\"' data-economy/analytics.jsonl"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.ShopPurchaseAndVideo PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)

# The limits above are for the optimised build. Sanitized builds run the same runs several times
# slower, and a two-core machine running the suite in parallel slower again, so they get six times
# as long.
if(BP_SANITIZE)
    get_property(bp_e2e_tests DIRECTORY PROPERTY TESTS)
    foreach(bp_e2e_test IN LISTS bp_e2e_tests)
        get_test_property(${bp_e2e_test} TIMEOUT bp_e2e_limit)
        if(bp_e2e_limit)
            math(EXPR bp_e2e_limit "${bp_e2e_limit} * 6")
            set_tests_properties(${bp_e2e_test} PROPERTIES TIMEOUT ${bp_e2e_limit})
        endif()
    endforeach()
endif()

# The paid turn and the board's exit prompt through the binary: the turn bought and used, the
# prompt on the back key, its Yes leaving the game saved for the home screen.
add_test(NAME e2e.TurnAndExitPrompt
         COMMAND bash -c "set -euo pipefail; rm -rf data-turns turn_*.png turn_*.json
                          ASAN_OPTIONS=\"\${ASAN_OPTIONS:-}:detect_leaks=0\" '$<TARGET_FILE:blockpuzzle>' --offscreen --data-dir data-turns \
                              --scene SandTheme --seed 4 --seconds 30 --script '${CMAKE_CURRENT_SOURCE_DIR}/e2e/turns_play.txt'
                          '$<TARGET_FILE:bp_check_png>' --size 720x1280 --differ turn_bought.png turn_exit.png
                          grep -q '\"coins\": 40' turn_bought.json
                          grep -q 'Your game is kept' turn_exit.json
                          grep -q '\"scene\": \"Main\"' turn_home.json
                          test -s data-turns/GameDataSaved.json"
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.TurnAndExitPrompt PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 120)
