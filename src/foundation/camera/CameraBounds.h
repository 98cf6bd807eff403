#pragma once
#include <algorithm>

namespace tov {

class Camera;

/// The heights a camera may take over a stage's map, and the fit of its size to the screen, which
/// both camera components share.
struct CameraBounds {
    /// Width over height of the layout the stages are drawn for.
    static constexpr float kLayoutAspect = 0.5625f;

    float minY = 0;
    float maxY = 0;

    /// The orthographic size that keeps the layout's visible width on a screen of this aspect.
    static float FitSize(float size, float screenAspect) { return size * kLayoutAspect / screenAspect; }
    /// Fits a camera's size to the game's view (the desktop shows a 9:16 view whatever the window, so
    /// the fit keeps the size) and gives the fitted size.
    static float FitToView(Camera& camera);

    /// From the visible half-height and the map's height: a map no higher than the view cannot scroll.
    static CameraBounds ForMap(float camSize, float mapSize)
    {
        const float top = mapSize < 2 * camSize ? camSize : mapSize - camSize;
        return {camSize, top};
    }

    float Clamp(float y) const { return std::clamp(y, minY, std::max(minY, maxY)); }
};

}  // namespace tov
