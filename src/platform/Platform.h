#pragma once

namespace tov {

class IRenderer;
class ITextRenderer;
class IAudio;
class IFiles;
class IHttp;
class IDevice;
class IClock;
class IImages;
class IAds;
class IAnalytics;
class IShare;
class IVibrator;
class IAccount;
class IDisplay;
class INotifications;

/// The services a device gives the game, set once by the app before the scene is built.
struct Platform {
    IRenderer* renderer = nullptr;  ///< may be null in tests that never draw
    ITextRenderer* text = nullptr;
    IAudio* audio = nullptr;
    IFiles* files = nullptr;
    IHttp* http = nullptr;
    IDevice* device = nullptr;
    IClock* clock = nullptr;
    IImages* images = nullptr;  ///< decodes atlas pages; may be null in tests that never draw
    IAds* ads = nullptr;              ///< null: no ad ever loads
    IAnalytics* analytics = nullptr;  ///< null: events go nowhere
    IShare* share = nullptr;          ///< null: nothing can be shared
    IVibrator* vibrator = nullptr;    ///< null: no vibration
    IAccount* account = nullptr;      ///< null: no game account and no store
    IDisplay* display = nullptr;      ///< null: the quality switch changes nothing
    INotifications* notifications = nullptr;  ///< null: no reminders
    /// A phone tells the app of a pause as it starts, which is no departure; the desktop sends none.
    bool pausesAtStart = false;

    static Platform& Get();
};

}  // namespace tov
