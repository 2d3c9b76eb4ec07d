#pragma once

#include <dlfcn.h>
#include <link.h>
#include <string_view>

namespace brindle
{

// Keeps the graphics driver's libraries loaded until the process ends. The driver keeps memory in its own globals and
// drops it when it is unloaded, which the leak checker would take for the game's leaks.
inline void KeepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (const std::string_view part : {"libEGL", "libGLES", "_dri.so", "libgallium", "libglapi"})
                if (name.find(part) != std::string_view::npos)
                {
                    // Taken again with NODELETE, which outlives every later close.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

} // namespace brindle
