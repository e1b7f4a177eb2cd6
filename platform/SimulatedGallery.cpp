/*
 * Answers a pick with the image named in the settings, or with an empty result for a cancelled
 * pick, through the queue and not inside pick_image.
 */
#include "platform/SimulatedGallery.h"

#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

void SimulatedGallery::pick_image(Callback done) {
    engine::Trace::current().record("gallery", "pick_image", nullptr);
    queue_.post(0, "gallery.pick", [this, done = std::move(done)] {
        const auto& pick = settings_.gallery.pick;
        engine::Trace::current().record("gallery", pick ? "picked" : "cancelled",
                                        pick ? nlohmann::json(*pick) : nullptr);
        if (done) done(pick);
    });
}

}  // namespace platform
