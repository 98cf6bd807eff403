#pragma once

namespace tov {

/// The scale between the world and the pictures: one world unit is 100 reference pixels, so a camera
/// of orthographic size 9.6 shows exactly the 1920 reference pixels of the canvas' height and a picture
/// drawn in the world looks as large as it does on the canvas.
struct WorldUnits {
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kUnitsPerPixel = 1 / kPixelsPerUnit;
};

}  // namespace tov
