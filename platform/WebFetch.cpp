/*
 * Runs HTTP transfers on one curl multi handle, and reads the size or pixels of PNG and JPEG
 * bytes. A request is stored in requests_ under its id and its transfer advances in poll().
 * Success and failure alike put the id in done_, and poll() later takes it from there to call
 * back, so get() and post_form() never run a callback themselves. Decoding is separate from
 * fetching: it checks the declared size first and can run on a worker thread.
 */
#include "platform/WebFetch.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>

#include "engine/Log.h"

namespace platform {

namespace {

// too_big tells our own abort in on_data from other write errors, as curl reports both with the
// same code.
struct Download {
    std::string body;
    size_t max_bytes = 0;
    bool too_big = false;
};

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* multi_of(void* p) {
    return static_cast<CURLM*>(p);
}

// The limit is checked before appending, so body never exceeds max_bytes: with a limit of 10 and 8
// bytes held, a chunk of 3 is refused whole and body stays at 8.
size_t on_data(char* data, size_t size, size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    size_t len = size * count;
    if (d->body.size() + len > d->max_bytes) {
        d->too_big = true;
        return 0;  // aborts the transfer
    }
    d->body.append(data, len);
    return len;
}

// Parses with curl's own URL parser so that what we check is exactly what curl will fetch.
// Returns an error text, or empty with url and host filled in.
std::string check_url(const std::string& raw, bool https_only, std::string& url, std::string& host) {
    CURLU* u = curl_url();
    if (!u) return "out of memory";
    std::string error;
    char* scheme = nullptr;
    // The flag lets curl parse schemes it does not support, so ftp-like addresses get the clearer
    // "not allowed" text below. An address without a scheme counts as malformed, as no default is
    // asked for.
    if (curl_url_set(u, CURLUPART_URL, raw.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        error = "malformed URL";
    } else if (std::strcmp(scheme, "https") != 0 && std::strcmp(scheme, "http") != 0) {
        error = std::string("scheme '") + scheme + "' not allowed";
    } else if (https_only && std::strcmp(scheme, "http") == 0) {
        error = "plain http not allowed (https only)";
    } else {
        // Both start as null because a failed first call skips the second, and curl_free accepts
        // null.
        char* full = nullptr;
        char* name = nullptr;
        if (curl_url_get(u, CURLUPART_URL, &full, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &name, 0) == CURLUE_OK) {
            url = full;
            host = name;
        } else {
            error = "malformed URL";
        }
        curl_free(full);
        curl_free(name);
    }
    curl_free(scheme);
    curl_url_cleanup(u);
    return error;
}

}  // namespace

// While a transfer runs, curl holds pointers to this object, its download, form and errbuf. It
// must not move or die before the easy handle is cleaned up, which is why the map holds it by
// unique_ptr.
struct WebFetch::Request {
    int id = 0;
    bool post = false;
    std::string url;
    std::string host;  // the only part of the address that goes to the log
    std::string form;
    Download download;
    CURL* easy = nullptr;
    Callback cb;
    WebResponse response;
    char errbuf[CURL_ERROR_SIZE] = {};
};

WebFetch::WebFetch() {
    init_curl_once();
    multi_ = curl_multi_init();
}

// The easy handles have to leave the multi handle before it is cleaned up. Requests dropped here
// get no callback.
WebFetch::~WebFetch() {
    cancel_all();
    curl_multi_cleanup(multi_of(multi_));
}

int WebFetch::get(const std::string& url, Callback cb, Options o) {
    return start(false, url, {}, std::move(cb), o);
}

// Keys and values are escaped one by one, so a separator inside them cannot split a field: {"a b",
// "1"} and {"c", "&"} become a%20b=1&c=%26.
int WebFetch::post_form(const std::string& url, const Fields& fields, Callback cb, Options o) {
    std::string form;
    for (const auto& [key, value] : fields) {
        char* k = curl_easy_escape(nullptr, key.c_str(), static_cast<int>(key.size()));
        char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
        if (k && v) {
            if (!form.empty()) form += '&';
            form.append(k).append("=").append(v);
        }
        curl_free(k);
        curl_free(v);
    }
    return start(true, url, std::move(form), std::move(cb), o);
}

// The request is registered before anything can fail, because fail() only queues the id and poll()
// needs the map entry to deliver the error.
int WebFetch::start(bool post, const std::string& url, std::string form, Callback cb, const Options& o) {
    int id = next_id_++;
    auto owned = std::make_unique<Request>();
    // Stays valid after owned moves into the map, since only the pointer moves.
    Request& r = *owned;
    r.id = id;
    r.post = post;
    r.form = std::move(form);
    r.cb = std::move(cb);
    // A negative limit becomes 0, which lets only an empty body through.
    r.download.max_bytes = static_cast<size_t>(std::max(0L, o.max_bytes));
    requests_.emplace(id, std::move(owned));

    if (auto error = check_url(url, o.https_only, r.url, r.host); !error.empty()) {
        fail(r, "refused: " + error);
        return id;
    }
    r.easy = curl_easy_init();
    if (!r.easy) {
        fail(r, "could not create a transfer");
        return id;
    }
    // Used for the first address and for redirects alike: check_url sees only the first, so
    // without the redirect limit an https-only request could be sent on to plain http.
    const char* protocols = o.https_only ? "https" : "http,https";
    CURL* e = r.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Lets poll() get from a finished easy handle back to its Request.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r.download);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errbuf);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // curl takes 0 as no timeout at all, so zero and negative values fall back to the default.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.timeout_ms > 0 ? o.timeout_ms : Options{}.timeout_ms);
    // Rejects early when the length is announced; on_data catches the rest, after decompression.
    if (r.download.max_bytes > 0) {
        // Not set for a limit of 0, which curl would read as unlimited; on_data still enforces it.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.download.max_bytes));
    }
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (post) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.form.size()));
        // curl does not copy these bytes, so the form has to live in the Request until the
        // transfer ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.form.c_str());
    }
    if (curl_multi_add_handle(multi_of(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        // Cleared so that a later cancel() does not clean up the same handle again.
        r.easy = nullptr;
        fail(r, "could not start the transfer");
    }
    return id;
}

// Leaves status and body as they are, so an HTTP error keeps what the server sent.
void WebFetch::fail(Request& r, std::string error) {
    r.response.ok = false;
    r.response.error = std::move(error);
    engine::log_warning(std::string("web fetch ") + (r.post ? "POST " : "GET ") +
                        (r.host.empty() ? std::string() : r.host + ": ") + r.response.error);
    done_.push_back(r.id);
}

// Everything wanted from the easy handle is read before its cleanup; the content type is copied
// because its text belongs to the handle.
void WebFetch::finish(Request& r, int curl_code) {
    auto code = static_cast<CURLcode>(curl_code);
    WebResponse& resp = r.response;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &resp.status);
    char* type = nullptr;
    if (curl_easy_getinfo(r.easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) resp.content_type = type;
    curl_multi_remove_handle(multi_of(multi_), r.easy);
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;

    // An announced length over the limit gives the first code, an abort in on_data the second.
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && r.download.too_big)) {
        fail(r, "response larger than " + std::to_string(r.download.max_bytes) + " bytes");
    } else if (code != CURLE_OK) {
        // errbuf stays empty when curl has no details, and then the general text for the code is
        // used.
        fail(r, r.errbuf[0] ? r.errbuf : curl_easy_strerror(code));
    } else if (resp.status < 200 || resp.status > 299) {
        resp.body = std::move(r.download.body);  // error pages are kept, transfer failures are not
        fail(r, "HTTP " + std::to_string(resp.status));
    } else {
        resp.ok = true;
        resp.body = std::move(r.download.body);
        done_.push_back(r.id);
    }
}

