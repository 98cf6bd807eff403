#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "platform/Renderer.h"

namespace tov {

/// Reads atlas pages on a few worker threads ahead of their first use. A read is a ticket shared by
/// whoever asked for it and the workers; the first to come to it does the work, so a page wanted
/// before any worker has taken it up is read at once by the thread that wants it instead of waiting
/// in the queue, and one already being read is waited for.
class PageReader {
public:
    /// Decodes the pixels, or gives nothing and says why. Runs on a worker thread: it may touch
    /// nothing that the main thread changes (the log included).
    using ReadFn = std::function<std::optional<Bitmap>(std::string& why)>;
    struct Ticket;

    /// Queues a read. Dropping the ticket before a worker takes it up drops the read.
    static std::shared_ptr<Ticket> Start(ReadFn read);
    /// The ticket's pixels: read here if no worker has begun, else waited for. Gives them once.
    static std::optional<Bitmap> Take(Ticket& ticket, std::string& why);
    /// Whether the pixels are there to be taken without waiting.
    static bool Ready(const Ticket& ticket);
    /// Waits for the reads under way and forgets the queued ones (their tickets still read on Take).
    /// The workers start again with the next read.
    static void Stop();
};

}  // namespace tov
