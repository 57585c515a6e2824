// ReadWavLayout over any file head. A layout it returns must lie inside the file and hold whole
// frames, whatever the chunks claim; the head may be all of the file or only its start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/WavLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), size);
    for (const std::uint64_t fileBytes :
         {static_cast<std::uint64_t>(size), static_cast<std::uint64_t>(size) + 12345}) {
        const auto layout = engine::ReadWavLayout(head, fileBytes);
        if (!layout) continue;
        const auto frame = static_cast<std::uint64_t>(layout->FrameBytes());
        if (frame == 0 || layout->dataBytes == 0 || layout->dataBytes % frame != 0 ||
            layout->dataOffset + layout->dataBytes > fileBytes)
            std::abort();
    }
    return 0;
}
