#include "tools/artgen/Theme.h"

namespace artgen {

const std::array<Theme, 4>& Themes() {
    // Block woods are light and warm so pieces stand out on the darker board; each theme shifts the
    // hue a little (honey oak, pale maple, birch, cherry) rather than painting the wood a foreign colour.
    static const std::array<Theme, 4> themes{{
        {"Grass",
         {Hex(0xe7b36a), Hex(0xb9773a), 8, 1, 0.25f},
         {Hex(0x9a5f33), Hex(0x5e3519), 11, 1, 0.3f},
         {Hex(0x6e4324), Hex(0x4a2a14), 10, 0.6f, 0.25f},
         Hex(0xe0434b),
         Hex(0xf6c431),
         Backdrop::Meadow,
         Hex(0x8fd3f0),
         Hex(0xe9f6d6),
         Hex(0x9ccf6e),
         Hex(0x5fa844)},
        {"Sand",
         {Hex(0xf2bd6c), Hex(0xb86a30), 9, 1.2f, 0.22f},
         {Hex(0xa8693a), Hex(0x6a3a1c), 12, 1, 0.3f},
         {Hex(0x7b4a27), Hex(0x523016), 10, 0.6f, 0.25f},
         Hex(0xd9363e),
         Hex(0xf3b82b),
         Backdrop::Dunes,
         Hex(0xf7b56b),
         Hex(0xfde7bd),
         Hex(0xe9b46f),
         Hex(0xd38f4c)},
        {"Ice",
         {Hex(0xead0ad), Hex(0xb08762), 7, 0.8f, 0.22f},
         {Hex(0x8d6648), Hex(0x543826), 11, 1, 0.3f},
         {Hex(0x654634), Hex(0x432c1f), 10, 0.6f, 0.25f},
         Hex(0xe2495a),
         Hex(0xf2c53c),
         Backdrop::Glacier,
         Hex(0x9fd2f2),
         Hex(0xeaf6fc),
         Hex(0xc4e2f4),
         Hex(0x8cc0e4)},
        {"Space",
         {Hex(0xd98a5c), Hex(0x9c4f2d), 8, 1.1f, 0.25f},
         {Hex(0x6f3f2c), Hex(0x3b1e14), 11, 1, 0.3f},
         {Hex(0x4f2c20), Hex(0x311912), 10, 0.6f, 0.25f},
         Hex(0xff5a6e),
         Hex(0xffd34d),
         Backdrop::Space,
         Hex(0x1b1540),
         Hex(0x4a2a6e),
         Hex(0x3a2c6a),
         Hex(0x261c4c)},
    }};
    return themes;
}

}  // namespace artgen
