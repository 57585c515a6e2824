#pragma once
// The content of a preferences file and the table it holds, without touching the disk: decrypting
// (or not), dropping one final line break (LF, then a CR before it), parsing; and the way back.
// The game, the preferences-file tool and the fuzzers all read and write through this one place.
#include <optional>
#include <string>
#include <string_view>

#include "core/KVValue.h"
#include "core/PrefsCipher.h"

namespace Core {

class PrefsFile {
  public:
    struct Text {
        std::optional<std::string> text;  // nullopt when the content does not decrypt
        std::string problem;
    };
    // `cipher` is null for a plain file.
    static Text ToText(std::string_view content, const PrefsCipher* cipher);

    struct Table {
        std::optional<KVTable> table;  // nullopt when the content does not decrypt or parse
        std::string problem;
        size_t skipped = 0;  // records left out of the table
    };
    static Table Read(std::string_view content, const PrefsCipher* cipher);

    static std::string Write(const KVTable& table, const PrefsCipher& cipher);
};

}  // namespace Core
