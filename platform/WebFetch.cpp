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
    if (curl_url_set(u, CURLUPART_URL, raw.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        error = "malformed URL";
    } else if (std::strcmp(scheme, "https") != 0 && std::strcmp(scheme, "http") != 0) {
        error = std::string("scheme '") + scheme + "' not allowed";
    } else if (https_only && std::strcmp(scheme, "http") == 0) {
        error = "plain http not allowed (https only)";
    } else {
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

WebFetch::~WebFetch() {
    cancel_all();
    curl_multi_cleanup(multi_of(multi_));
}

int WebFetch::get(const std::string& url, Callback cb, Options o) {
    return start(false, url, {}, std::move(cb), o);
}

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

int WebFetch::start(bool post, const std::string& url, std::string form, Callback cb, const Options& o) {
    int id = next_id_++;
    auto owned = std::make_unique<Request>();
    Request& r = *owned;
    r.id = id;
    r.post = post;
    r.form = std::move(form);
    r.cb = std::move(cb);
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
    const char* protocols = o.https_only ? "https" : "http,https";
    CURL* e = r.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r.download);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errbuf);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.timeout_ms > 0 ? o.timeout_ms : Options{}.timeout_ms);
    // Rejects early when the length is announced; on_data catches the rest, after decompression.
    if (r.download.max_bytes > 0) {
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.download.max_bytes));
    }
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (post) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.form.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.form.c_str());
    }
    if (curl_multi_add_handle(multi_of(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        r.easy = nullptr;
        fail(r, "could not start the transfer");
    }
    return id;
}

void WebFetch::fail(Request& r, std::string error) {
    r.response.ok = false;
    r.response.error = std::move(error);
    engine::log_warning(std::string("web fetch ") + (r.post ? "POST " : "GET ") +
                        (r.host.empty() ? std::string() : r.host + ": ") + r.response.error);
    done_.push_back(r.id);
}

void WebFetch::finish(Request& r, int curl_code) {
    auto code = static_cast<CURLcode>(curl_code);
    WebResponse& resp = r.response;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &resp.status);
    char* type = nullptr;
    if (curl_easy_getinfo(r.easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) resp.content_type = type;
    curl_multi_remove_handle(multi_of(multi_), r.easy);
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;

    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && r.download.too_big)) {
        fail(r, "response larger than " + std::to_string(r.download.max_bytes) + " bytes");
    } else if (code != CURLE_OK) {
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
        if (r) finish(*r, m->data.result);
    }
    // Only what finished before this point: requests started by a callback are delivered on a later poll.
    // A callback may cancel entries still queued, and may even poll again, so each one is looked up afresh.
    for (size_t n = done_.size(); n > 0 && !done_.empty(); --n) {
        int id = done_.front();
        done_.pop_front();
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;
        std::unique_ptr<Request> r = std::move(it->second);
        requests_.erase(it);
        if (r->cb) r->cb(r->response);
    }
}

size_t WebFetch::pending() const {
    return requests_.size();
}

void WebFetch::wait_all(long timeout_ms) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0L, timeout_ms));
    for (;;) {
        poll();
        if (pending() == 0) return;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return;
        if (done_.empty()) {
            curl_multi_poll(multi_of(multi_), nullptr, 0, static_cast<int>(std::min<long long>(left, 50)),
                            nullptr);
        }
    }
}

std::optional<DecodedImage> decode_image(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // Only the formats we expect: no reason to expose every decoder SDL_image carries to downloaded bytes.
    const char* type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(rw);
        engine::log_warning("image decode: not a PNG or JPEG");
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        engine::log_warning(std::string("image decode: ") + IMG_GetError());
        return std::nullopt;
    }
    DecodedImage out;
    out.width = rgba->w;
    out.height = rgba->h;
    size_t row = static_cast<size_t>(rgba->w) * 4;
    out.rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.rgba.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y,
                    row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace platform
