#pragma once
#include "engine/core/Routine.h"
#include "platform/Http.h"
#include <memory>

namespace tov {

/// Awaits one GET to the content server inside a routine. The answer lands in a shared record, so
/// a routine that is stopped early leaves the late answer nothing to write through.
class ContentRequest {
public:
    /// Ends when the answer came (or at once, as a failure, when the platform has no HTTP).
    static Routine Get(HttpRequest request, std::shared_ptr<HttpResponse> answer);
};

} // namespace tov
