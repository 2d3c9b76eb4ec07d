// Arbitrary bytes into the savegame's load pipeline. A file may be refused for any reason; the pipeline must never
// crash, hang, leak or trip the sanitizers.

#include "SavegameLoading.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    brindle::fuzz::LoadSavegameText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
