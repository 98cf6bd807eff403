#include "desktop/GlDriver.h"
#include <dlfcn.h>
#include <initializer_list>

namespace tov::desktop {

void GlDriver::KeepLoaded()
{
    static const bool once = [] {
        // A library opened with RTLD_NODELETE stays mapped after its last dlclose.
        for (const char* name : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libgallium_dri.so", "swrast_dri.so",
                                 "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)once;
}

}  // namespace tov::desktop
