#include "frame/Gameplay_Selection.h"

#include <charconv>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "eye/Constants_Eye.h"
#include "eye/MyConstants_Eye.h"
#include "eye/MyUtils_Eye.h"
#include "eye/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/VaccinationCenterAssigner.h"
#include "general/SelectionManager.h"
#include "general/SoundController.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/selectionManager.h"
#include "platform/Services.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

namespace {

void log_event(const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event("LevelProgression", {{parameter, value}});
}

engine::Prefs& prefs() {
    return engine::Prefs::current();
}

// Once a general scene has run, its music object is the run's kept one: that is what the hub silences.
engine::Ref<engine::GameObject> generalMusic(const engine::Ref<engine::GameObject>& hubOwn) {
    return GeneralHospital_Module::DontDestroy::live_object(hubOwn.get());
}

}  // namespace

void Gameplay_Selection::Start() {
    Tavrisk::Instance()->ShowBanner("Gameplay", platform::AdSize::banner(), platform::AdPosition::Top,
                                    platform::BannerAnchor::TopCenter, false, true);
    motherBank()->set_active(false);
    if (engine::GameObject* bank = eyeBank()) bank->set_active(false);
    generalMusic(SoundController_Genral)->set_active(false);
    if (next)
        openNextLevel(_currentGamePlayNo);
    else
        Loading->set_active(false);
    SetMyAvatar();
    CheckUnlock();
}

void Gameplay_Selection::openNextLevel(int n) {
    if (n <= 8) {
        MotherLevelSelected(n);
    } else if (n <= 13) {
        engine::log_info("_currentGamePlayNo : " + std::to_string(n));
        if (auto name = sceneAt(_levelNames, n - 8, "_levelNames")) PlayClick(*name);
    } else if (n <= 22) {
        EyeHospitalSelected(n - 14);
    } else if (n <= 27) {
        FootHyperSelected(n - 22);
    } else {
        FootHyperSelected(engine::Random::range(6, 10));
        log_event("PlayedAll", "Level " + std::to_string(n));
    }
}

std::optional<std::string> Gameplay_Selection::sceneAt(const std::vector<std::string>& names, int index,
                                                       const char* list) {
    if (index >= 0 && index < static_cast<int>(names.size())) return names[index];
    engine::log_error(std::string("Gameplay_Selection: ") + list + " has no entry " + std::to_string(index));
    return std::nullopt;
}

void Gameplay_Selection::SetCurrentGameplayNo(int /*no*/) {
    engine::GameObject* selected = engine::EventSystem::current_selected_game_object();
    if (!selected) return;
    engine::GameObject* button = engine::find(selected->name());
    engine::Text* label = button ? button->get_component_in_children<engine::Text>() : nullptr;
    if (!label) return;
    // A label that is not a whole number is ignored rather than read as some level.
    int number = 0;
    const std::string& text = label->text;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::log_warning("Gameplay_Selection: level label \"" + text + "\" is not a number");
        return;
    }
    log_event("LevelStarted", text);
    _currentGamePlayNo = number - 1;
    engine::log_info("_currentGamePlayNo : " + std::to_string(_currentGamePlayNo));
}

engine::Ref<engine::GameObject> Gameplay_Selection::motherBank() const {
    // The hub's own bank goes when a kept one exists; the run's kept bank is the one to switch.
    return Mother_Module::SoundControlPanel::bank_object(SoundController_Mother.get());
}

void Gameplay_Selection::MotherLevelSelected(int levelNo) {
    engine::Ref<engine::GameObject> bank = motherBank();
    bank->set_active(true);
    engine::Ref<Mother_Module::SoundControlPanel>(bank->get_component<Mother_Module::SoundControlPanel>())
        ->playBGM();
    // The module's level end opens its next button and the path's next mark by this number.
    Mother_Module::selectionManager::startFromPath(levelNo);
    if (auto name = sceneAt(_SceaneNames, levelNo, "_SceaneNames")) start_sequence("LoadingAndAd", *name);
}

