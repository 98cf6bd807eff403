#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tov::bake {

/// Turns the asset folder into the game's packaged resources: pictures rasterised into atlas pages
/// with an index, every other file copied, and a manifest of every resource name.
class AssetBaker {
public:
    struct Options {
        std::filesystem::path source;  ///< the folder holding `pictures/` and the other assets
        std::filesystem::path out;
        float scale = 1;               ///< pixels per user unit
        int maxPageSize = 2048;
        int padding = 2;               ///< extruded edge pixels around each picture
    };
    struct Report {
        int pictures = 0;
        int pages = 0;
        int files = 0;
        std::vector<std::string> errors;
    };

    static Report Bake(const Options& options);
};

}  // namespace tov::bake
