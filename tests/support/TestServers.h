#pragma once
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <string>
#include <thread>

namespace tov {

/// A socket on 127.0.0.1 that takes connections into its queue and never reads or answers them:
/// a server that never answers.
class SilentServer {
public:
    SilentServer()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 8);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Url(const std::string& path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int port = 0;

private:
    int fd = -1;
};

/// A web server on 127.0.0.1, on a port of its own, answering on its own thread while it lives.
/// Set its handlers on `server` before `Start`.
class LocalServer {
public:
    ~LocalServer() { Stop(); }

    void Start()
    {
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop()
    {
        if (!listener.joinable())
            return;
        server.stop();
        listener.join();
    }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;

private:
    std::thread listener;
};

}  // namespace tov
