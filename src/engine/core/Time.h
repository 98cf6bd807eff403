#pragma once
#include <cstdint>

namespace tov {

/// Frame time, as the game sees it. The app loop advances it once a frame.
class Time {
public:
    static float deltaTime() { return delta * scale; }
    static float unscaledDeltaTime() { return delta; }
    static float timeScale() { return scale; }
    static void SetTimeScale(float s) { scale = s < 0 ? 0 : s; }
    static double time() { return scaledTotal; }
    static double unscaledTime() { return total; }
    static int64_t frameCount() { return frames; }
    /// Frames a second that the app loop aims at when the display does not pace it.
    static int targetFrameRate() { return frameRate; }
    static void SetTargetFrameRate(int fps) { frameRate = fps > 0 ? fps : kDefaultFrameRate; }

    /// Starts a new frame that lasted `seconds`.
    static void Advance(float seconds)
    {
        delta = seconds;
        total += seconds;
        scaledTotal += double(seconds) * scale;
        ++frames;
    }
    static void Reset()
    {
        delta = 0;
        scale = 1;
        total = scaledTotal = 0;
        frames = 0;
        frameRate = kDefaultFrameRate;
    }

private:
    static constexpr int kDefaultFrameRate = 60;
    static inline float delta = 0;
    static inline float scale = 1;
    static inline double total = 0;
    static inline double scaledTotal = 0;
    static inline int64_t frames = 0;
    static inline int frameRate = kDefaultFrameRate;
};

}  // namespace tov