void Gameplay_Selection::GenralHospitalLevelSelected(int levelNo) {
    generalMusic(SoundController_Genral)->set_active(true);
    if (auto name = sceneAt(_levelNames, levelNo, "_levelNames")) PlayClick(*name);
}

void Gameplay_Selection::PlayClick(std::string surgeryName) {
    ProvideMeLevelNo(surgeryName);
    start_sequence("LoadingAndAd", surgeryName);
}

void Gameplay_Selection::ProvideMeLevelNo(const std::string& name) {
    for (size_t i = 0; i < _levelNames.size(); ++i)
        if (_levelNames[i] == name) GeneralHospital_Module::SelectionManager::_Levelno = static_cast<int>(i);
}

engine::GameObject* Gameplay_Selection::eyeBank() const {
    // The hub's own copy removes itself once a bank is kept, so the bank is the kept one whenever there is
    // one.
    if (engine::Ref<::SoundController_Eye> live = ::SoundController_Eye::instance)
        return &live->game_object();
    return SoundController_Eye.get();
}

void Gameplay_Selection::EyeHospitalSelected(int levelNo) {
    if (engine::GameObject* bank = eyeBank()) bank->set_active(true);
    MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, 1);
    Constants_Eye::GP_NO = levelNo + 1;
    if (auto name = sceneAt(level_Name, levelNo, "level_Name")) start_sequence("LoadingAndAd", *name);
}

void Gameplay_Selection::FootHyperSelected(int levelNo) {
    prefs().set_int("CurrentLevelIndex_Hyper", levelNo);
    start_sequence("LoadingAndAd", std::string("Gameplay_Hyper"));
}

void Gameplay_Selection::PlayInjection() {
    start_sequence("LoadingAndAd", std::string("Injection"));
}

engine::Sequence Gameplay_Selection::LoadingAndAd(std::string name) {
    Exit_HeartInjection::LoadStarts();
    if (!next) {
        Loading->set_active(true);
        co_await engine::Wait{1};
        Tavrisk::Instance()->ShowInterestitial("Gameplay");
    }
    co_await engine::Wait{2};
    next = false;
    engine::load_scene(name);
}

void Gameplay_Selection::goHome() {
    start_sequence("_Gohome");
}

engine::Sequence Gameplay_Selection::_Gohome() {
    Exit_HeartInjection::LoadStarts();
    Loading->set_active(true);
    if (DateChecker::Instance()->isAhead) Tavrisk::Instance()->ShowInterestitial("Gameplay");
    co_await engine::Wait{2};
    engine::load_scene("MainMenu");
}

engine::Sprite Gameplay_Selection::presetAvatar() const {
    int index = prefs().get_int("Avatar");
    if (index >= 0 && index < static_cast<int>(Avatars.size())) return Avatars[index];
    return Avatars.empty() ? engine::Sprite() : Avatars.front();
}

engine::Sprite Gameplay_Selection::loadPicture(const std::string& path) {
    auto bytes = engine::read_text_file(path);
    std::shared_ptr<engine::Texture2D> texture = bytes ? engine::Texture2D::from_png(*bytes, false) : nullptr;
    if (!texture) return {};
    engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return engine::Sprite::create(texture, whole, {0, 0});
}

void Gameplay_Selection::SetMyAvatar() {
    if (prefs().get_int("AvatarSelected") != 1) {
        SelectYourAvatar->set_active(true);
        return;
    }
    std::string path = prefs().get_string("ProfilePath");
    if (!path.empty()) {
        Avatar_Sprite = loadPicture(path);
        if (!Avatar_Sprite) engine::log_info("Couldn't load texture from " + path);
        return;
    }
    Avatar_Sprite = presetAvatar();
}

