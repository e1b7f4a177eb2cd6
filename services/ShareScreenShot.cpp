/*
 * Captures the drawn screen into a texture, either to show it on one of two images or to write it
 * as a PNG. The public requests only start a sequence, which waits for the end of a frame before
 * it calls captureScreen, so the result is not there when the request returns. The two paths keep
 * their captures in separate fields, so a share does not replace the texture held for the
 * before-and-after display.
 */
#include "services/ShareScreenShot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "platform/Services.h"
#include "services/ServiceLog.h"

namespace services {

void ShareScreenShot::Awake() {
    instance = this;
}

void ShareScreenShot::TakeScreenShot(bool before) {
    start_sequence("TakeSS", before);
}

void ShareScreenShot::Share_screen_shot() {
    start_sequence("TakeSSAndShare");
}

std::shared_ptr<engine::Texture2D> ShareScreenShot::captureScreen() {
    engine::render::SceneRenderer renderer;
    engine::render::Image screen = renderer.capture(engine::Engine::current());
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    auto texture = engine::Texture2D::create(width, height, engine::TextureFormat::RGB24, false);
    // The painter's rows run from the top, the texture's from the bottom.
    size_t row = static_cast<size_t>(width) * 4;
    // Starts zero-filled at four bytes a pixel. If the capture and the screen differ in size, no
    // row is copied and the texture gets these zeros, which keeps the copy within both buffers.
    std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
    // Row y lands in row height - 1 - y: at a height of 720, row 0 goes to 719 and row 719 to 0.
    if (screen.width() == width && screen.height() == height)
        for (int y = 0; y < height; ++y)
            std::copy_n(screen.data().begin() + static_cast<std::ptrdiff_t>(row * y), row,
                        pixels.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)));
    texture->set_rgba(width, height, std::move(pixels));
    texture->apply();
    return texture;
}

engine::Sequence ShareScreenShot::TakeSS(bool before) {
    co_await engine::Wait{tm};
    co_await engine::EndOfFrame{};
    TempTexture = captureScreen();
    (before ? ssImage_Before : ssImage_After)->texture = TempTexture;
}

engine::Sequence ShareScreenShot::TakeSSAndShare() {
    co_await engine::EndOfFrame{};
    TempTexture2 = captureScreen();
    std::filesystem::path folder = platform::Services::current().screenshot().cache_folder();
    filePath = (folder / "shared img.png").string();
    ServiceLog::log(filePath);
    std::optional<std::string> png = TempTexture2->encode_to_png();
    std::error_code ec;
    // The error-code overload does not throw on failure. A folder that could not be made shows up
    // below, as a stream that failed to open.
    std::filesystem::create_directories(folder, ec);
    std::ofstream file(filePath, std::ios::binary | std::ios::trunc);
    if (png) file.write(png->data(), static_cast<std::streamsize>(png->size()));
    if (!png || !file.good()) {
        ServiceLog::log("Share: could not write " + filePath);
        co_return;
    }
    SSTaken = true;
}

void ShareScreenShot::register_type() {
    engine::Registry::instance()
        .add<ShareScreenShot>("ShareScreenShot")
        .field("ssImage_Before", &ShareScreenShot::ssImage_Before)
        .field("ssImage_After", &ShareScreenShot::ssImage_After)
        .field("tm", &ShareScreenShot::tm)
        .method("TakeScreenShot", &ShareScreenShot::TakeScreenShot)
        .method("Share_screen_shot", &ShareScreenShot::Share_screen_shot)
        .method("ShareGame_Simple", &ShareScreenShot::ShareGame_Simple)
        .sequence("TakeSS", &ShareScreenShot::TakeSS)
        .sequence("TakeSSAndShare", &ShareScreenShot::TakeSSAndShare);
}

}  // namespace services
