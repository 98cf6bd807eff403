#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include "platform/Http.h"

namespace tov::desktop {

struct CurlJob;

/// HTTP requests on one worker thread that runs every transfer at once; answers wait in a queue
/// until the main thread collects them with Poll, so no callback ever runs off the main thread.
class CurlHttp : public IHttp {
public:
    CurlHttp();
    /// Ends the transfers still in flight without calling their callbacks.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;
    void Poll() override;
    int Pending() const override { return pending; }

private:
    struct Answer {
        HttpResponse response;
        std::function<void(HttpResponse)> done;
    };
    void Run();

    void* multi = nullptr; // the transfer set, touched only by the worker (and its wake-up)
    std::mutex lock;
    std::deque<CurlJob*> incoming;
    std::deque<Answer> answers;
    bool stopping = false;
    int pending = 0; // sent and not yet handed back, on the main thread only
    std::thread worker;
};

}  // namespace tov::desktop