void Gameplay_Selection::putAvatarOnMarker() {
    engine::Ref<engine::Button> button = levels.at(lastUnlockedLevel);
    engine::Ref<engine::Transform> marker(button->transform().get_child(1));
    engine::Ref<engine::Transform> picture(marker->get_child(0));
    engine::Ref<engine::Image>(picture->game_object().get_component<engine::Image>())->sprite = Avatar_Sprite;
    marker->game_object().set_active(true);
}

void Gameplay_Selection::CheckUnlock() {
    for (size_t a = 1; a < levels.size(); ++a) {
        if (prefs().get_int("level" + std::to_string(a)) != 1) continue;
        levels[a]->interactable = true;
        lastUnlockedLevel = static_cast<int>(a);
    }
    putAvatarOnMarker();
    for (int i = 1; i < lastUnlockedLevel; ++i)
        levels.at(i)->interactable = true;
}

void Gameplay_Selection::SelectAvatar(int Av_num) {
    prefs().set_string("ProfilePath", "");
    prefs().set_int("Avatar", Av_num);
    Avatar_Sprite = presetAvatar();
    putAvatarOnMarker();
    SelectYourAvatar->set_active(false);
    prefs().set_int("AvatarSelected", 1);
    _Vca->ShowNewEventPopUP();
}

void Gameplay_Selection::ShowMediaPicker() {
    engine::Ref<Gameplay_Selection> self(this);
    platform::Services::current().gallery().pick_image([self](const std::optional<std::string>& path) {
        if (!path || !self) return;
        engine::Sprite picture = loadPicture(*path);
        if (!picture) {
            engine::log_info("Couldn't load texture from " + *path);
            return;
        }
        prefs().set_string("ProfilePath", *path);
        self->Avatar_Sprite = picture;
        self->putAvatarOnMarker();
        self->SelectYourAvatar->set_active(false);
        prefs().set_int("AvatarSelected", 1);
    });
}

void Gameplay_Selection::register_type() {
    engine::Registry::instance()
        .add<Gameplay_Selection>("Gameplay_Selection")
        .field("levels", &Gameplay_Selection::levels)
        .field("Loading", &Gameplay_Selection::Loading)
        .field("SoundController_Mother", &Gameplay_Selection::SoundController_Mother)
        .field("SoundController_Eye", &Gameplay_Selection::SoundController_Eye)
        .field("SoundController_Genral", &Gameplay_Selection::SoundController_Genral)
        .field("_SceaneNames", &Gameplay_Selection::_SceaneNames)
        .field("_levelNames", &Gameplay_Selection::_levelNames)
        .field("level_Name", &Gameplay_Selection::level_Name)
        .field("SelectYourAvatar", &Gameplay_Selection::SelectYourAvatar)
        .field("Avatars", &Gameplay_Selection::Avatars)
        .field("_Vca", &Gameplay_Selection::_Vca)
        .method("SetCurrentGameplayNo", &Gameplay_Selection::SetCurrentGameplayNo)
        .method("MotherLevelSelected", &Gameplay_Selection::MotherLevelSelected)
        .method("GenralHospitalLevelSelected", &Gameplay_Selection::GenralHospitalLevelSelected)
        .method("PlayClick", &Gameplay_Selection::PlayClick)
        .method("EyeHospitalSelected", &Gameplay_Selection::EyeHospitalSelected)
        .method("FootHyperSelected", &Gameplay_Selection::FootHyperSelected)
        .method("PlayInjection", &Gameplay_Selection::PlayInjection)
        .method("SelectAvatar", &Gameplay_Selection::SelectAvatar)
        .method("ShowMediaPicker", &Gameplay_Selection::ShowMediaPicker)
        .method("goHome", &Gameplay_Selection::goHome)
        .sequence("LoadingAndAd", &Gameplay_Selection::LoadingAndAd)
        .sequence("_Gohome", &Gameplay_Selection::_Gohome);
    engine::RunStatics::add("Gameplay_Selection", [] {
        next = false;
        _currentGamePlayNo = 0;
    });
}
