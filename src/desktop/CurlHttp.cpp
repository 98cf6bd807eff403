/*
 * Runs HTTP transfers through libcurl's multi interface on one worker thread. Send wraps a request
 * in a job and queues it in `incoming`; Run takes it, sets up its handle and drives it beside the
 * others; Finish turns the result into a response, which waits in `answers` until Poll calls the
 * callback. Both queues and `stopping` are shared under `lock`, while `pending` belongs to the
 * thread that calls Send and Poll.
 */
#include "desktop/CurlHttp.h"
#include <algorithm>
#include <cmath>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>
#include <string>

namespace tov::desktop {

/// One transfer with everything its handle points at.
struct CurlJob {
    HttpRequest request;
    std::function<void(HttpResponse)> done;
    // libcurl keeps a pointer to this text instead of copying it, so it must stay alive and
    // unchanged until the transfer ends.
    std::string form;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;

    // The handle goes first, in the destructor's body, while the form and error buffers it points
    // at still exist.
    ~CurlJob()
    {
        if (easy)
            curl_easy_cleanup(easy);
    }
};

namespace {

constexpr int kIdleWaitMs = 1000;
constexpr long kStatusOkFirst = 200;
constexpr long kStatusOkLast = 299;

// libcurl's write callback, called for each arriving piece. With a limit of 100 and 90 bytes held,
// a piece of 10 is kept and one of 11 is refused; returning fewer bytes than were offered makes
// libcurl fail the transfer, and `tooLarge` tells Finish why.
size_t Collect(char* data, size_t size, size_t count, void* user)
{
    auto& job = *static_cast<CurlJob*>(user);
    const size_t bytes = size * count;
    if (job.body.size() + bytes > job.request.maxBytes) {
        job.tooLarge = true;
        return 0; // ends the transfer
    }
    job.body.append(data, bytes);
    return bytes;
}

// Never gives 0, which libcurl would read as no time-out or its default one: 2.5 becomes 2500, but
// 0.0004 rounds to 0 and is raised to 1.
long Milliseconds(double seconds)
{
    return std::max(1L, std::lround(seconds * 1000));
}

std::string UrlEncoded(CURL* easy, const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string out;
    for (const auto& [key, value] : fields) {
        char* k = curl_easy_escape(easy, key.data(), int(key.size()));
        char* v = curl_easy_escape(easy, value.data(), int(value.size()));
        if (!out.empty())
            out += '&';
        out += fmt::format("{}={}", k ? k : "", v ? v : "");
        curl_free(k);
        curl_free(v);
    }
    return out;
}

/// Sets up the handle; false (with the reason) when the request cannot be sent as asked.
bool Prepare(CurlJob& job, std::string& why)
{
    const HttpRequest& r = job.request;
    // Form fields make the request a POST whatever method it names; without them only GET and POST
    // pass.
    const bool post = r.method == "POST" || !r.form.empty();
    if (!post && r.method != "GET") {
        why = fmt::format("unsupported method {}", r.method);
        return false;
    }
    CURL* easy = job.easy;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Only the web's own schemes: a configured address must not reach local files or other services.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(r.totalTimeout));
    // Refuses an answer whose announced length is too large before its body arrives; Collect
    // counts the bytes of one that announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
    if (post) {
        job.form = UrlEncoded(easy, r.form);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job.form.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.form.c_str());
    }
    return true;
}

// A status outside 200 to 299 is an error too, yet its body is still handed over; only an
// oversized answer loses its body.
HttpResponse Finish(CurlJob& job, CURLcode code)
{
    HttpResponse out;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &out.status);
    if (job.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        out.error = fmt::format("the answer is larger than {} bytes", job.request.maxBytes);
        return out;
    }
    if (code == CURLE_OPERATION_TIMEDOUT)
        out.error = fmt::format("time-out: {}", job.error);
    else if (code == CURLE_COULDNT_CONNECT)
        out.error = fmt::format("refused: {}", job.error);
    else if (code != CURLE_OK)
        out.error = job.error[0] ? job.error : curl_easy_strerror(code);
    else if (out.status < kStatusOkFirst || out.status > kStatusOkLast)
        out.error = fmt::format("status {}", out.status);
    out.ok = out.error.empty();
    out.body = std::move(job.body);
    return out;
}

}  // namespace

CurlHttp::CurlHttp()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    worker = std::thread([this] { Run(); });
}

CurlHttp::~CurlHttp()
{
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    curl_multi_wakeup(multi);
    worker.join();
    // These requests were never taken by the worker. After the join no other thread touches the
    // queue, so no lock is needed.
    for (CurlJob* job : incoming)
        delete job;
    curl_multi_cleanup(multi);
}

void CurlHttp::Send(HttpRequest request, std::function<void(HttpResponse)> done)
{
    auto job = std::make_unique<CurlJob>();
    job->request = std::move(request);
    job->done = std::move(done);
    ++pending;
    {
        std::lock_guard guard(lock);
        incoming.push_back(job.release());
    }
    curl_multi_wakeup(multi);
}

void CurlHttp::Poll()
{
    // Most frames have no answer to hand over: they make no queue (an empty one takes memory).
    std::unique_lock guard(lock);
    if (answers.empty())
        return;
    std::deque<Answer> ready;
    ready.swap(answers);
    // Callbacks run without the lock, because one that calls Send would otherwise wait on it
    // forever.
    guard.unlock();
    for (Answer& a : ready) {
        // Counted off first, so a callback that asks Pending no longer finds its own request in
        // the number.
        --pending;
        if (a.done)
            a.done(std::move(a.response));
    }
}

void CurlHttp::Run()
{
    std::vector<std::unique_ptr<CurlJob>> running;
    const auto answer = [this](CurlJob& job, HttpResponse response) {
        std::lock_guard guard(lock);
        answers.push_back({ std::move(response), std::move(job.done) });
    };
    while (true) {
        std::deque<CurlJob*> taken;
        {
            std::lock_guard guard(lock);
            if (stopping)
                break;
            taken.swap(incoming);
        }
        for (CurlJob* raw : taken) {
            std::unique_ptr<CurlJob> job(raw);
            job->easy = curl_easy_init();
            std::string why;
            if (!Prepare(*job, why)) {
                HttpResponse failed;
                failed.error = why;
                answer(*job, std::move(failed));
                continue;
            }
            curl_multi_add_handle(multi, job->easy);
            running.push_back(std::move(job));
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CurlJob* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            // Read before the handle is removed, which invalidates the message.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, job->easy);
            answer(*job, Finish(*job, code));
            // Destroys the job, and with it the handle, so nothing may use `job` after this.
            std::erase_if(running, [job](const auto& j) { return j.get() == job; });
        }
        curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Handles must leave the set before `running` cleans them up and the destructor frees the set.
    for (auto& job : running)
        curl_multi_remove_handle(multi, job->easy);
}

}  // namespace tov::desktop
