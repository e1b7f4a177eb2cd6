/*
 * Turns JSON text that may hold comments into a document, in up to two attempts. FastParser reads
 * the text in a single pass, and its refusal means only that it is not sure; the text is then
 * parsed again from the start by nlohmann, with Builder receiving the events. That second attempt
 * decides whether the text is valid and supplies the reason and position for the error message.
 * Both attempts apply the same depth limit, and the UTF-8 check serves the fast string reader as
 * well as the escaping of error texts.
 */
#include "engine/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace engine {

namespace {

using Json = nlohmann::json;

// Builds the document through nlohmann's own builder, keeping where and why it stopped.
class Builder : public nlohmann::json_sax<Json> {
  public:
    // The false turns off exceptions in nlohmann's builder. It writes straight into out, which
    // must outlive this object.
    explicit Builder(Json& out) : dom_(out, false) {}

    bool null() override { return dom_.null(); }
    bool boolean(bool v) override { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) override { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return dom_.number_float(v, s); }
    bool string(string_t& v) override { return dom_.string(v); }
    bool binary(binary_t& v) override { return dom_.binary(v); }
    // The depth test comes first, so a container past the limit never reaches dom_, and the false
    // result stops the parse.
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
    // Keeps the details for parse_json to format; returning false ends the parse.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        position_ = position;
        why_ = e.what();
        return false;
    }

    // Counts the bytes read, including the offending one; 0 means that no parse error was
    // reported.
    std::size_t position_ = 0;
    std::string why_;
    // Tells parse_json that the limit ended the parse. No position is reported in that case, so
    // too_deep_at has to find it.
    bool too_deep_ = false;

