/*
 * Fetches an XML feed that names other apps to promote, picks one at random, downloads its picture
 * and shows it on a panel. Awake starts the feed sequence; readFeed fills links, and
 * LoadRandomPromo starts one picture download at a time. ShowPanel works only once ISCROSSPROMO
 * and ISIMAGELOADED are both set, and closing the panel prepares the next promotion. Both
 * sequences wait for answers delivered by the poll in Update, so this component has to keep
 * updating for them to move on.
 */
#include "services/CrossPromotion.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <memory>

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/render/Texture2D.h"
#include "platform/Services.h"
#include "services/ServiceLog.h"

namespace services {

namespace {

constexpr size_t kMaxIdLength = 150;
constexpr size_t kMaxAddressLength = 2048;
constexpr long kMaxFeedBytes = 512 * 1024;
constexpr long kMaxPictureBytes = 2 * 1024 * 1024;
// Bounds the decoded size as well as the file: 2048 by 2048 pixels at 4 bytes each is already 16
// MiB.
constexpr int kMaxPictureSide = 2048;
// A feed names at most this many pictures in all; the rest are never fetched.
constexpr size_t kMaxPicturesPerFeed = 16;

// Shared by a web callback and the sequence that waits for it: the callback fills in response and
// raises done.
struct FetchAnswer {
    bool done = false;
    platform::WebResponse response;
};

std::string lower(std::string s) {
    // The character goes in as unsigned char because tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// "scheme://host[:port]" of an address, lower case; empty when it has none.
std::string origin(const std::string& address) {
    size_t scheme = address.find("://");
    if (scheme == std::string::npos) return {};
    // The search starts after the three characters of "://", whose slashes would otherwise end the
    // origin. With nothing after the host, end is npos and substr takes the whole text.
    size_t end = address.find_first_of("/?#", scheme + 3);
    return lower(address.substr(0, end));
}

bool isLoopback(const std::string& originText) {
    for (const char* host : {"http://127.0.0.1", "http://localhost"}) {
        std::string h = host;
        // Either the whole origin matches or a port follows. The colon keeps out a longer host
        // name that merely begins with the same letters.
        if (originText == h || originText.rfind(h + ":", 0) == 0) return true;
    }
    return false;
}

bool plainText(const std::string& s) {
    // Refuses spaces, control characters and DEL. Bytes above 0x7f pass, because the comparison is
    // made on unsigned values.
    return std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

bool CrossPromotion::isPackageName(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    size_t parts = 0;
    size_t start = 0;
    // Checks the parts between dots: each must begin with a letter and go on with letters, digits
    // or underscores. The bound includes id.size() so that a dot at the end yields an empty part
    // and fails. So "com.game1" passes with two parts, while "game", "com." and "com.1game" do
    // not.
    while (start <= id.size()) {
        size_t dot = id.find('.', start);
        std::string part = id.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
        for (unsigned char c : part)
            if (!std::isalnum(c) && c != '_') return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts >= 2;
}

void CrossPromotion::Awake() {
    // A duplicate stops here, before it creates a fetcher or asks for the feed.
    if (!engine::keep_first(_instance, *this, engine::Duplicate::RemoveComponent)) return;
    url = platform::Services::current().ids().cross_promotion_feed.value_or("");
    // Must exist before StartPromotion, whose sequence posts through it, and before Update polls
    // it.
    web_ = std::make_unique<platform::WebFetch>();
    StartPromotion();
}

void CrossPromotion::Update() {
    web_->poll();
}

void CrossPromotion::StartPromotion() {
    // The first call fetches the feed; later calls only choose another promotion from the links
    // already read, and do nothing if the feed promoted none.
    if (ISFIRSTTIME) {
        start_sequence(feedSequence());
        return;
    }
    if (ISCROSSPROMO) LoadRandomPromo();
}

engine::Sequence CrossPromotion::feedSequence() {
    // Lowered before the request, so a call to StartPromotion during the wait, or after a failed
    // fetch, does not ask for the feed again.
    ISFIRSTTIME = false;
    ISCROSSPROMO = false;
    if (url.empty()) co_return;
    // Owned by both the sequence and the callback, so a late answer still has somewhere to be
    // written if the sequence is gone by then.
    auto answer = std::make_shared<FetchAnswer>();
    platform::WebFetch::Options options;
    options.max_bytes = kMaxFeedBytes;
    web_->post_form(
        url, {},
        [answer](const platform::WebResponse& response) {
            answer->done = true;
            answer->response = response;
        },
        options);
    // A plain pointer: a predicate holding a shared_ptr crashes when the wait ends (GCC 12 coroutines).
    co_await engine::Until{[a = answer.get()] { return a->done; }};
    if (!answer->response.ok) co_return;
    if (!readFeed(answer->response.body))
        ServiceLog::log("Cross Promotion: the feed is malformed; no promotion.");
}

// False means only that the text could not be read as a feed. A well-formed feed that does not
// promote returns true and leaves ISCROSSPROMO false.
bool CrossPromotion::readFeed(const std::string& text) {
    std::optional<Feed> feed = parseFeed(text, platform::Services::current().ids().package_id, url);
    if (!feed) return false;
    if (feed->promote) {
        ISCROSSPROMO = true;
        links = std::move(feed->apps);
        LoadRandomPromo();
    }
    return true;
}

std::optional<CrossPromotion::Feed> CrossPromotion::parseFeed(const std::string& text,
                                                              const std::string& self,
                                                              const std::string& feedUrl) {
    pugi::xml_document doc;
    // No result stands for malformed text, while a Feed with promote false is a valid answer that
    // offers nothing.
    if (!doc.load_buffer(text.data(), text.size())) return std::nullopt;
    pugi::xml_node root = doc.document_element();
    if (!root) return std::nullopt;
    // The groups that let this app promote.
    std::vector<pugi::xml_node> matches;
    for (pugi::xml_node group : root.children()) {
        if (group.type() != pugi::node_element) continue;
        for (pugi::xpath_node bundles : group.select_nodes(("descendant::" + _Bundles).c_str())) {
            for (pugi::xml_node app : bundles.node().children()) {
                // The id must equal this app's exactly, while the value is compared in lower case,
                // so "True" counts as "true". Any value but true or false is logged, cut to 20
                // characters, and has no effect.
                if (app.type() != pugi::node_element || app.attribute(_ID.c_str()).value() != self) continue;
                std::string value = lower(app.attribute(_Value.c_str()).value());
                if (value == "true") {
                    matches.push_back(group);
                } else if (value != "false") {
                    ServiceLog::log("Cross Promotion: skipped an entry of this app with the value \"" +
                                    std::string(app.attribute(_Value.c_str()).value()).substr(0, 20) + "\".");
                }
            }
        }
    }
    // Each match replaces the list; only the last one is ever shown, so only its pictures are fetched.
    Feed feed;
    for (const pugi::xml_node& group : matches) {
        feed.promote = true;
        // A group without a list gives a null node, which has no children, so the result is simply
        // an empty vector.
        feed.apps = readLinks(group.select_node(("descendant::" + _Links).c_str()).node(), self, feedUrl);
    }
    return feed;
}

std::vector<CrossPromotion::PromotedApp> CrossPromotion::readLinks(const pugi::xml_node& list,
                                                                   const std::string& self,
                                                                   const std::string& feedUrl) {
    std::vector<PromotedApp> apps;
    int skipped = 0;
    for (pugi::xml_node data : list.children()) {
        if (data.type() != pugi::node_element) continue;
        std::string id = data.attribute(_ID.c_str()).value();
        // The app never promotes itself.
        if (id == self) continue;
        // Entries with another element name or a malformed id are counted for the log and dropped;
        // one bad entry does not spoil the rest of the feed.
        if (data.name() != _Data || !isPackageName(id)) {
            ++skipped;
            continue;
        }
        PromotedApp app{id, {}};
        for (pugi::xml_node image : data.children()) {
            bool httpsOnly = true;
            std::string address = image.attribute(_Value.c_str()).value();
            // Nodes that are not elements, such as comments, are passed over without being counted
            // as bad.
            if (image.type() == pugi::node_element && image.name() == _Image &&
                allowedPicture(address, feedUrl, httpsOnly))
                app.images.push_back(address);
            else if (image.type() == pugi::node_element)
                ++skipped;
        }
        // An app without a usable picture is left out, so every app in the result has at least
        // one, as LoadRandomPromo needs.
        if (app.images.empty())
            ++skipped;
        else
            apps.push_back(std::move(app));
    }
    if (skipped > 0) ServiceLog::log("Cross Promotion: skipped " + std::to_string(skipped) + " bad entries.");
    size_t pictures = 0;
    for (auto app = apps.begin(); app != apps.end(); ++app) {
        // Cuts the list where the total would pass the limit. With 10, 4 and 5 pictures, the third
        // app would bring 14 to 19, so it keeps 2 and all later apps go. If the limit is already
        // reached, the app would keep none and is erased too.
        if (pictures + app->images.size() > kMaxPicturesPerFeed) {
            app->images.resize(kMaxPicturesPerFeed - pictures);
            apps.erase(app->images.empty() ? app : app + 1, apps.end());
            ServiceLog::log("Cross Promotion: the feed names more than " +
                            std::to_string(kMaxPicturesPerFeed) + " pictures; only the first are used.");
            break;
        }
        pictures += app->images.size();
    }
    return apps;
}

// Accepts https addresses, and loopback ones only when the feed itself comes from the same origin,
// port included. httpsOnly tells the download which case applied; the early refusal leaves it
// untouched, so callers set it beforehand.
bool CrossPromotion::allowedPicture(const std::string& address, const std::string& feedUrl, bool& httpsOnly) {
    if (address.size() > kMaxAddressLength || !plainText(address)) return false;
    std::string from = origin(address);
    if (from.rfind("https://", 0) == 0 && from.size() > 8) {
        httpsOnly = true;
        return true;
    }
    httpsOnly = false;
    return isLoopback(from) && from == origin(feedUrl);
}

void CrossPromotion::LoadRandomPromo() {
    // Lowered even when a download is running, so ShowPanel refuses until that picture is ready
    // and raises the flag again.
    ISIMAGELOADED = false;
    // One picture at a time: the one on its way is the next promotion.
    if (links.empty() || downloading_) return;
    const PromotedApp& app = links[engine::Random::range(0, static_cast<int>(links.size()))];
    // Relies on every app in links having at least one picture; readLinks and dropPicture both
    // keep to that.
    const std::string& image = app.images[engine::Random::range(0, static_cast<int>(app.images.size()))];
    promoLink = platform::Services::current().ids().store_app_details + app.id;
    start_sequence(pictureDownload(image));
}

void CrossPromotion::dropPicture(const std::string& address) {
    // The address is removed from every app, since several may name the same picture. Apps left
    // without pictures go as well, and an empty links ends the promotions.
    for (PromotedApp& app : links)
        std::erase(app.images, address);
    std::erase_if(links, [](const PromotedApp& app) { return app.images.empty(); });
}

// The address is taken by value, so the sequence has its own copy across the waits. A reference
// into links would dangle once dropPicture erases that entry.
engine::Sequence CrossPromotion::pictureDownload(std::string address) {
    downloading_ = true;
    bool httpsOnly = true;
    // Called only for httpsOnly; readLinks has already accepted the address, so the result is not
    // needed.
    allowedPicture(address, url, httpsOnly);
    platform::WebFetch::Options options;
    options.https_only = httpsOnly;
    options.max_bytes = kMaxPictureBytes;
    auto answer = std::make_shared<FetchAnswer>();
    web_->get(
        address,
        [answer](const platform::WebResponse& response) {
            answer->done = true;
            answer->response = response;
        },
        options);
    co_await engine::Until{[a = answer.get()] { return a->done; }};
    std::optional<platform::DecodedImage> picture;
    if (answer->response.ok) {
        // Decoded beside the game, which keeps its frames; oversized pictures are refused from their header.
        decoding_ = platform::decode_image_async(std::move(answer->response.body), kMaxPictureSide);
        // Asks with a zero timeout at each check, so the game never blocks on the decoder; get()
        // below then returns at once.
        co_await engine::Until{
            [f = &decoding_] { return f->wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
        platform::DecodeResult decoded = decoding_.get();
        if (!decoded.image) engine::log_warning("image decode: " + decoded.problem);
        picture = std::move(decoded.image);
    }
    // Lowered before the retry below, because LoadRandomPromo gives up while a download is marked
    // as running.
    downloading_ = false;
    if (!picture) {
        // A bad picture is skipped for the rest of the run; another pick takes its turn.
        ServiceLog::log("Cross Promotion: a picture could not be used and is skipped.");
        // Removing the address first is what makes the retries end: each failure shortens the list
        // until a picture works or none is left.
        dropPicture(address);
        LoadRandomPromo();
        co_return;
    }
    auto texture = engine::Texture2D::create(picture->width, picture->height);
    size_t row = static_cast<size_t>(picture->width) * 4;
    // Reverses the order of the rows for the texture. With a height of 3, row 0 is copied to row
    // 2, row 1 stays and row 2 goes to row 0; a row is width times 4 bytes.
    std::vector<uint8_t> bottomUp(picture->rgba.size());
    for (int y = 0; y < picture->height; ++y)
        std::copy_n(picture->rgba.begin() + static_cast<std::ptrdiff_t>(row * y), row,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (picture->height - 1 - y)));
    texture->set_rgba(picture->width, picture->height, std::move(bottomUp));
    texture->name = "CrossPromotion";
    engine::Sprite sprite = engine::Sprite::create(
        texture, engine::Rect{0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)},
        engine::Vector2{0, 0});
    // Without a valid sprite ISIMAGELOADED stays false, so ShowPanel does not open a panel that
    // lacks its picture.
    if (sprite) {
        imgSprite->sprite = sprite;
        ISIMAGELOADED = true;
    }
}

// True means that the panel has been scheduled, not that it is visible: the sequence waits before
// switching it on. The name passed below is the one register_type gives the sequence.
bool CrossPromotion::ShowPanel() {
    if (!ISCROSSPROMO || !ISIMAGELOADED) return false;
    ServiceLog::log("yes");
    start_sequence("ShowPromotionalAds");
    return true;
}

engine::Sequence CrossPromotion::ShowPromotionalAds() {
    co_await engine::Wait{2};
    PromotionObj->set_active(true);
}

void CrossPromotion::OpenLink() {
    // The link is opened before the panel closes, because ClosePanel starts the next promotion and
    // that overwrites promoLink.
    platform::Services::current().open_url().open(promoLink);
    ClosePanel();
}

void CrossPromotion::ClosePanel() {
    PromotionObj->set_active(false);
    // Prepares the next promotion right away, so its picture can be ready by the next ShowPanel.
    StartPromotion();
}

void CrossPromotion::register_type() {
    engine::Registry::instance()
        .add<CrossPromotion>("CrossPromotion")
        .field("imgSprite", &CrossPromotion::imgSprite)
        .field("PromotionObj", &CrossPromotion::PromotionObj)
        .method("StartPromotion", &CrossPromotion::StartPromotion)
        .method("ShowPanel", &CrossPromotion::ShowPanel)
        .method("OpenLink", &CrossPromotion::OpenLink)
        .method("ClosePanel", &CrossPromotion::ClosePanel)
        .sequence("ShowPromotionalAds", &CrossPromotion::ShowPromotionalAds);
}

}  // namespace services
