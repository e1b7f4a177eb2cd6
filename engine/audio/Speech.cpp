#include "engine/audio/Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace engine::speech {

namespace {

// Kept with the line's file name, so a change of speaker or speed speaks the line again.
constexpr const char* kSpeed = "150";
constexpr const char* kPitch = "60";

std::string hex_hash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Runs a program with its own argument vector, no shell; true when it exits 0.
bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // espeak-ng has nothing to say on a terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string cache_folder() {
    if (const char* own = std::getenv("HOSPITAL_SPEECH_CACHE"); own && *own) return own;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/hospital/speech";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/hospital/speech";
    return (std::filesystem::temp_directory_path() / "hospital-speech").string();
}

std::string cached_file(const std::string& text, const std::string& voice, const std::string& folder) {
    return folder + "/" + hex_hash(voice + "\n" + kSpeed + "\n" + kPitch + "\n" + text) + ".wav";
}

std::optional<std::string> spoken(const std::string& text, const std::string& voice,
                                  const std::string& folder) {
    namespace fs = std::filesystem;
    std::string file = cached_file(text, voice, folder);
    std::error_code ec;
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 44) return file;
    fs::create_directories(folder, ec);
    // The line goes in a file rather than the argument list, so no text can pass for an option; the WAV is
    // written aside and renamed, so a half-written one is never read.
    // Lines are spoken off the game's thread too: each attempt has its own scratch files.
    static std::atomic<unsigned> attempts{0};
    std::string stem =
        file.substr(0, file.size() - 4) + "." + std::to_string(getpid()) + "." + std::to_string(++attempts);
    std::string text_file = stem + ".txt", part = stem + ".part";
    {
        std::ofstream out(text_file, std::ios::binary);
        out << text;
        if (!out) return std::nullopt;
    }
    std::vector<std::string> args = {"espeak-ng", "-s", kSpeed, "-p", kPitch, "-w", part, "-f", text_file};
    if (!voice.empty()) args.insert(args.begin() + 1, {"-v", voice});
    bool ok = run(args) && fs::file_size(part, ec) > 44 && !ec;
    fs::remove(text_file, ec);
    if (ok) fs::rename(part, file, ec);
    if (!ok || ec) {
        fs::remove(part, ec);
        return std::nullopt;
    }
    return file;
}

}  // namespace engine::speech
