/*
 * Appends each event to a log file as a single line of JSON and reports whether the write
 * succeeded. The file is opened anew for every event, so nothing stays buffered between calls.
 */
#include "desktop/JsonLinesAnalytics.h"
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace tov::desktop {

JsonLinesAnalytics::JsonLinesAnalytics(std::string dataFolder)
    : file((std::filesystem::path(dataFolder) / logPath).string())
{
}

bool JsonLinesAnalytics::Send(std::string_view service, std::string_view name,
                              const std::vector<AnalyticsParam>& params)
{
    nlohmann::ordered_json line{
        {"service", service}, {"name", name}, {"params", nlohmann::ordered_json::object()}};
    // Visiting keeps each value's own JSON type; if a name occurs twice, the last value wins.
    for (const AnalyticsParam& p : params)
        std::visit([&](const auto& value) { line["params"][p.name] = value; }, p.value);
    // An error here is not reported by itself: without the folder the file fails to open, and Send
    // returns false.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // Texts that are not UTF-8 are written with a replacement character rather than lost.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text << '\n';
    // Flushing before the check lets a failed write, such as on a full disk, show in the result.
    out.flush();
    return bool(out);
}

}  // namespace tov::desktop
