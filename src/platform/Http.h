#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tov {

struct HttpResponse {
    bool ok = false;       ///< the transfer finished and the status is 2xx
    long status = 0;       ///< 0 when no answer came
    std::string body;
    std::string error;     ///< why it failed: time-out, refused, status...
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> form;  ///< a form POST when not empty
    double connectTimeout = 5;
    double totalTimeout = 20;
    size_t maxBytes = 64u << 20;  ///< a longer answer fails
};

/// Requests run off the main thread; their answers are handed back on the main thread by Poll.
class IHttp {
public:
    virtual ~IHttp() = default;
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
    /// Calls the callbacks of finished requests; the engine calls it once a frame.
    virtual void Poll() = 0;
    virtual int Pending() const = 0;
};

}  // namespace tov
