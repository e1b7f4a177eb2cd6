/*
 * Turns JSON text into a Settings value that describes the simulated device, falling back to
 * defaults where something cannot be used. Control runs from load to parse to from_json, and a
 * file or text that fails on the way gives a default Settings at once. from_json starts from a
 * default object and passes its members to a Reader, which overwrites one only when its key is
 * present and the value has the right type and range. Problems are logged with a dotted path such
 * as "ads.max.currency", so a wrong value loses only itself and a section that is no object loses
 * only that section. Nothing here throws away values that were already read well.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "engine/Assets.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "platform/Clock.h"

namespace platform {

namespace {

using nlohmann::json;

// Builds the dotted path used in messages: "ads" and "max" give "ads.max", while a key of the
// root, whose path is empty, stays bare without a leading dot.
std::string join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// Reads one settings document, reporting every value it cannot use and keeping that value's default.
class Reader {
  public:
    // The label starts every message of this reader; from_json passes "Settings: " followed by the
    // file path or the name its caller chose.
    explicit Reader(std::string label) : label_(std::move(label)) {}

    // The whole message is escaped, not just one part, because both the label (often a file path)
    // and the path (built from keys of the document) can carry text from outside.
    void problem(const std::string& path, const std::string& text) const {
        engine::log_warning(engine::escape_invalid_utf8(label_ + ": \"" + path + "\" " + text));
    }

    // False when `j` is no object; unknown keys are reported.
    bool section(const json& j, const std::string& path, std::initializer_list<const char*> known) const {
        // The root has no key of its own, so an empty path is shown as "settings" in the message.
        if (!j.is_object()) {
            problem(path.empty() ? "settings" : path, "must be an object; using its defaults");
            return false;
        }
        // An unknown key does not fail the section; the known keys beside it are still read. The
        // comparison is exact, including case. A new setting therefore needs its key in the
        // caller's list as well as a read call, or it would be applied and reported as ignored at
        // the same time.
        for (auto& item : j.items()) {
            const std::string& key = item.key();
            bool found = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
            if (!found) problem(join(path, key), "is not a known setting; ignored");
        }
        return true;
    }

    // Like the overloads below, this leaves `out` untouched when the key is missing or the value
    // is of the wrong type, so `out` must already hold the default. `o` must have passed
    // section(), and the contains() test has to come before the lookup because operator[] on a
    // const object needs an existing key. The numbers 0 and 1 are not taken as booleans.
    void read(const json& o, const char* key, const std::string& path, bool& out) const {
        if (!o.contains(key)) return;
        const json& v = o[key];
        if (v.is_boolean())
            out = v.get<bool>();
        else
            problem(join(path, key), "must be true or false");
    }

    // The type and range checks are left to whole(), which also does the reporting, so an empty
    // result here needs no further message.
    void read(const json& o, const char* key, const std::string& path, int& out) const {
        if (!o.contains(key)) return;
        if (auto v = whole(o[key], join(path, key), "must be a whole number")) out = *v;
    }

    // Whole numbers are accepted too, so 2 and 2.0 mean the same. Negative values are refused
    // unless the caller asks for them, since most of these settings are durations or amounts.
    void read(const json& o, const char* key, const std::string& path, double& out,
              bool allow_negative = false) const {
        if (!o.contains(key)) return;
        const json& v = o[key];
        if (!v.is_number()) {
            problem(join(path, key), "must be a number");
        } else if (!allow_negative && v.get<double>() < 0) {
            problem(join(path, key), "must not be negative");
        } else {
            out = v.get<double>();
        }
    }

    void read(const json& o, const char* key, const std::string& path, std::string& out) const {
        if (!o.contains(key)) return;
        const json& v = o[key];
        if (v.is_string())
            out = v.get<std::string>();
        else
            problem(join(path, key), "must be text");
    }

    // For an optional setting null is a real answer that clears the value, while a missing key
    // keeps what `out` already holds.
    void read(const json& o, const char* key, const std::string& path,
              std::optional<std::string>& out) const {
        if (!o.contains(key)) return;
        const json& v = o[key];
        if (v.is_null())
            out.reset();
        else if (v.is_string())
            out = v.get<std::string>();
        else
            problem(join(path, key), "must be text or null");
    }

    // As with optional text, null clears the value without a message; a wrong type or a number too
    // large for an int is reported and leaves `out` as it was.
    void read(const json& o, const char* key, const std::string& path, std::optional<int>& out) const {
        if (!o.contains(key)) return;
        const json& v = o[key];
        if (v.is_null())
            out.reset();
        else if (auto n = whole(v, join(path, key), "must be a whole number or null"))
            out = *n;
    }

    // A whole number that fits an int; anything else is reported.
    std::optional<int> whole(const json& v, const std::string& path, const char* wrong) const {
        // The JSON library stores a number written with a fraction or an exponent as floating
        // point, so 3.0 and 1e2 are refused here although their values are whole.
        if (!v.is_number_integer()) {
            problem(path, wrong);
            return std::nullopt;
        }
        // The parser stores non-negative integers as unsigned, and these are compared as uint64_t
        // so that a huge one cannot turn negative in a conversion and slip through. For example,
        // 3000000000 fails the first comparison and -3000000000 the second. After this test the
        // cast to int cannot lose anything.
        bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                           : v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
        if (!fits) {
            problem(path, "is out of range");
            return std::nullopt;
        }
        return static_cast<int>(v.get<int64_t>());
    }

    // Maps a fixed set of words to values of E, matching them exactly. E need not be an enum:
    // "granted" and "denied" are read straight into a bool this way. A value that is no string and
    // a string that matches no word both fall through to the same message.
    template <class E>
    void read_choice(const json& o, const char* key, const std::string& path, E& out,
                     std::initializer_list<std::pair<const char*, E>> choices) const {
        if (!o.contains(key)) return;
        const json& v = o[key];
        if (v.is_string()) {
            for (auto& [name, value] : choices)
                if (v.get<std::string>() == name) {
                    out = value;
                    return;
                }
        }
        // Lists the accepted words in the order given, so the message for a permission ends in:
        // must be one of "granted", "denied".
        std::string names;
        for (auto& [name, value] : choices)
            names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        problem(join(path, key), "must be one of " + names);
    }

  private:
    std::string label_;
};

// Updates `f` in place and can run twice on the same format, first with the "all" section and then
// with the format's own. A key missing from `j` keeps what the earlier pass or the defaults put
// there.
void read_format(const Reader& r, const json& j, const std::string& path, AdFormatSettings& f) {
    if (!r.section(j, path,
                   {"load_succeeds", "load_delay_s", "load_error_code", "show_outcome", "show_duration_s",
                    "reward_delay_s", "reward_amount", "revenue", "clicked"}))
        return;
    r.read(j, "load_succeeds", path, f.load_succeeds);
    r.read(j, "load_delay_s", path, f.load_delay_s);
    r.read(j, "load_error_code", path, f.load_error_code);
    r.read_choice(j, "show_outcome", path, f.show_outcome,
                  {{"completed", ShowOutcome::Completed},
                   {"skipped", ShowOutcome::Skipped},
                   {"fails", ShowOutcome::Fails}});
    r.read(j, "show_duration_s", path, f.show_duration_s);
    // The one setting that may be negative: -0.5 places the reward half a second before the ad
    // closes.
    r.read(j, "reward_delay_s", path, f.reward_delay_s, true);
    r.read(j, "reward_amount", path, f.reward_amount);
    r.read(j, "revenue", path, f.revenue);
    r.read(j, "clicked", path, f.clicked);
}

// `n` arrives with the defaults of its network, so a section that sets only "init_delay_s" keeps
// the network's name and error codes. A bad value inside "all" is reported once per format,
// because that section is read again for each of them.
void read_network(const Reader& r, const json& j, const std::string& path, AdNetworkSettings& n) {
    if (!r.section(j, path,
                   {"network_name", "currency", "initializes", "init_delay_s", "all", "banner", "mrec",
                    "interstitial", "rewarded", "rewarded_interstitial", "app_open"}))
        return;
    r.read(j, "network_name", path, n.network_name);
    r.read(j, "currency", path, n.currency);
    r.read(j, "initializes", path, n.initializes);
    r.read(j, "init_delay_s", path, n.init_delay_s);
    // "all" first, so that a format's own section overrides it.
    if (j.contains("all"))
        for (auto& f : n.formats)
            read_format(r, j["all"], join(path, "all"), f);
    // The section keys are the names that to_string gives, so these must agree with the list of
    // known keys above. With "all" setting load_delay_s to 2 and "rewarded" setting it to 0,
    // rewarded ads load after 0 seconds and the other formats after 2.
    for (int i = 0; i < kAdFormatCount; ++i) {
        const char* name = to_string(static_cast<AdFormat>(i));
        if (j.contains(name)) read_format(r, j[name], join(path, name), n.formats[i]);
    }
}

// Gives a remote value the text form in which it is stored: true becomes "true" and 5 becomes "5".
// Null, arrays and objects have no such form and return nothing, which the caller reports.
std::optional<std::string> scalar_text(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    // Integers were handled above, so this is floating point; its JSON form is kept, and 2.0
    // becomes "2.0" rather than "2".
    if (v.is_number()) return v.dump();
    return std::nullopt;
}

}  // namespace

// Settings calls this in its member initialisers, so even a plain Settings{} built in code has the
// right name and error code for each network. The currency and the delays come from the structs'
// own defaults.
AdNetworkSettings Settings::network_defaults(AdNetworkId id) {
    AdNetworkSettings n;
    n.network_name = id == AdNetworkId::Max ? "AppLovin" : "AdMob";
    // The second network reports "no fill" as code 3.
    if (id == AdNetworkId::Admob)
        for (auto& f : n.formats)
            f.load_error_code = 3;
    return n;
}

// A missing file is only a warning, since running without one is allowed, while a file that exists
// but cannot be read is an error. The path also serves as the label for messages about the
// content.
Settings Settings::load(const std::string& path) {
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as not
    // found.
    if (!std::filesystem::exists(path, ec)) {
        engine::log_warning("Settings: " + path + " not found; using default settings");
        return Settings{};
    }
    std::string why;
    auto text = engine::read_text_file(path, &why);
    if (!text) {
        engine::log_error("Settings: " + path + " cannot be read (" + why + "); using default settings");
        return Settings{};
    }
    return parse(*text, path);
}

// `label` is used only in messages, so text that did not come from a file can be given a
// descriptive name.
Settings Settings::parse(const std::string& text, const std::string& label) {
    std::string error;
    std::optional<json> j = engine::parse_json(text, error);
    if (!j) {
        engine::log_error("Settings: " + engine::escape_invalid_utf8(label) + " " + error +
                          "; using default settings");
        return Settings{};
    }
    return from_json(*j, label);
}

Settings Settings::from_json(const json& j, const std::string& label) {
    Settings s;
    Reader r("Settings: " + label);
    // A root that is no object returns the untouched defaults. This list has to name each
    // top-level key read below.
    if (!r.section(
            j, "",
            {"online", "device_date", "device_utc_offset_minutes", "test_mode", "ads", "consent", "analytics",
             "remote_config", "notifications", "review", "update", "attribution", "gallery", "screenshot"}))
        return s;
    r.read(j, "online", "", s.online);
    r.read(j, "device_utc_offset_minutes", "", s.device_utc_offset_minutes);
    // The first test asks whether a value is present, not whether it is non-zero, so an offset of
    // 0 is checked and kept. A value out of range is cleared here, before it can reach the clock.
    if (s.device_utc_offset_minutes && !Clock::offset_in_range(*s.device_utc_offset_minutes)) {
        r.problem("device_utc_offset_minutes", "is wider than any time zone (at most " +
                                                   std::to_string(Clock::kMaxUtcOffsetMinutes) +
                                                   " minutes either way); using none");
        s.device_utc_offset_minutes.reset();
    }
    r.read(j, "device_date", "", s.device_date);
    // The date is parsed only to see whether it is usable; the result is dropped and the setting
    // stays text.
    if (s.device_date && !Clock::parse_iso(*s.device_date, 0)) {
        // The year leads: "0001-01-01" is a date, but not one the clock can hold.
        const std::string& d = *s.device_date;
        // The length is tested first so that d[4] and the four leading characters exist. With four
        // digits confirmed, stoi below cannot throw. "0001-01-01" gives year 1 and can be reported
        // as outside the years, while "tomorrow" is not dated and gets the message about the
        // format.
        bool dated = d.size() >= 5 && d[4] == '-' &&
                     std::all_of(d.begin(), d.begin() + 4, [](unsigned char c) { return std::isdigit(c); });
        int y = dated ? std::stoi(d.substr(0, 4)) : 0;
        if (dated && (y < Clock::kFirstYear || y > Clock::kLastYear)) {
            r.problem("device_date", "is outside the years " + std::to_string(Clock::kFirstYear) + " to " +
                                         std::to_string(Clock::kLastYear) + "; using the real clock");
        } else {
            r.problem("device_date", "is no ISO date-time (\"2024-01-26T00:00:01\"); using the real clock");
        }
        // Both messages promise the real clock, and clearing the value is what brings that about.
        s.device_date.reset();
    }
    r.read(j, "test_mode", "", s.test_mode);

    // The order of the two tests matters here and in the sections below: the key must exist before
    // it is looked up, and section() also reports unknown keys as it runs.
    if (j.contains("ads") && r.section(j["ads"], "ads", {"max", "admob"})) {
        const json& ads = j["ads"];
        if (ads.contains("max")) read_network(r, ads["max"], "ads.max", s.max);
        if (ads.contains("admob")) read_network(r, ads["admob"], "ads.admob", s.admob);
    }
    if (j.contains("consent") &&
        r.section(j["consent"], "consent", {"required", "answer", "form_shows", "delay_s"})) {
        const json& c = j["consent"];
        r.read(c, "required", "consent", s.consent.required);
        r.read_choice(c, "answer", "consent", s.consent.answer,
                      {{"allowed", ConsentAnswer::Allowed},
                       {"denied", ConsentAnswer::Denied},
                       {"error", ConsentAnswer::Error}});
        r.read(c, "form_shows", "consent", s.consent.form_shows);
        r.read(c, "delay_s", "consent", s.consent.delay_s);
    }
    if (j.contains("analytics") && r.section(j["analytics"], "analytics", {"dependencies", "delay_s"})) {
        const json& a = j["analytics"];
        r.read_choice(
            a, "dependencies", "analytics", s.analytics.dependencies,
            {{"available", DependencyStatus::Available}, {"unavailable", DependencyStatus::Unavailable}});
        r.read(a, "delay_s", "analytics", s.analytics.delay_s);
    }
    if (j.contains("remote_config") &&
        r.section(j["remote_config"], "remote_config",
                  {"values", "fetch_succeeds", "fetch_delay_s", "activate_succeeds"})) {
        const json& rc = j["remote_config"];
        // The keys below "values" are free names, so section() with its list of known keys cannot
        // be used and the object test is made by hand.
        if (rc.contains("values") && !rc["values"].is_object())
            r.problem("remote_config.values", "must be an object of key and value");
        if (rc.contains("values") && rc["values"].is_object()) {
            // Each entry stands alone: with {"a": 1, "b": [2]}, "a" is stored as "1" and "b" is
            // reported and left out.
            for (auto& [key, value] : rc["values"].items()) {
                if (auto t = scalar_text(value))
                    s.remote_config.values[key] = *t;
                else
                    r.problem("remote_config.values." + key, "must be true, false, a number or text");
            }
        }
        r.read(rc, "fetch_succeeds", "remote_config", s.remote_config.fetch_succeeds);
        r.read(rc, "fetch_delay_s", "remote_config", s.remote_config.fetch_delay_s);
        r.read(rc, "activate_succeeds", "remote_config", s.remote_config.activate_succeeds);
    }
    if (j.contains("notifications") &&
        r.section(j["notifications"], "notifications", {"permission", "launch_intent"})) {
        const json& n = j["notifications"];
        r.read_choice(n, "permission", "notifications", s.notifications.permission_granted,
                      {{"granted", true}, {"denied", false}});
        // A null is accepted silently and means that no notification started the app. An object
        // sets an intent even when it is empty; its missing fields then keep the defaults of
        // NotificationIntent.
        if (n.contains("launch_intent") && !n["launch_intent"].is_null() &&
            r.section(n["launch_intent"], "notifications.launch_intent",
                      {"id", "channel", "title", "text"})) {
            const json& li = n["launch_intent"];
            NotificationIntent intent;
            r.read(li, "id", "notifications.launch_intent", intent.id);
            r.read(li, "channel", "notifications.launch_intent", intent.channel);
            r.read(li, "title", "notifications.launch_intent", intent.title);
            r.read(li, "text", "notifications.launch_intent", intent.text);
            s.notifications.launch_intent = intent;
        }
    }
    if (j.contains("review") && r.section(j["review"], "review", {"answer", "delay_s"})) {
        r.read_choice(j["review"], "answer", "review", s.review.answer,
                      {{"shows", ReviewAnswer::Shows},
                       {"fails", ReviewAnswer::Fails},
                       {"prepare_fails", ReviewAnswer::PrepareFails}});
        r.read(j["review"], "delay_s", "review", s.review.delay_s);
    }
    if (j.contains("update") && r.section(j["update"], "update",
                                          {"answer", "accept", "staleness_days", "priority", "download_s",
                                           "install_fails", "delay_s"})) {
        const json& u = j["update"];
        r.read_choice(u, "answer", "update", s.update.answer,
                      {{"available", UpdateAnswer::Available},
                       {"none", UpdateAnswer::None},
                       {"check_fails", UpdateAnswer::CheckFails}});
        r.read(u, "accept", "update", s.update.accept);
        // Null is allowed and leaves the staleness unset, which is different from 0 days.
        r.read(u, "staleness_days", "update", s.update.staleness_days);
        r.read(u, "priority", "update", s.update.priority);
        r.read(u, "download_s", "update", s.update.download_s);
        r.read(u, "install_fails", "update", s.update.install_fails);
        r.read(u, "delay_s", "update", s.update.delay_s);
    }
    if (j.contains("attribution") &&
        r.section(j["attribution"], "attribution", {"conversion", "request_status"})) {
        // The words are mapped directly to the bool, so true or false in the document is refused
        // with the list of accepted words.
        r.read_choice(j["attribution"], "conversion", "attribution", s.attribution.conversion_succeeds,
                      {{"success", true}, {"fails", false}});
        r.read(j["attribution"], "request_status", "attribution", s.attribution.request_status);
    }
    // Null or a missing key leaves no pick, which stands for a cancelled one; an empty text still
    // counts as a value.
    if (j.contains("gallery") && r.section(j["gallery"], "gallery", {"pick"}))
        r.read(j["gallery"], "pick", "gallery", s.gallery.pick);
    // The folders are stored as written; whether they exist is not checked at this point.
    if (j.contains("screenshot") && r.section(j["screenshot"], "screenshot", {"folder", "cache_folder"})) {
        r.read(j["screenshot"], "folder", "screenshot", s.screenshot.folder);
        r.read(j["screenshot"], "cache_folder", "screenshot", s.screenshot.cache_folder);
    }
    return s;
}

}  // namespace platform