// A finished request may leave its id behind in done_; poll() skips ids that are no longer in the
// map.
void WebFetch::cancel(int id) {
    auto it = requests_.find(id);
    if (it == requests_.end()) return;
    if (CURL* e = it->second->easy) {
        curl_multi_remove_handle(multi_of(multi_), e);
        curl_easy_cleanup(e);
    }
    requests_.erase(it);
}

void WebFetch::cancel_all() {
    while (!requests_.empty())
        cancel(requests_.begin()->first);
    done_.clear();
}

void WebFetch::poll() {
    int running = 0;
    curl_multi_perform(multi_of(multi_), &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_of(multi_), &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Request* r = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &r);
        // The result is passed by value because finish() removes the handle, after which the
        // message m may no longer be read.
        if (r) finish(*r, m->data.result);
    }
    // Only what finished before this point: requests started by a callback are delivered on a later poll.
    // A callback may cancel entries still queued, and may even poll again, so each one is looked up afresh.
    for (size_t n = done_.size(); n > 0 && !done_.empty(); --n) {
        int id = done_.front();
        done_.pop_front();
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;
        // Taken out of the map before the callback, so a callback that cancels its own id or
        // everything cannot destroy the response it is reading. pending() no longer counts this
        // request by then.
        std::unique_ptr<Request> r = std::move(it->second);
        requests_.erase(it);
        if (r->cb) r->cb(r->response);
    }
}

size_t WebFetch::pending() const {
    return requests_.size();
}

// Polls at least once, even with a timeout of zero or less.
void WebFetch::wait_all(long timeout_ms) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0L, timeout_ms));
    for (;;) {
        poll();
        if (pending() == 0) return;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return;
        // A callback may have just started a request that was refused at once. It is already in
        // done_, so sleeping would only delay it. Otherwise the sleep ends on network activity or
        // after 50 ms at most: with 120 ms left it is 50, with 20 left it is 20.
        if (done_.empty()) {
            curl_multi_poll(multi_of(multi_), nullptr, 0, static_cast<int>(std::min<long long>(left, 50)),
                            nullptr);
        }
    }
}

