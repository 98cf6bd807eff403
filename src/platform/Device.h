#pragma once
#include <cstdint>
#include <string>

namespace tov {

/// Facts about the machine, and the few things the game asks of it.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual std::string LanguageTag() const = 0;  ///< "en", "ko", "zh-TW"...
    virtual std::string AppVersion() const = 0;
    virtual std::string Model() const = 0;
    virtual int OsApiLevel() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Asks the app to end after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

/// Wall-clock time. The driver gives a virtual one that moves with the frames.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since 1970-01-01 UTC.
    virtual double NowUtc() const = 0;
    /// The local time zone's offset from UTC in seconds at a given instant.
    virtual int64_t UtcOffsetAt(double utcSeconds) const = 0;
};

}  // namespace tov
