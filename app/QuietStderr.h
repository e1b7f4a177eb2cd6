#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace app {

// Holds standard error on /dev/null while SDL and the sound libraries start: with no sound card or no desktop
// session they print lines of their own (ALSA's card search, "XDG_RUNTIME_DIR is invalid") that tell a player
// nothing; the game says in one line of its own what it could not open.
class QuietStderr {
  public:
    explicit QuietStderr(bool quiet) {
        if (!quiet) return;
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) restore();
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() { restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    void restore() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
};

}  // namespace app
