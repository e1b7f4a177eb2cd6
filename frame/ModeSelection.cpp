/*
 * Shows which hub modes are locked, sells them for coins and opens their scenes or the mini-games
 * panel. A tap on a table mode goes through buy, finds its row in `modes` and hands it to press,
 * which starts the row's sequence by name; that sequence looks the same row up again in openRow to
 * learn where to go. Coins and unlock flags live in the saved values behind MyUtils and are reread
 * on each use, so a purchase or reward shows once the counter is refreshed. Modes count from 1,
 * the price and lock lists from 0.
 */
#include "frame/ModeSelection.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/HospitalEntry.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "services/Tavrisk.h"
#include "services/VideoUnavailablePresenter.h"

namespace frame {

namespace {

// Mode 2 gives "MODE_2_unlock"; a saved 1 under that key means the mode is owned. A changed
// spelling would lock modes that players have already bought.
std::string mode_key(int mode) {
    return "MODE_" + std::to_string(mode) + "_unlock";
}

int coins() {
    return kit::MyUtils::GetInt(MyConstants::TotalCoins);
}

}  // namespace

void ModeSelection::showBanner() {
    services::Tavrisk::Instance()->ShowBanner("Gameplay", platform::AdSize::banner(),
                                              platform::AdPosition::Top, platform::BannerAnchor::TopCenter,
                                              false, true);
}

void ModeSelection::Start() {
    // A pause popup may have set the time scale to 0 before the hub was loaded.
    engine::Time::set_time_scale(1);
    showBanner();
    CheckLocked();
    // The hub also runs without a sound controller, so a null instance just means no music is
    // started here.
    _sc = Injection_Module::SoundController::_instance;
    if (_sc) {
        _sc->game_object().set_active(true);
        _sc->PlayBgMusic();
    }
    kit::SoundBank::switch_off_in("ModeSelection");
}

// Redraws the counter, then shows the lock picture and price of each mode from 2 to 9 whose saved
// flag is not 1. Mode 1 is left out of the loop, so it gets no lock here.
void ModeSelection::CheckLocked() {
    updateCoins();
    for (int mode = 2; mode <= 9; ++mode) {
        if (kit::MyUtils::GetInt(mode_key(mode)) == 1) continue;
        // A locked mode 9 reads index 8, so both lists need nine entries; at() throws on a shorter
        // one.
        int i = mode - 1;
        engine::Ref<engine::Image>(_mode.at(i)->get_component<engine::Image>())->set_enabled(true);
        _requirdCoinText.at(i)->set_active(true);
        // The mark is optional, and with no break two rows that share a mode number both get
        // theirs.
        for (const ModeRow& r : modes)
            if (r.mode == mode && r.lockMark) r.lockMark->set_active(true);
    }
}

void ModeSelection::updateCoins() {
    _coinText->text = std::to_string(coins());
}

// The flag is checked first, so an owned mode is never charged again. Having exactly the price is
// enough. With a price of 500 and 320 coins, the popup shows the missing 180, nothing is saved and
// the caller must not open the mode.
bool ModeSelection::buy(int mode) {
    if (kit::MyUtils::GetInt(mode_key(mode)) == 1) return true;
    int price = _coinRequired.at(mode - 1);
    if (coins() < price) {
        _coinrequiredText->text = std::to_string(price - coins());
        _notEnoughCoinPopup->set_active(true);
        return false;
    }
    // Worked out before the write starts: 500 coins less a price of 200 leaves 300 to save.
    int left = coins() - price;
    // One write for both: a game killed mid-purchase keeps the coins or the mode, never only the mode.
    kit::MyUtils::WriteTogether([&] {
        kit::MyUtils::SetInt(mode_key(mode), 1);
        kit::MyUtils::SetInt(MyConstants::TotalCoins, left);
    });
    // Also redraws the coin counter from the total just saved.
    CheckLocked();
    return true;
}

// The first match wins, so sequence names should be unique in the table. The pointer leads into
// `modes` and holds only while that vector is unchanged.
const ModeRow* ModeSelection::row(std::string_view sequence) const {
    for (const ModeRow& r : modes)
        if (r.sequence == sequence) return &r;
    engine::log_error("ModeSelection: no mode opens by " + std::string(sequence));
    return nullptr;
}

const ModeRow* ModeSelection::row(int mode) const {
    for (const ModeRow& r : modes)
        if (r.mode == mode) return &r;
    engine::log_error("ModeSelection: no mode " + std::to_string(mode));
    return nullptr;
}

// The purchase comes before the row lookup, so a number passed here needs both a price at index
// mode - 1 and a row in the table.
void ModeSelection::OpenMode(int mode) {
    if (buy(mode)) press(row(mode));
}

// The Mode_ handlers pair a price number with the opener to run once the mode is owned; a refused
// purchase leaves only the popup that buy has shown.
void ModeSelection::Mode_Heart() {
    if (buy(1)) Mode1ButtonMethod();
}
void ModeSelection::Mode_Eye() {
    if (buy(2)) Mode2ButtonMethod();
}
void ModeSelection::Mode_Dentist() {
    if (buy(3)) Mode3ButtonMethod();
}
void ModeSelection::Mode4() {
    if (buy(4)) Mode4ButtonMethod();
}
// Modes 5 to 7 get their scene from the caller and use no table row, so the button, banner and
// lock steps of press don't run for them.
void ModeSelection::Mode5(std::string sceneName) {
    if (buy(5)) start_sequence("OpenMini", sceneName);
}
void ModeSelection::Mode6(std::string sceneName) {
    if (buy(6)) start_sequence("OpenMini", sceneName);
}
void ModeSelection::Mode7(std::string sceneName) {
    if (buy(7)) start_sequence("OpenMini", sceneName);
}
// Number 8 ties this mode to price index 7 and the key "MODE_8_unlock"; foot surgery below follows
// with 9.
void ModeSelection::Mode_Genral() {
    if (buy(8)) ModeGenralButtonMethod();
}
void ModeSelection::Mode_FootSurgery() {
    if (buy(9)) ModeFootSurgeryButtonMethod();
}

void ModeSelection::pressButton(const engine::Ref<engine::GameObject>& button) {
    btnGO = button;
    btnGO->transform().set_local_scale(engine::Vector3::one());
}

// Accepts null so that the result of row() can be passed straight in; a row with an empty sequence
// does nothing either. Any other row needs its button set, because the button is used without a
// check.
void ModeSelection::press(const ModeRow* r) {
    if (!r || r->sequence.empty()) return;
    pressButton(r->button);
    if (r->hideBanner)
        if (engine::Ref<services::Tavrisk> tavrisk = services::Tavrisk::Instance()) tavrisk->hideBanner();
    // Started by its text name, so the row's sequence must be one that register_type registers.
    start_sequence(r->sequence);
    // Done after the start, so this tap still counts and only later ones are refused.
    if (r->lockButton)
        engine::Ref<engine::Button>(r->button->get_component<engine::Button>())->interactable = false;
}

// The ButtonMethod openers make no purchase check of their own. The name picks the row, and the
// row decides the scene, banner and button handling.
void ModeSelection::Mode1ButtonMethod() {
    press(row("PlayEMode1"));
}
void ModeSelection::Mode2ButtonMethod() {
    press(row("PlayEMode2"));
}
void ModeSelection::Mode3ButtonMethod() {
    press(row("PlayEMode3"));
}
void ModeSelection::Mode4ButtonMethod() {
    press(row("PlayEMode4"));
}
void ModeSelection::Mode5ButtonMethod() {
    press(row("PlayEMode5"));
}
void ModeSelection::ModeGenralButtonMethod() {
    press(row("PlayEMode_Genral"));
}
void ModeSelection::ModeFootSurgeryButtonMethod() {
    press(row("PlayEMode_FootSurgery"));
}
void ModeSelection::ModeInjectionButtonMethod() {
    press(row("PlayEMode_Injection"));
}

// Opens a scene the way Mode5 does, but without a price.
void ModeSelection::MiniGame_ButtonMethod(std::string sceneName) {
    start_sequence("OpenMini", sceneName);
}

// Opens the first row marked vipCustomer and stops there. It goes past buy and press, so no coins
// are checked and no button is touched.
void ModeSelection::VipCostumer() {
    for (const ModeRow& r : modes) {
        if (!r.vipCustomer) continue;
        start_sequence(r.sequence);
        // The hospital is told while a scene row still has its waits ahead, so it hears before the
        // new scene loads. An unknown area or an entry without this hook is passed over, and the
        // mode opens all the same.
        if (const kit::HospitalEntry* entry = kit::hospital(r.area); entry && entry->forNotification)
            entry->forNotification();
        return;
    }
    engine::log_error("ModeSelection: no mode takes the special customer");
}

// The name is taken by value because the coroutine keeps its own copy across the waits; a
// reference could outlive the caller's string. The waits add up to 0.3 + 1 + 1 = 2.3 seconds
// before the load.
engine::Sequence ModeSelection::openScene(std::string sceneName) {
    // Called before the first wait, so the exit popup's class is told at once and not after the
    // delay.
    Exit_HeartInjection::LoadStarts();
    co_await engine::Wait{0.3f};
    loadingGO->set_active(true);
    if (engine::Ref<services::Tavrisk> tavrisk = services::Tavrisk::Instance()) tavrisk->hideBanner();
    co_await engine::Wait{1};
    // By now the loading object has been up for a second, and one more second passes between this
    // call and the scene load.
    services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    co_await engine::Wait{1};
    engine::load_scene(sceneName);
}

// The panel belongs to the current scene, so this path needs no loading object, ad or LoadStarts
// call.
engine::Sequence ModeSelection::openPanel() {
    co_await engine::Wait{0.005f};
    MiniGamesPanal->set_active(true);
}

// The co_return makes this a coroutine that ends at once, which gives openRow a valid sequence to
// return when the row is not found.
engine::Sequence ModeSelection::nothing() {
    co_return;
}

// A plain function, not a coroutine: the row is read during the call, and openScene receives its
// own copy of the scene name. Neither the string_view nor the row pointer has to survive a wait.
engine::Sequence ModeSelection::openRow(std::string_view sequence) {
    const ModeRow* r = row(sequence);
    if (!r) return nothing();
    return r->panel ? openPanel() : openScene(r->scene);
}

// For each PlayEMode sequence the text here must match both the row's `sequence` and the name in
// register_type.
engine::Sequence ModeSelection::PlayEMode1() {
    return openRow("PlayEMode1");
}
engine::Sequence ModeSelection::PlayEMode2() {
    return openRow("PlayEMode2");
}
engine::Sequence ModeSelection::PlayEMode3() {
    return openRow("PlayEMode3");
}
engine::Sequence ModeSelection::PlayEMode4() {
    return openRow("PlayEMode4");
}
engine::Sequence ModeSelection::PlayEMode5() {
    return openRow("PlayEMode5");
}
engine::Sequence ModeSelection::PlayEMode_Genral() {
    return openRow("PlayEMode_Genral");
}
engine::Sequence ModeSelection::PlayEMode_FootSurgery() {
    return openRow("PlayEMode_FootSurgery");
}
engine::Sequence ModeSelection::PlayEMode_Injection() {
    return openRow("PlayEMode_Injection");
}
engine::Sequence ModeSelection::OpenMini(std::string sceneName) {
    return openScene(std::move(sceneName));
}

// A panel row with hideBanner set has hidden the banner on the way in, so it is brought back here.
void ModeSelection::ClosePanal() {
    showBanner();
    MiniGamesPanal->set_active(false);
}

void ModeSelection::GoToMM() {
    Exit_HeartInjection::LoadStarts();
    engine::load_scene("MainMenu");
}

// The reward callback holds a Ref and not a bare this, since it is called when the video ends. The
// second callback only shows a popup and pays nothing.
void ModeSelection::ShowRewardVedio() {
    engine::Ref<ModeSelection> self(this);
    services::Tavrisk::Instance()->showRewardedVideoAds(
        "Gameplay", [self] { self->Give_VedioReward(); },
        [] { services::VideoUnavailablePresenter::Instance()->ShowVideoUnavailablePopup(); });
}

void ModeSelection::RewardedVideoComplete() {
    Give_VedioReward();
}

// Each call pays 100, so 250 becomes 350; call it once per reward. The total is saved before
// updateCoins, which reads the saved value.
void ModeSelection::Give_VedioReward() {
    kit::MyUtils::SetInt(MyConstants::TotalCoins, coins() + 100);
    if (RewardPartical) RewardPartical->play();
    updateCoins();
    _donthaveCoins->set_active(false);
}

}  // namespace frame