  private:
    // Counts the container being opened: with a limit of 256, the 256th level passes and the 257th
    // fails. The end handlers count back down.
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
    // The lead byte gives the length. C0 and C1 could only start overlong forms, and F5 and above
    // only code points past U+10FFFF, so they give 0, as does a continuation byte with no lead.
    size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // A sequence cut off by the end of the text is invalid, and the reads below stay in range.
    if (n == 0 || at + n > s.size()) return 0;
    // Every following byte must have the form 10xxxxxx.
    for (size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // One-byte sequences have returned by now, so a second byte exists. Its range depends on the
    // lead: ED A0 80 would be the surrogate U+D800 and gives 0.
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
            // Skips the escaped character, so that an escaped quote does not end the string.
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

// The documents the game ships, parsed in one pass without nlohmann's token buffer and callbacks: a scene
// load spent a third of its time there. Anything it is not sure of (an error, a \u escape, a number at the
// edge of its type) is left to nlohmann, so results and error texts stay nlohmann's.
class FastParser {
  public:
    // Keeps only a view, so the text must outlive the parser.
    explicit FastParser(std::string_view s) : s_(s) {}

    // On false, out may be partly filled, and the caller must discard it.
    bool parse(Json& out) {
        // Steps over a UTF-8 byte order mark.
        if (s_.size() >= 3 && s_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
        if (!value(out, 0)) return false;
        // Only whitespace and comments may follow the value, so "{} x" is refused.
        return skip() && i_ == s_.size();
    }

  private:
    // Whitespace and comments; false on a comment nlohmann would refuse.
    bool skip() {
        // Takes turns between whitespace and comments until neither is found.
        for (;;) {
            while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
                ++i_;
            // Reaching the end of the text counts as success here, so callers check i_ before they
            // read on.
            if (i_ >= s_.size() || s_[i_] != '/') return true;
            if (i_ + 1 >= s_.size()) return false;
            if (s_[i_ + 1] == '/') {
                i_ += 2;
                // Stops on the line break itself, which the whitespace loop takes on the next
                // turn.
                while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r') {
                    if (s_[i_] == '\0') return false;
                    ++i_;
                }
            } else if (s_[i_ + 1] == '*') {
                size_t end = s_.find("*/", i_ + 2);
                if (end == std::string_view::npos ||
                    s_.substr(i_, end - i_).find('\0') != std::string_view::npos)
                    return false;
                i_ = end + 2;
            } else {
                return false;
            }
        }
    }

    bool literal(std::string_view word) {
        // Near the end of the text substr gives a shorter piece, so "tru" does not match. Letters
        // after the word, as in "truex", are left for the caller to refuse.
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }

    // Here depth is the number of containers already open around the value; object and array
    // receive it with themselves counted.
    bool value(Json& out, int depth) {
        if (!skip() || i_ >= s_.size()) return false;
        char c = s_[i_];
        switch (c) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                out = true;
                return literal("true");
            case 'f':
                out = false;
                return literal("false");
            case 'n':
                out = nullptr;
                return literal("null");
            // Every other character lands here, and number refuses one that cannot start a number.
            default:
                return number(out);
        }
    }

    bool object(Json& out, int depth) {
        // The same limit as Builder's, so text refused here is refused there too, with a message.
        // It also bounds the recursion.
        if (depth > kMaxJsonDepth) return false;
        ++i_;
        out = Json::object();
        // Members are built in place inside out, without a temporary document to copy.
        auto& members = *out.get_ptr<Json::object_t*>();
        if (!skip() || i_ >= s_.size()) return false;
        if (s_[i_] == '}') {
            ++i_;
            return true;
        }
        for (;;) {
            // Demanding a quote after each comma also refuses a trailing one, as in {"a":1,}.
            if (!skip() || i_ >= s_.size() || s_[i_] != '"') return false;
            std::string key;
            if (!string(key) || !skip() || i_ >= s_.size() || s_[i_] != ':') return false;
            ++i_;
            // A repeated key keeps its last value, as nlohmann's own builder does.
            Json& slot = members[std::move(key)];
            slot = Json();
            if (!value(slot, depth) || !skip() || i_ >= s_.size()) return false;
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] != '}') return false;
            ++i_;
            return true;
        }
    }

    bool array(Json& out, int depth) {
        if (depth > kMaxJsonDepth) return false;
        ++i_;
        out = Json::array();
        auto& items = *out.get_ptr<Json::array_t*>();
        if (!skip() || i_ >= s_.size()) return false;
        if (s_[i_] == ']') {
            ++i_;
            return true;
        }
        for (;;) {
            // The reference from back() stays good during the call, since this list grows again
            // only on the next turn. After a trailing comma, as in [1,], value meets the bracket
            // and fails.
            items.emplace_back();
            if (!value(items.back(), depth) || !skip() || i_ >= s_.size()) return false;
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] != ']') return false;
            ++i_;
            return true;
        }
    }

    // Expects i_ on the opening quote and leaves it after the closing one. Plain bytes are not
    // copied singly: run marks where the uncopied stretch begins, and it is appended whole at an
    // escape or at the end. For ab\ncd that is "ab", a line break, then "cd".
    bool string(std::string& out) {
        ++i_;
        size_t run = i_;
        for (;;) {
            if (i_ >= s_.size()) return false;
            unsigned char c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                out.append(s_.substr(run, i_ - run));
                ++i_;
                return true;
            }
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20) return false;
            if (c == '\\') {
                out.append(s_.substr(run, i_ - run));
                if (i_ + 1 >= s_.size()) return false;
                char e = s_[i_ + 1];
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    default:
                        return false;  // \u and anything unknown
                }
                i_ += 2;
                run = i_;
                continue;
            }
            if (c < 0x80) {
                ++i_;
                continue;
            }
            // Checked as a whole character and left in the current run.
            size_t n = utf8_length(s_, i_);
            if (n == 0) return false;
            i_ += n;
        }
    }

    bool digits() {
        size_t from = i_;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9')
            ++i_;
        return i_ > from;
    }

    bool number(Json& out) {
        size_t from = i_;
        bool negative = s_[i_] == '-';
        if (negative) ++i_;
        if (i_ >= s_.size()) return false;
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller refuses
        // the 1.
        if (s_[i_] == '0')
            ++i_;
        else if (!digits())
            return false;
        // A fraction or an exponent makes the number a float, even when its value is whole, as in
        // 1e2.
        bool whole = true;
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (!digits()) return false;
            whole = false;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) return false;
            whole = false;
        }
        const char* first = s_.data() + from;
        const char* last = s_.data() + i_;
        // The length test lets through 18 digits, with or without a minus sign, which fit a long
        // long. Longer numbers go to nlohmann, even those that would fit.
        if (whole) {
            // Only what fits for certain: nlohmann turns a whole number too large for its type into a float.
            if (last - first > (negative ? 19 : 18)) return false;
            long long v = 0;
            auto [end, ec] = std::from_chars(first, last, v);
            if (ec != std::errc() || end != last) return false;
            // Follows nlohmann's own split: a minus sign gives the signed type, anything else the
            // unsigned one.
            if (negative)
                out = static_cast<Json::number_integer_t>(v);
            else
                out = static_cast<Json::number_unsigned_t>(v);
            return true;
        }
        double v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        // A value out of a double's range is left to nlohmann to judge.
        if (ec != std::errc() || end != last || !std::isfinite(v)) return false;
        out = v;
        return true;
    }

    std::string_view s_;
    size_t i_ = 0;
};
}  // namespace

std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error) {
    Json doc;
    if (FastParser(text).parse(doc)) return doc;
    // Drops whatever the fast attempt had filled in.
    doc = Json();
    Builder builder(doc);
    bool ok = false;
    try {
        // The last two arguments refuse text after the document and allow comments.
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true,
                             true);
    } catch (const std::exception& e) {
        builder.why_ = e.what();
    }
    if (ok) return doc;
    // The position counts bytes read, so the offending byte lies one before it: position 5 means
    // offset 4. The result is held within the text, since a parse can fail at its very end.
    size_t at = builder.too_deep_ ? too_deep_at(text)
                                  : std::min(builder.position_ > 0 ? builder.position_ - 1 : 0, text.size());
    long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
    // The reason can quote bytes of the document, so it is escaped before anyone prints it.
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
        // A bad byte is escaped alone and the scan resumes at the next one. Unsigned, E9 splits
        // into 14 and 9 and becomes \xe9.
        unsigned char c = static_cast<unsigned char>(text[at++]);
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

}  // namespace engine
