/*
 * Drives the IHttp client against a real local web server that runs on its own thread, one server
 * and one client per test. A request goes out with Send, and its callback runs inside a later Poll
 * on the thread that calls it, so the tests poll in a loop with a deadline. SilentServer stands in
 * for a peer that accepts no conversation, to bring about time-outs, refusals and unfinished
 * transfers.
 */
#include <gtest/gtest.h>
#include "support/TestServers.h"
#include <chrono>
#include <httplib.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "desktop/DesktopServices.h"

namespace tov::desktop {
namespace {

// Has to stay a multiple of 1000, the size of the pieces /stream sends: 100 pieces make exactly
// 100000 bytes, which the exact-limit check relies on.
constexpr size_t kBigSize = 100000;


HttpRequest Request(std::string url, std::string method = "GET")
{
    HttpRequest r;
    r.url = std::move(url);
    r.method = std::move(method);
    return r;
}

// Takes the request by value and returns the changed copy, so that calls can be nested inside a
// table of cases.
HttpRequest WithTimeouts(HttpRequest r, double connect, double total)
{
    r.connectTimeout = connect;
    r.totalTimeout = total;
    return r;
}

HttpRequest WithLimit(HttpRequest r, size_t maxBytes)
{
    r.maxBytes = maxBytes;
    return r;
}

/// A small web server on 127.0.0.1 with the answers the cases need.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Get("/hello",
            [](const httplib::Request&, httplib::Response& r) { r.set_content("hi", "text/plain"); });
        server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(kBigSize, 'b'), "text/plain");
        });
        // Sent in pieces, so the length is not known in advance.
        server.Get("/stream", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= kBigSize)
                    sink.done();
                else
                    sink.write(std::string(1000, 's').data(), 1000);
                return true;
            });
        });
        server.Post("/form", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content(q.get_header_value("Content-Type") + "|" + q.get_param_value("name") + "|"
                    + q.get_param_value("note") + "|" + q.body,
                "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, hence the thread. The port is
        // bound before it starts, so Url() already has the right number, and the loop below waits
        // until requests can be served.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override
    {
        http.reset(); // first, so that no kept-alive connection holds the server open
        // Stopping makes listen_after_bind return; without it the join below would wait for ever.
        server.stop();
        listener.join();
    }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// Sends one request and polls, as the game's frames would, until its answer comes.
    std::optional<HttpResponse> Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        http->Send(std::move(request), [&answer](HttpResponse r) { answer = std::move(r); });
        // The deadline turns an answer that never comes into an empty optional, which the caller's
        // ASSERT_TRUE reports, instead of a hanging test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            http->Poll();
        }
        return answer;
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::unique_ptr<IHttp> http = CreateHttp();
};

TEST_F(HttpTest, AnAnswerIsHandedBackOnlyByPoll)
{
    std::optional<HttpResponse> answer;
    std::thread::id calledOn;
    http->Send(Request(Url("/hello")), [&](HttpResponse r) {
        answer = std::move(r);
        calledOn = std::this_thread::get_id();
    });
    EXPECT_EQ(http->Pending(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(answer); // done by now, but held until the main thread asks
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < end)
        http->Poll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "hi");
    EXPECT_EQ(http->Pending(), 0);
}

TEST_F(HttpTest, FailuresSayWhy)
{
    SilentServer silent;
    std::string downUrl;
    {
        // The server is destroyed at the end of this block and only its address is kept, so that
        // connecting to it later is refused.
        SilentServer closed;
        downUrl = closed.Url();
    }
    struct Case {
        const char* name;
        HttpRequest request;
        // The status is 0 where no HTTP answer arrived. The two oversized bodies still give 200,
        // because the status line comes before the body that breaks the limit.
        long status;
        const char* error;
    };
    const Case cases[] = {
        { "not found", Request(Url("/missing")), 404, "status 404" },
        { "never answers", WithTimeouts(Request(silent.Url()), 1, 0.3), 0, "time-out" },
        { "down", Request(downUrl), 0, "refused" },
        { "too large", WithLimit(Request(Url("/big")), kBigSize - 1), 200, "larger than" },
        { "too large in pieces", WithLimit(Request(Url("/stream")), kBigSize / 2), 200, "larger than" },
        { "not the web", Request("file:///etc/passwd"), 0, "" },
        { "unknown method", Request(Url("/hello"), "DELETE"), 0, "unsupported method" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Fetch(c.request);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_NE(answer->error.find(c.error), std::string::npos) << answer->error;
        // Checked separately, because find succeeds with an empty fragment and would let an answer
        // without a reason through.
        EXPECT_FALSE(answer->error.empty());
    }
    // The limit is inclusive: 100000 bytes pass with a limit of 100000, while the table above has
    // the same size fail at 99999.
    const auto exact = Fetch(WithLimit(Request(Url("/stream")), kBigSize));
    ASSERT_TRUE(exact);
    EXPECT_TRUE(exact->ok) << exact->error;
    EXPECT_EQ(exact->body.size(), kBigSize);
}

TEST_F(HttpTest, AFormPostIsUrlEncoded)
{
    HttpRequest request = Request(Url("/form"), "POST");
    request.form = { { "name", "Mi & Mo" }, { "note", "a=b+c/ü" } };
    const auto answer = Fetch(request);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->ok) << answer->error;
    // The server sends back the content type, the two decoded fields and the raw body. In the raw
    // body a space is %20 rather than a plus, a real plus is %2B, and ü becomes its two UTF-8
    // bytes, %C3%BC.
    EXPECT_EQ(answer->body,
        "application/x-www-form-urlencoded|Mi & Mo|a=b+c/ü|name=Mi%20%26%20Mo&note=a%3Db%2Bc%2F%C3%BC");
}

TEST_F(HttpTest, ASlowRequestHoldsNothingBackAndDestructionDropsIt)
{
    SilentServer silent;
    bool slowCalled = false;
    constexpr double kLongTimeout = 30;
    http->Send(
        WithTimeouts(Request(silent.Url()), 1, kLongTimeout), [&](HttpResponse) { slowCalled = true; });
    const auto quick = Fetch(Request(Url("/hello")));
    ASSERT_TRUE(quick);
    EXPECT_TRUE(quick->ok);
    // The quick answer has been delivered and no longer counts; the one left is the slow request.
    EXPECT_EQ(http->Pending(), 1);

    const auto start = std::chrono::steady_clock::now();
    // Destroys the client with a transfer still under way. That must take less than 15 of the 30
    // seconds allowed to the transfer, and must not run its callback.
    http.reset();
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(waited, kLongTimeout / 2); // it ended the transfer instead of waiting for its time-out
    EXPECT_FALSE(slowCalled);
}

}  // namespace
}  // namespace tov::desktop