namespace engine {

// Keys that are absent keep the defaults of ModeRow. An unknown key reports an error and ends the
// read, so a misspelled field doesn't pass unnoticed.
void FieldCodec<frame::ModeRow>::read(const Json& j, frame::ModeRow& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("expected a mode row (an object)");
    for (auto& [key, value] : j.items()) {
        if (key == "mode") {
            FieldCodec<int>::read(value, out.mode, ctx);
        } else if (key == "sequence") {
            FieldCodec<std::string>::read(value, out.sequence, ctx);
        } else if (key == "scene") {
            FieldCodec<std::string>::read(value, out.scene, ctx);
        } else if (key == "button") {
            FieldCodec<Ref<GameObject>>::read(value, out.button, ctx);
        } else if (key == "lockMark") {
            FieldCodec<Ref<GameObject>>::read(value, out.lockMark, ctx);
        } else if (key == "hideBanner") {
            FieldCodec<bool>::read(value, out.hideBanner, ctx);
        } else if (key == "lockButton") {
            FieldCodec<bool>::read(value, out.lockButton, ctx);
        } else if (key == "panel") {
            FieldCodec<bool>::read(value, out.panel, ctx);
        } else if (key == "area") {
            FieldCodec<std::string>::read(value, out.area, ctx);
        } else if (key == "vipCustomer") {
            FieldCodec<bool>::read(value, out.vipCustomer, ctx);
        } else {
            return ctx.error("a mode row has no field \"" + key + "\"");
        }
    }
}

// Covers the two object references, the only fields that point at other objects. A new Ref in
// ModeRow has to be added here as well as in read.
void FieldCodec<frame::ModeRow>::remap(frame::ModeRow& row, const RemapFn& fn) {
    FieldCodec<Ref<GameObject>>::remap(row.button, fn);
    FieldCodec<Ref<GameObject>>::remap(row.lockMark, fn);
}

}  // namespace engine

