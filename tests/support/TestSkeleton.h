#pragma once
#include <string_view>

namespace tov::test {

/// A small rig for the skeleton tests: a chain root → arm → paw, three slots back to front, a
/// "default" skin, fur and costume skins that overlap on purpose, and a few animations.
inline constexpr std::string_view kTestSkeleton = R"({
  "name": "tester",
  "pictures": "rig/",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
    {"name": "paw", "parent": "arm", "x": 50, "scaleX": 2}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "back"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "#FF8000"},
    {"name": "hat", "bone": "paw", "attachment": "hat"}
  ],
  "skins": {
    "default": {"back": {"back": {}}, "arm": {"arm": {"picture": "arm_plain"}}},
    "fur/ginger": {"arm": {"arm": {"picture": "arm_ginger", "x": 5, "rotation": -90}}},
    "head/head_001": {"hat": {"hat": {"picture": "chef_hat"}}},
    "head/head_002": {"hat": {"hat": {"picture": "cap"}}},
    "cloth/cloth_001": {"back": {"back": {"picture": "scarf"}}}
  },
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [
      {"time": 0, "value": 0},
      {"time": 1, "value": 40, "curve": "stepped"},
      {"time": 2, "value": 80, "curve": [0.42, 0, 0.58, 1]},
      {"time": 3, "value": 0}
    ]}}},
    "shift": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 20, "y": -10}],
                                 "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 3, "y": 1}]}}},
    "blink": {"duration": 2, "slots": {
      "hat": {"attachment": [{"time": 0.5, "name": ""}, {"time": 1, "name": "hat"}]},
      "arm": {"color": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#000000@0"}]}
    }}
  }
})";

}  // namespace tov::test
