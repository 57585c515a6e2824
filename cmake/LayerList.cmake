# The game's layers, lowest first (see cmake/Layers.cmake).
set(BP_LAYERS
    core              # event dispatcher, storage, keys, timers, pool, wallet
    platform          # Reg, the platform service interface, the Android layer's names
    platform/desktop  # the desktop stand-ins for the Android layer and the ad SDK
    audio             # sounds and music
    screens           # dialog framework, start-up and scene changes, home, pause, settings
    extras            # frame-rate overlay, share-and-rate, vibration, particle remover
    economy           # products, purchases, shop, ads, game-end dialogs
    board             # the Arcade and Levels board
    challenge         # the daily challenge
    content           # scenes, templates, sprite table; connects the layers (content/LayerLinks.cpp)
    testsupport)      # the bot, the board dump, the invariant checks: tests, --autoplay, `dump`
