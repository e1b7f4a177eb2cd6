/*
 * Delivers each log line, first to stderr when echo is on and the level is high enough, then to
 * the sinks in the order they were added. The echo settings and the sink list are shared by the
 * whole process, and nothing here locks them.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool g_echo = false;
LogLevel g_echo_level = LogLevel::Info;
int g_next_id = 1;
}  // namespace

// Created on first use, so a sink can be added while other files' globals are still being set up.
std::vector<Log::Registered>& Log::sinks() {
    static std::vector<Registered> list;
    return list;
}

void Log::write(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    if (g_echo && level >= g_echo_level)
        std::fprintf(stderr, "[%s] %s\n", to_string(level), entry.text.c_str());
    // Copy: a sink may add or remove sinks while we deliver.
    auto list = sinks();
    // A sink removed during delivery still gets this entry; one added gets the next.
    for (auto& r : list)
        r.sink(entry);
}

int Log::add_sink(Sink sink) {
    int id = g_next_id++;
    sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::remove_sink(int id) {
    auto& list = sinks();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Registered& r) { return r.id == id; }),
               list.end());
}

void Log::set_echo(bool on) {
    g_echo = on;
}
bool Log::echo() {
    return g_echo;
}
void Log::set_echo_level(LogLevel lowest) {
    g_echo_level = lowest;
}

const char* to_string(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace engine
