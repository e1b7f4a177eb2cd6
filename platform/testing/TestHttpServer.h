#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, one connection at a time, for the tests of web
// fetches and of what the game fetches, and for playthroughs that serve their own files.
// It stops on destruction, or by itself once its lifetime is over, so a broken test cannot hang on it.
class TestHttpServer {
  public:
    struct Route {
        int status = 200;
        std::string body;
        std::string content_type = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers;
        int delay_ms = 0;         // before answering; cut short when the client hangs up or the server stops
        bool echo = false;        // answer with the request body
        bool send_length = true;  // false: no Content-Length, the body ends when the connection closes
    };
    struct Request {
        std::string method;
        std::string path;  // without the query
        std::string target;
        std::string content_type;
        std::string body;
    };

    // Paths are matched without their query; anything else answers 404.
    explicit TestHttpServer(std::map<std::string, Route> routes, int lifetime_ms = 15000);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Sets or replaces the answer of a path (an answer may need the server's own address).
    void set(const std::string& path, Route route);
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    std::vector<Request> requests() const;
    // How many requests asked for that path.
    int count(const std::string& path) const;

  private:
    void run(int lifetime_ms);
    void serve(int fd);
    bool wait_unless_dropped(int fd, int ms) const;

    std::map<std::string, Route> routes_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace platform
