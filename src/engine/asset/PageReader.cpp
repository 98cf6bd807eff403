#include "engine/asset/PageReader.h"
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tov {
namespace {
// Two workers besides the main thread: the title's three pages are read side by side while the
// main thread reads the first it draws, and the other cores are left to the rasteriser.
constexpr int kWorkers = 2;
}  // namespace

struct PageReader::Ticket {
    enum class State { Queued, Reading, Done, Taken };
    mutable std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    ReadFn read;
    std::optional<Bitmap> pixels;
    std::string why;

    /// Claims the read for the calling thread; false when another has it already.
    bool Claim()
    {
        const std::lock_guard lock(mutex);
        if (state != State::Queued)
            return false;
        state = State::Reading;
        return true;
    }
    /// Does the claimed read and hands its result to whoever waits.
    void Run()
    {
        std::string reason;
        std::optional<Bitmap> result = read(reason);
        const std::lock_guard lock(mutex);
        pixels = std::move(result);
        why = std::move(reason);
        read = nullptr;
        state = State::Done;
        done.notify_all();
    }
};

namespace {

/// The queue and its workers. Its end waits for the reads under way.
struct Workers {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::weak_ptr<PageReader::Ticket>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;

    ~Workers() { Stop(); }

    void Loop()
    {
        while (true) {
            std::shared_ptr<PageReader::Ticket> ticket;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping)
                    return;
                ticket = queue.front().lock();
                queue.pop_front();
            }
            if (ticket && ticket->Claim())
                ticket->Run();
        }
    }

    void Push(const std::shared_ptr<PageReader::Ticket>& ticket)
    {
        const std::lock_guard lock(mutex);
        if (threads.empty())
            for (int i = 0; i < kWorkers; ++i)
                threads.emplace_back([this] { Loop(); });
        queue.push_back(ticket);
        wake.notify_one();
    }

    void Stop()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            queue.clear();
        }
        wake.notify_all();
        for (std::thread& t : threads)
            t.join();
        const std::lock_guard lock(mutex);
        threads.clear();
        stopping = false;
    }
};

Workers& Pool()
{
    static Workers workers;
    return workers;
}

}  // namespace

std::shared_ptr<PageReader::Ticket> PageReader::Start(ReadFn read)
{
    auto ticket = std::make_shared<Ticket>();
    ticket->read = std::move(read);
    Pool().Push(ticket);
    return ticket;
}

std::optional<Bitmap> PageReader::Take(Ticket& ticket, std::string& why)
{
    if (ticket.Claim())
        ticket.Run();
    std::unique_lock lock(ticket.mutex);
    ticket.done.wait(lock, [&] { return ticket.state >= Ticket::State::Done; });
    if (ticket.state == Ticket::State::Taken) {
        why = "already taken";
        return std::nullopt;
    }
    ticket.state = Ticket::State::Taken;
    why = std::move(ticket.why);
    return std::move(ticket.pixels);
}

bool PageReader::Ready(const Ticket& ticket)
{
    const std::lock_guard lock(ticket.mutex);
    return ticket.state == Ticket::State::Done;
}

void PageReader::Stop() { Pool().Stop(); }

}  // namespace tov
