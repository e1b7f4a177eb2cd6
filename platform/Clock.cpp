/*
 * Derives the current date from a base date plus the engine seconds that have passed since that
 * base was taken. The constructor picks the base from the settings or the system clock, and
 * set_now() and advance() move it later. UTC is what is stored; the zone offset is added only when
 * local time is read, and taken off when text without a zone is parsed. Changes are range-checked
 * as doubles before anything is converted to clock ticks, and accepted ones go to the trace.
 */
#include "platform/Clock.h"

#include <cctype>
#include <cmath>
#include <ctime>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "platform/Settings.h"

namespace platform {

namespace {

using namespace std::chrono;

// Reads exactly `digits` digits at `pos`.
std::optional<int> number(std::string_view s, size_t& pos, size_t digits) {
    // On failure pos stays where it was; it moves past the digits only once all of them have been
    // read.
    if (pos + digits > s.size()) return std::nullopt;
    int v = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = s[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    pos += digits;
    return v;
}

// Seconds since 1970 of the first and past the last moment the clock may show.
double first_second() {
    return static_cast<double>(
        sys_seconds{sys_days{year{Clock::kFirstYear} / January / 1}}.time_since_epoch().count());
}
// An exclusive bound, the first midnight of the year after kLastYear, so the whole last day of
// kLastYear is still allowed.
double end_second() {
    return static_cast<double>(
        sys_seconds{sys_days{year{Clock::kLastYear + 1} / January / 1}}.time_since_epoch().count());
}
double seconds_of(Clock::TimePoint t) {
    return duration<double>(t.time_since_epoch()).count();
}
// Works on doubles because converting an oversized value to integer ticks would overflow. NaN and
// infinities fail here too.
bool holdable(double seconds_since_1970) {
    return std::isfinite(seconds_since_1970) && seconds_since_1970 >= first_second() &&
           seconds_since_1970 < end_second();
}

bool expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

Clock::Clock(engine::Engine& engine, const Settings& settings) : engine_(engine) {
    base_engine_seconds_ = engine_seconds();
    std::optional<int> offset = settings.device_utc_offset_minutes;
    if (offset && !offset_in_range(*offset)) {
        engine::log_warning("Clock: a UTC offset of " + std::to_string(*offset) +
                            " minutes is wider than any time zone; using none");
        offset = 0;
    }
    std::optional<TimePoint> set;
    if (settings.device_date) {
        // A set date without a set offset uses UTC, not the zone of the machine, so the same
        // settings give the same local date everywhere.
        offset_minutes_ = offset.value_or(0);
        set = parse_iso(*settings.device_date, offset_minutes_);
        if (!set)
            engine::log_warning("Clock: \"" + *settings.device_date +
                                "\" is no date it can show; using the real clock");
    } else {
        offset_minutes_ = offset.value_or(system_utc_offset_minutes());
    }
    base_ = set.value_or(system_clock::now());
}

double Clock::engine_seconds() const {
    return engine_.time().unscaled_time;
}

// With base_ at 12:00:00 taken at engine second 5, a call at engine second 65 gives 12:01:00.
Clock::TimePoint Clock::now() const {
    auto elapsed = duration<double>(engine_seconds() - base_engine_seconds_);
    return base_ + duration_cast<system_clock::duration>(elapsed);
}

Clock::TimePoint Clock::local_now() const {
    return now() + minutes(offset_minutes_);
}

void Clock::set_now(TimePoint utc) {
    if (!holdable(seconds_of(utc))) {
        engine::log_warning("Clock: refused a date outside the years " + std::to_string(kFirstYear) + " to " +
                            std::to_string(kLastYear));
        return;
    }
    base_ = utc;
    // Both bases must change together: with the old engine seconds kept, time that passed before
    // this call would be added on top of the new date.
    base_engine_seconds_ = engine_seconds();
    engine::Trace::current().record("clock", "set_now", to_iso(utc));
}

void Clock::advance(double seconds) {
    if (!holdable(seconds_of(now()) + seconds)) {
        engine::log_warning("Clock: refused to move " + std::to_string(seconds) + " s, past the years " +
                            std::to_string(kFirstYear) + " to " + std::to_string(kLastYear));
        return;
    }
    // Only the date base moves; the engine seconds counted so far still apply in now(). A negative
    // value moves the clock back.
    base_ += duration_cast<system_clock::duration>(duration<double>(seconds));
    engine::Trace::current().record("clock", "advance", {{"seconds", seconds}, {"now", to_iso(now())}});
}

void Clock::set_utc_offset_minutes(int minutes) {
    if (!offset_in_range(minutes)) {
        engine::log_warning("Clock: refused a UTC offset of " + std::to_string(minutes) +
                            " minutes, wider than any time zone");
        return;
    }
    offset_minutes_ = minutes;
    engine::Trace::current().record("clock", "set_utc_offset_minutes", minutes);
}

// Reads from left to right with one shared position, giving up at the first part that does not
// fit. For example, "2024-03-10T01:30+02:00" is 01:30 local, less 120 minutes, so 2024-03-09 23:30
// UTC.
std::optional<Clock::TimePoint> Clock::parse_iso(std::string_view s, int local_offset_minutes) {
    size_t pos = 0;
    auto y = number(s, pos, 4);
    if (!y || !expect(s, pos, '-')) return std::nullopt;
    auto mo = number(s, pos, 2);
    if (!mo || !expect(s, pos, '-')) return std::nullopt;
    auto d = number(s, pos, 2);
    if (!d) return std::nullopt;
    year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // ok() rejects days the month does not have, such as 2023-02-29.
    if (!date.ok() || *y < kFirstYear || *y > kLastYear) return std::nullopt;
    if (!offset_in_range(local_offset_minutes)) return std::nullopt;
    // A date without a time means midnight in its zone.
    int h = 0, mi = 0, sec = 0;
    double fraction = 0;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        auto hh = number(s, pos, 2);
        if (!hh || !expect(s, pos, ':')) return std::nullopt;
        auto mm = number(s, pos, 2);
        if (!mm) return std::nullopt;
        h = *hh;
        mi = *mm;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            auto ss = number(s, pos, 2);
            if (!ss) return std::nullopt;
            sec = *ss;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                double scale = 0.1;
                size_t start = pos;
                while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                    // Each digit weighs a tenth of the one before: ".25" adds 2 * 0.1 and 5 *
                    // 0.01. A point with no digits after it is refused below.
                    fraction += (s[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
        if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
    }
    int offset = local_offset_minutes;
    if (pos < s.size()) {
        if (s[pos] == 'Z') {
            offset = 0;
            ++pos;
        } else if (s[pos] == '+' || s[pos] == '-') {
            int sign = s[pos] == '-' ? -1 : 1;
            ++pos;
            auto oh = number(s, pos, 2);
            if (!oh) return std::nullopt;
            // The result is ignored because the colon is optional: "+05:30" and "+0530" both give
            // 330. The sign covers hours and minutes alike, so "-03:30" gives -210.
            expect(s, pos, ':');
            auto om = number(s, pos, 2);
            if (!om || *oh > 23 || *om > 59) return std::nullopt;
            offset = sign * (*oh * 60 + *om);
        }
    }
    // Text left over after a valid date makes the whole string invalid.
    if (pos != s.size()) return std::nullopt;
    auto local = sys_days{date} + hours(h) + minutes(mi) + seconds(sec);
    auto utc = local - minutes(offset);
    return time_point_cast<system_clock::duration>(utc) +
           duration_cast<system_clock::duration>(duration<double>(fraction));
}

std::string Clock::to_iso(TimePoint utc) {
    // floor, unlike a cast, rounds down before 1970 as well, so the time of day is never negative:
    // one second before 1970 prints as 1969-12-31T23:59:59.000Z. Parts below a millisecond are
    // cut, not rounded.
    auto day_point = floor<days>(utc);
    year_month_day date{day_point};
    hh_mm_ss time{floor<milliseconds>(utc - day_point)};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buf;
}

int Clock::system_utc_offset_minutes() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC and includes daylight saving; 19800 gives 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace platform
