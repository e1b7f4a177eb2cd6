/*
 * Serves fixed HTTP answers over a real loopback socket from a background thread. The constructor
 * binds and listens before it starts the thread, so url() works once construction ends and early
 * connections wait in the backlog. The thread takes one connection at a time: it reads the
 * request, records it, looks up the answer by path, replies and closes. The answer map and the
 * request log are shared with the test's thread under one mutex.
 */
#include "services/tests/CrossPromotionServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace services_testing {

namespace {

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// send() may take only part of the data, so the loop goes on from what was accepted. MSG_NOSIGNAL
// turns a client that hung up into an error return; without it SIGPIPE could end the whole test
// process.
void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

CrossPromotionServer::CrossPromotionServer(std::map<std::string, Answer> answers, int lifetimeMs)
    : answers_(std::move(answers)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_ < 0) throw std::runtime_error("socket");
    // The port stays zero, so bind() picks a free one, and getsockname() below writes the chosen
    // port back into addr.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 8) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listen_);
        throw std::runtime_error("bind");
    }
    port_ = ntohs(addr.sin_port);
    // Started last: the thread uses listen_, and a throw above must not leave a running thread
    // behind.
    thread_ = std::thread([this, lifetimeMs] { run(lifetimeMs); });
}

CrossPromotionServer::~CrossPromotionServer() {
    // The thread is joined before the socket closes, so it never polls a closed descriptor. The
    // join also waits for a request in progress, its delay included.
    stop_ = true;
    thread_.join();
    ::close(listen_);
}

void CrossPromotionServer::set(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = std::move(answer);
}

std::string CrossPromotionServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<CrossPromotionServer::Request> CrossPromotionServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int CrossPromotionServer::count(const std::string& path) const {
    int n = 0;
    // requests() locks and returns a copy. Holding mutex_ here as well would deadlock, since it is
    // not recursive.
    for (const Request& r : requests())
        if (r.path == path) ++n;
    return n;
}

void CrossPromotionServer::run(int lifetimeMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs);
    while (!stop_ && std::chrono::steady_clock::now() < end) {
        pollfd p{listen_, POLLIN, 0};
        // The short timeout bounds how late an idle loop notices stop_ or the end of its lifetime.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0) continue;
        serve(fd);
        ::close(fd);
    }
}

void CrossPromotionServer::serve(int fd) {
    std::string data;
    char buf[4096];
    size_t headEnd = std::string::npos;
    size_t length = 0;
    for (;;) {
        // The 4 is the blank line after the head: with headEnd 100 and a length of 20, reading
        // stops at 124 bytes.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        data.append(buf, static_cast<size_t>(n));
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            size_t at = data.find("Content-Length:");
            if (at != std::string::npos && at < headEnd)
                length = std::strtoul(data.c_str() + at + 15, nullptr, 10);
        }
    }
    size_t space = data.find(' ');
    // For "POST /feed?x=1 HTTP/1.1", space is 4 and end is 10, so the path is "/feed" without its
    // query.
    size_t end = data.find_first_of(" ?", space + 1);
    Request request{data.substr(0, space), data.substr(space + 1, end - space - 1)};
    Answer answer{404, "not found", "text/plain", 0};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        auto it = answers_.find(request.path);
        if (it != answers_.end()) answer = it->second;
    }
    // Sleeps outside the lock, so a test can still call set() or requests(); the request is
    // already counted by then.
    if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
    sendAll(fd, "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) +
                    "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: " +
                    std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
}

}  // namespace services_testing
