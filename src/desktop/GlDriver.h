#pragma once

namespace tov::desktop {

/// Keeps the system's OpenGL driver libraries loaded for the life of the process, so that the
/// leak checker can still name what they allocate when SDL closes them.
class GlDriver {
public:
    static void KeepLoaded();
};

}  // namespace tov::desktop
