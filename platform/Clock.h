#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace platform {

struct Settings;

// The device's clock: a set date-time or the real clock at start, then advancing with the engine's real
// (unscaled) time, so headless runs see the same dates as a window would. Tests can set or advance it.
class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    // The years a time point can hold (nanoseconds since 1970 in 64 bits), and the widest time zone.
    static constexpr int kFirstYear = 1678;
    static constexpr int kLastYear = 2261;
    static constexpr int kMaxUtcOffsetMinutes = 18 * 60;

    Clock(engine::Engine& engine, const Settings& settings);

    // UTC.
    TimePoint now() const;
    // The device's wall-clock time, as a time point whose UTC reading is the local date and time.
    TimePoint local_now() const;
    int utc_offset_minutes() const { return offset_minutes_; }

    // Time and zone changes that would leave the years above are refused with a warning.
    void set_now(TimePoint utc);
    void advance(double seconds);
    void set_utc_offset_minutes(int minutes);

    // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fff]]" with an optional "Z" or "+HH:MM"; a time without a zone is
    // local time at `local_offset_minutes`. Nullopt when the text is no such date, its year is outside
    // kFirstYear..kLastYear or the offset is wider than kMaxUtcOffsetMinutes.
    static std::optional<TimePoint> parse_iso(std::string_view text, int local_offset_minutes);
    static std::string to_iso(TimePoint utc);
    static int system_utc_offset_minutes();
    static bool offset_in_range(long long minutes) {
        return minutes >= -kMaxUtcOffsetMinutes && minutes <= kMaxUtcOffsetMinutes;
    }

  private:
    double engine_seconds() const;

    engine::Engine& engine_;
    TimePoint base_;
    double base_engine_seconds_ = 0;
    int offset_minutes_ = 0;
};

}  // namespace platform
