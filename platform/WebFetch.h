#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct WebResponse {
    bool ok = false;  // transport succeeded and status 200..299
    long status = 0;  // 0 when no answer came
    std::string error;
    std::string body;
    std::string content_type;
};

struct WebFetchOptions {
    long timeout_ms = 10000;
    long max_bytes = 8 * 1024 * 1024;
    bool https_only = false;
};

// HTTP(S) client on libcurl's multi interface. Owned and driven by the main thread: transfers advance in
// poll(), which is also the only place callbacks run.
class WebFetch {
  public:
    using Callback = std::function<void(const WebResponse&)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Declared outside the class so that `= {}` works as a default argument.
    using Options = WebFetchOptions;

    WebFetch();
    ~WebFetch();
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    // Both return the request id; a refused URL still gets an id and a failed response on a later poll().
    int get(const std::string& url, Callback cb, Options o = {});
    int post_form(const std::string& url, const Fields& fields, Callback cb, Options o = {});
    // Drops the request: its callback is never called. Unknown ids are ignored.
    void cancel(int id);
    void cancel_all();

    // Advances transfers without blocking and delivers the finished ones.
    void poll();
    // Requests whose callback has not run yet.
    size_t pending() const;
    // For tests and scripted runs: polls until nothing is pending or the time is up.
    void wait_all(long timeout_ms);

  private:
    struct Request;

    int start(bool post, const std::string& url, std::string form, Callback cb, const Options& o);
    void finish(Request& r, int curl_code);
    // Queues a failed response and logs it briefly.
    void fail(Request& r, std::string error);

    void* multi_;  // CURLM*; opaque so that users of this header need no curl headers
    int next_id_ = 1;
    std::map<int, std::unique_ptr<Request>> requests_;
    // Finished requests in the order they finished, waiting for poll() to call back.
    std::deque<int> done_;
};

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel
};

struct ImageSize {
    int width = 0, height = 0;
};

// The width and height a PNG or JPEG header declares, read without decoding; nullopt for anything else.
std::optional<ImageSize> image_size(const std::string& bytes);

// PNG or JPEG bytes to RGBA8; nullopt for anything else, a broken file, or a picture wider or taller than
// `max_side`, which is refused from its header before any pixel is decoded.
std::optional<DecodedImage> decode_image(const std::string& bytes, int max_side = 4096);

// What decoding gave: the picture, or why there is none.
struct DecodeResult {
    std::optional<DecodedImage> image;
    std::string problem;
};

// The same on a worker thread, as a picture can take longer than a frame to decode: poll the future with
// wait_for(0) from the main thread. It logs nothing (the log belongs to the main thread): report `problem`.
std::future<DecodeResult> decode_image_async(std::string bytes, int max_side);

}  // namespace platform
