/*
 * Answers HTTP requests on loopback from a thread of its own. The constructor binds the port
 * before it starts the thread, so url() works as soon as the object exists. run() accepts
 * connections and serve() reads one request, records it and sends the route's answer. The server
 * thread and the callers share routes_ and requests_ under mutex_, and stop_ ends the thread.
 */
#include "platform/testing/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace platform {

namespace {

// Applies to each wait for more bytes, not to a whole request.
constexpr int kReadTimeoutMs = 2000;

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Value of a header in a raw header block, matched case-insensitively; empty when absent.
std::string header_value(const std::string& head, const std::string& name) {
    // Lowering keeps the length, so positions found in l also fit head, from which the value is
    // cut with its case intact.
    std::string l = lower(head);
    // The leading line break ties the name to the start of a line: "Length" does not match inside
    // "Content-Length".
    std::string key = "\r\n" + lower(name) + ":";
    size_t at = l.find(key);
    if (at == std::string::npos) return {};
    size_t begin = head.find_first_not_of(' ', at + key.size());
    size_t end = head.find("\r\n", begin);
    return head.substr(begin, end - begin);
}

// Reads until `done` says the data is complete; false on timeout, close or error.
template <typename Done>
bool read_until(int fd, std::string& data, Done done) {
    char buf[4096];
    // done() is asked before reading, so a body that arrived together with the headers needs no
    // further wait.
    while (!done()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kReadTimeoutMs) <= 0) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<size_t>(n));
    }
    return true;
}

void send_all(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // May send only a part, hence the loop. MSG_NOSIGNAL turns a closed connection into an
        // error instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away (cancel, timeout, size limit)
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

TestHttpServer::TestHttpServer(std::map<std::string, Route> routes, int lifetime_ms)
    : routes_(std::move(routes)) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_fd_ < 0) throw std::runtime_error("test server: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_fd_, 16) != 0 ||
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listen_fd_);
        // The socket is closed by hand first, as the destructor does not run when a constructor
        // throws.
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this, lifetime_ms] { run(lifetime_ms); });
}

TestHttpServer::~TestHttpServer() {
    stop_ = true;
    // Joined before the socket is closed, because run() uses it until it returns.
    thread_.join();
    ::close(listen_fd_);
}

void TestHttpServer::set(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int TestHttpServer::count(const std::string& path) const {
    int n = 0;
    // Works on the copy from requests(), which takes the lock itself; holding mutex_ here as well
    // would lock it twice.
    for (const Request& r : requests())
        if (r.path == path) ++n;
    return n;
}

void TestHttpServer::run(int lifetime_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetime_ms);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        pollfd p{listen_fd_, POLLIN, 0};
        // The short wait lets the loop look at stop_ and the deadline about every 20 ms while
        // idle.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listen_fd_, nullptr, nullptr);
        if (fd < 0) continue;
        serve(fd);
        ::close(fd);
    }
}

// True only when the full time has passed. Peeking leaves any received byte unread.
bool TestHttpServer::wait_unless_dropped(int fd, int ms) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (stop_) return false;
        pollfd p{fd, POLLIN, 0};
        char c;
        // Readable with nothing to read: the client hung up (cancelled or timed out).
        if (::poll(&p, 1, 5) > 0 && ::recv(fd, &c, 1, MSG_PEEK) <= 0) return false;
    }
    return true;
}

// A broken or incomplete request gets no answer: returning early makes run() close the connection.
void TestHttpServer::serve(int fd) {
    std::string data;
    if (!read_until(fd, data, [&] { return data.find("\r\n\r\n") != std::string::npos; })) return;
    size_t head_end = data.find("\r\n\r\n");
    // Keeps the last header's line break, which header_value needs to find the end of the value.
    std::string head = data.substr(0, head_end + 2);
    size_t length = 0;
    try {
        std::string value = header_value(head, "Content-Length");
        length = value.empty() ? 0 : std::stoul(value);
    } catch (const std::exception&) {
        return;
    }
    size_t body_at = head_end + 4;
    if (!read_until(fd, data, [&] { return data.size() >= body_at + length; })) return;

    Request req;
    size_t sp1 = head.find(' ');
    size_t sp2 = head.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return;
    req.method = head.substr(0, sp1);
    req.target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    // "/a?x=1" gives "/a"; without a query the whole target is kept.
    req.path = req.target.substr(0, req.target.find('?'));
    req.content_type = header_value(head, "Content-Type");
    req.body = data.substr(body_at, length);
    Route route;
    route.status = 404;
    route.body = "not found";
    {
        std::lock_guard lock(mutex_);
        // Recorded before the answer goes out, so a caller that has the answer also finds the
        // request in requests().
        requests_.push_back(req);
        auto it = routes_.find(req.path);
        // Copied so that the delay and the sending run without the lock.
        if (it != routes_.end()) route = it->second;
    }
    if (route.delay_ms > 0 && !wait_unless_dropped(fd, route.delay_ms)) return;
    const std::string& body = route.echo ? req.body : route.body;
    std::string out = "HTTP/1.1 " + std::to_string(route.status) + " Test\r\n";
    out += "Content-Type: " + route.content_type + "\r\n";
    for (const auto& [name, value] : route.headers)
        out += name + ": " + value + "\r\n";
    if (route.send_length) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n" + body;
    send_all(fd, out);
    ::shutdown(fd, SHUT_WR);
}

}  // namespace platform
