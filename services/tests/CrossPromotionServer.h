#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_testing {

// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port, one connection at a time) serving fixed answers by
// path, for the cross-promotion tests. It stops on destruction, or by itself after its lifetime.
class CrossPromotionServer {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/xml";
        int delayMs = 0;
    };
    struct Request {
        std::string method;
        std::string path;
    };

    explicit CrossPromotionServer(std::map<std::string, Answer> answers, int lifetimeMs = 20000);
    ~CrossPromotionServer();
    CrossPromotionServer(const CrossPromotionServer&) = delete;
    CrossPromotionServer& operator=(const CrossPromotionServer&) = delete;

    // Sets or replaces the answer of a path (an answer may need the server's own address).
    void set(const std::string& path, Answer answer);
    std::string url(const std::string& path) const;
    std::vector<Request> requests() const;
    int count(const std::string& path) const;

  private:
    void run(int lifetimeMs);
    void serve(int fd);

    std::map<std::string, Answer> answers_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace services_testing
