/*
 * Command line front end of the baker: it fills the options from the arguments, runs one bake, and
 * prints errors to stderr and totals to stdout.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include "bake/AssetBaker.h"

// Bakes the asset folder: tovaline_bake SOURCE OUT [--scale S]
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUT [--scale S]\n", argv[0]);
        return 2;
    }
    tov::bake::AssetBaker::Options options;
    options.source = argv[1];
    options.out = argv[2];
    for (int i = 3; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scale") == 0)
            options.scale = std::stof(argv[++i]);
    const auto report = tov::bake::AssetBaker::Bake(options);
    for (const auto& e : report.errors)
        std::fprintf(stderr, "bake: %s\n", e.c_str());
    std::printf("bake: %d pictures on %d pages, %d files\n", report.pictures, report.pages, report.files);
    // A script can tell the outcomes apart: 0 for no errors, 1 for any reported, 2 for missing
    // arguments.
    return report.errors.empty() ? 0 : 1;
}
