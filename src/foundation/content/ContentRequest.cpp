/*
 * Lets a routine await a callback-based `Send`: the callback stores the response first and sets
 * the flag after it, so the awaiting side wakes to a complete answer.
 */
#include "foundation/content/ContentRequest.h"
#include "platform/Platform.h"

namespace tov {

Routine ContentRequest::Get(HttpRequest request, std::shared_ptr<HttpResponse> answer)
{
    IHttp* http = Platform::Get().http;
    if (http == nullptr) {
        answer->error = "there is no HTTP on this platform";
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    http->Send(std::move(request), [answer, done](HttpResponse response) {
        *answer = std::move(response);
        *done = true;
    });
    co_await Until([done] { return *done; });
}

} // namespace tov