namespace {

// Goes through unsigned char so that a byte such as 0xFF reads as 255, not as -1 where char is
// signed.
unsigned byte_at(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]);
}
// The bytes 00 00 01 40 give 320. The caller must have checked that at + n lies within b.
uint32_t big_endian(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | byte_at(b, at + static_cast<size_t>(i));
    return v;
}

std::optional<ImageSize> png_size(const std::string& b) {
    // Signature, then the IHDR chunk: length, type, width, height.
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes are the 8 of the signature and four fields of 4, which puts the type at 12, the
    // width at 16 and the height at 20.
    if (b.size() < 24 || b.compare(0, 8, signature, 8) != 0 || b.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    uint32_t w = big_endian(b, 16, 4), h = big_endian(b, 20, 4);
    // The sizes end up in int, so larger values are refused before the casts.
    if (w == 0 || h == 0 || w > INT_MAX || h > INT_MAX) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> jpeg_size(const std::string& b) {
    if (b.size() < 4 || byte_at(b, 0) != 0xFF || byte_at(b, 1) != 0xD8) return std::nullopt;
    size_t at = 2;
    // Segments up to the first frame header, which is the one the decoder sizes the picture by.
    while (at + 4 <= b.size()) {
        if (byte_at(b, at) != 0xFF) return std::nullopt;
        unsigned marker = byte_at(b, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or scan data before any frame
        size_t length = big_endian(b, at + 2, 2);
        // The length counts its own two bytes, so a smaller one is broken.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the same range but do not start a frame.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker come length (2), precision (1), height (2) and width (2): 7 bytes
            // of segment, ending at at + 9.
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            uint32_t h = big_endian(b, at + 5, 2), w = big_endian(b, at + 7, 2);
            // A height of 0 is given later in the scan: no size to check up front.
            if (w == 0 || h == 0) return std::nullopt;
            return ImageSize{static_cast<int>(w), static_cast<int>(h)};
        }
        // The two marker bytes are not part of the length: a segment of length 16 moves at by 18.
        // A length past the end of the data just ends the loop.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> image_size(const std::string& bytes) {
    if (auto png = png_size(bytes)) return png;
    return jpeg_size(bytes);
}

// Reports through result.problem and does not log, because it also runs on the worker thread.
static DecodeResult decode_quietly(const std::string& bytes, int max_side) {
    DecodeResult result;
    auto refuse = [&](std::string why) {
        result.problem = std::move(why);
        return result;
    };
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return refuse("no bytes, or too many");
    // Only the formats we expect: no reason to expose every decoder SDL_image carries to downloaded bytes.
    // The header is checked first: a few bytes can declare a picture of gigabytes.
    const char* type = png_size(bytes) ? "PNG" : jpeg_size(bytes) ? "JPG" : nullptr;
    if (!type) return refuse("not a PNG or JPEG with a readable size");
    // Cannot be empty here: type is set only when one of the same two parsers found a size.
    ImageSize size = *image_size(bytes);
    if (size.width > max_side || size.height > max_side) {
        return refuse(std::to_string(size.width) + "x" + std::to_string(size.height) + " is larger than " +
                      std::to_string(max_side) + " a side; not decoded");
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return refuse("out of memory");
    // The 1 makes SDL_image close rw, also when loading fails.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) return refuse(IMG_GetError());
    // Checks the decoded size too, so max_side holds even where the decoder and the header parser
    // disagree.
    if (rgba->w > max_side || rgba->h > max_side) {
        SDL_FreeSurface(rgba);
        return refuse("the picture is larger than its header said; dropped");
    }
    DecodedImage out;
    out.width = rgba->w;
    out.height = rgba->h;
    size_t row = static_cast<size_t>(rgba->w) * 4;
    out.rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface row may be padded: pitch can exceed width * 4, while
        // out.rgba has no gaps.
        std::memcpy(out.rgba.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y,
                    row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    result.image = std::move(out);
    return result;
}

std::optional<DecodedImage> decode_image(const std::string& bytes, int max_side) {
    DecodeResult result = decode_quietly(bytes, max_side);
    if (!result.image) engine::log_warning("image decode: " + result.problem);
    return std::move(result.image);
}

std::future<DecodeResult> decode_image_async(std::string bytes, int max_side) {
    // The decoders' one-time set-up is not thread-safe: done here, on the main thread.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The worker owns its bytes, so the caller's string may go away. Destroying the returned
    // future waits for the decode to end.
    return std::async(std::launch::async,
                      [bytes = std::move(bytes), max_side] { return decode_quietly(bytes, max_side); });
}

}  // namespace platform
