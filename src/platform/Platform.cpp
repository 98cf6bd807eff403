/*
 * Holds the one Platform that all callers share, built on first use.
 */
#include "platform/Platform.h"

namespace tov {

Platform& Platform::Get()
{
    static Platform platform;
    return platform;
}

}  // namespace tov