namespace frame {

// Scene data and start_sequence find members by these strings, so renaming one means changing the
// data and the rows too. btnGO and _sc are not listed because they are set at run time.
void ModeSelection::register_type() {
    engine::Registry::instance()
        .add<ModeSelection>("ModeSelection")
        .field("mode1Button", &ModeSelection::mode1Button)
        .field("mode2Button", &ModeSelection::mode2Button)
        .field("mode3Button", &ModeSelection::mode3Button)
        .field("mode4Button", &ModeSelection::mode4Button)
        .field("mode5Button", &ModeSelection::mode5Button)
        .field("modeGenralSurgeryButton", &ModeSelection::modeGenralSurgeryButton)
        .field("modeFootSurgeryButton", &ModeSelection::modeFootSurgeryButton)
        .field("modeInjectionSurgeryButton", &ModeSelection::modeInjectionSurgeryButton)
        .field("loadingGO", &ModeSelection::loadingGO)
        .field("MiniGamesPanal", &ModeSelection::MiniGamesPanal)
        .field("_mode", &ModeSelection::_mode)
        .field("_requirdCoinText", &ModeSelection::_requirdCoinText)
        .field("_coinRequired", &ModeSelection::_coinRequired)
        .field("_notEnoughCoinPopup", &ModeSelection::_notEnoughCoinPopup)
        .field("_coinrequiredText", &ModeSelection::_coinrequiredText)
        .field("_coinText", &ModeSelection::_coinText)
        .field("RewardPartical", &ModeSelection::RewardPartical)
        .field("_donthaveCoins", &ModeSelection::_donthaveCoins)
        .field("Mini1", &ModeSelection::Mini1)
        .field("Mini2", &ModeSelection::Mini2)
        .field("Mini3", &ModeSelection::Mini3)
        .field("miniFootHyper", &ModeSelection::miniFootHyper)
        .field("modes", &ModeSelection::modes)
        .method("Mode_Heart", &ModeSelection::Mode_Heart)
        .method("Mode_Eye", &ModeSelection::Mode_Eye)
        .method("Mode_Dentist", &ModeSelection::Mode_Dentist)
        .method("Mode4", &ModeSelection::Mode4)
        .method("Mode5", &ModeSelection::Mode5)
        .method("Mode6", &ModeSelection::Mode6)
        .method("Mode7", &ModeSelection::Mode7)
        .method("Mode_Genral", &ModeSelection::Mode_Genral)
        .method("Mode_FootSurgery", &ModeSelection::Mode_FootSurgery)
        .method("Mode1ButtonMethod", &ModeSelection::Mode1ButtonMethod)
        .method("Mode2ButtonMethod", &ModeSelection::Mode2ButtonMethod)
        .method("Mode3ButtonMethod", &ModeSelection::Mode3ButtonMethod)
        .method("Mode4ButtonMethod", &ModeSelection::Mode4ButtonMethod)
        .method("Mode5ButtonMethod", &ModeSelection::Mode5ButtonMethod)
        .method("ModeGenralButtonMethod", &ModeSelection::ModeGenralButtonMethod)
        .method("ModeFootSurgeryButtonMethod", &ModeSelection::ModeFootSurgeryButtonMethod)
        .method("ModeInjectionButtonMethod", &ModeSelection::ModeInjectionButtonMethod)
        .method("MiniGame_ButtonMethod", &ModeSelection::MiniGame_ButtonMethod)
        .method("OpenMode", &ModeSelection::OpenMode)
        .method("VipCostumer", &ModeSelection::VipCostumer)
        .method("ClosePanal", &ModeSelection::ClosePanal)
        .method("GoToMM", &ModeSelection::GoToMM)
        .method("CheckLocked", &ModeSelection::CheckLocked)
        .method("updateCoins", &ModeSelection::updateCoins)
        .method("ShowRewardVedio", &ModeSelection::ShowRewardVedio)
        .method("RewardedVideoComplete", &ModeSelection::RewardedVideoComplete)
        .method("Give_VedioReward", &ModeSelection::Give_VedioReward)
        .sequence("PlayEMode1", &ModeSelection::PlayEMode1)
        .sequence("PlayEMode2", &ModeSelection::PlayEMode2)
        .sequence("PlayEMode3", &ModeSelection::PlayEMode3)
        .sequence("PlayEMode4", &ModeSelection::PlayEMode4)
        .sequence("PlayEMode5", &ModeSelection::PlayEMode5)
        .sequence("PlayEMode_Genral", &ModeSelection::PlayEMode_Genral)
        .sequence("PlayEMode_FootSurgery", &ModeSelection::PlayEMode_FootSurgery)
        .sequence("PlayEMode_Injection", &ModeSelection::PlayEMode_Injection)
        .sequence("OpenMini", &ModeSelection::OpenMini);
}

}  // namespace frame
