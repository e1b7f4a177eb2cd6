#include "engine/JsonText.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

using Json = nlohmann::json;

// Builds the document through nlohmann's own builder, keeping where and why it stopped.
class Builder : public nlohmann::json_sax<Json> {
  public:
    explicit Builder(Json& out) : dom_(out, false) {}

    bool null() override { return dom_.null(); }
    bool boolean(bool v) override { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) override { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return dom_.number_float(v, s); }
    bool string(string_t& v) override { return dom_.string(v); }
    bool binary(binary_t& v) override { return dom_.binary(v); }
    bool start_object(std::size_t n) override { return deeper() && dom_.start_object(n); }
    bool key(string_t& v) override { return dom_.key(v); }
    bool end_object() override {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) override { return deeper() && dom_.start_array(n); }
    bool end_array() override {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        position_ = position;
        why_ = e.what();
        return false;
    }

    std::size_t position_ = 0;
    std::string why_;
    bool too_deep_ = false;

  private:
    bool deeper() {
        if (++depth_ <= kMaxJsonDepth) return true;
        too_deep_ = true;
        why_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
};

// Bytes of the valid UTF-8 sequence starting at `at`, or 0.
size_t utf8_length(std::string_view s, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(at);
    if (c < 0x80) return 1;
    size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || at + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    unsigned char d = byte(at + 1);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
        (c == 0xF4 && d > 0x8F))
        return 0;
    return n;
}

// Where the nesting first passes the limit, counting brackets outside strings.
size_t too_deep_at(std::string_view s) {
    int depth = 0;
    bool in_string = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return 0;
}

}  // namespace

std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error) {
    Json doc;
    Builder builder(doc);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true,
                             true);
    } catch (const std::exception& e) {
        builder.why_ = e.what();
    }
    if (ok) return doc;
    size_t at = builder.too_deep_ ? too_deep_at(text)
                                  : std::min(builder.position_ > 0 ? builder.position_ - 1 : 0, text.size());
    long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
    error = "line " + std::to_string(line) + ": not valid JSON (" +
            escape_invalid_utf8(builder.why_.empty() ? "it ends too early" : builder.why_) + ")";
    return std::nullopt;
}

std::string escape_invalid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t n = utf8_length(text, at);
        if (n > 0) {
            out.append(text.substr(at, n));
            at += n;
            continue;
        }
        static const char hex[] = "0123456789abcdef";
        unsigned char c = static_cast<unsigned char>(text[at++]);
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

}  // namespace engine
