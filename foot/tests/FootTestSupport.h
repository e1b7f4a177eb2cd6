#pragma once

#include <string>
#include <vector>

#include "engine/testing/SimInput.h"
#include "kit/tests/GameTest.h"

namespace foottest {

// The foot scenes as the game reaches them: the game's boot with the app's fade (facade, date gate, video
// popup, the ad side started) and the foot module's own reading of the trace.
class FootTest : public kittest::GameTest {
  protected:
    // The boot, and the first scene's fade cleared (it lets no touch through before).
    void boot();
    // boot(), then `scene`, with its first frame run.
    void bootInto(const std::string& scene);
    // The values of `parameter` in the analytics events `event`, in order.
    std::vector<std::string> events(const std::string& event, const std::string& parameter);
    // Real input: a drag from `from` to `to`, held there `hold` seconds, then released.
    void drag(const std::string& from, const std::string& to, float hold = 0.1f, float duration = 0.3f);
    void tap(const std::string& path);
    // The clip last set on the bank's continuous source, and whether that source loops.
    std::string continuousClip();
    bool continuousLoops();
    float alpha(const std::string& imagePath);
};

}  // namespace foottest
