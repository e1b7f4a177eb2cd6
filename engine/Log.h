#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The game's log. Every line goes to the registered sinks (the trace, stderr in the app, a test's capture).
class Log {
  public:
    using Sink = std::function<void(const LogEntry&)>;

    static void write(LogLevel level, std::string_view text);
    // Returns an id for remove_sink.
    static int add_sink(Sink sink);
    static void remove_sink(int id);
    // Echo to stderr (the app turns this on; tests keep it quiet unless asked).
    static void set_echo(bool on);
    static bool echo();
    // The least level echoed (Info: every line).
    static void set_echo_level(LogLevel lowest);

  private:
    struct Registered {
        int id;
        Sink sink;
    };
    static std::vector<Registered>& sinks();
};

inline void log_info(std::string_view text) {
    Log::write(LogLevel::Info, text);
}
inline void log_warning(std::string_view text) {
    Log::write(LogLevel::Warning, text);
}
inline void log_error(std::string_view text) {
    Log::write(LogLevel::Error, text);
}

const char* to_string(LogLevel level);

}  // namespace engine
