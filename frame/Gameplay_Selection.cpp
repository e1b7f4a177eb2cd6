/*
 * Runs the level path: it turns a level number or a tapped button into a PathStep, tells that
 * step's hospital which level opens, and loads the scene through LoadingAndAd. Start either opens
 * the step for _currentGamePlayNo, when next is set, or shows the path. The avatar part picks a
 * preset or gallery picture, saves the choice through MyUtils and puts it on the marker of the
 * last unlocked level. The steps come from scene data, read by the FieldCodec near the end.
 */
#include "frame/Gameplay_Selection.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Keys.h"
#include "frame/VaccinationCenterAssigner.h"
#include "kit/HospitalEntry.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "kit/SoundBank.h"
#include "platform/Services.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

namespace frame {

namespace {

void log_event(const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event("LevelProgression", {{parameter, value}});
}

}  // namespace

void Gameplay_Selection::Start() {
    services::Tavrisk::Instance()->ShowBanner("Gameplay", platform::AdSize::banner(),
                                              platform::AdPosition::Top, platform::BannerAnchor::TopCenter,
                                              false, true);
    kit::SoundBank::switch_off_in("LevelPath");
    // The hub's own bank objects, where no hospital's bank was kept before them.
    for (const auto& own : {SoundController_Mother, SoundController_Eye, SoundController_Genral})
        if (own) own->set_active(false);
    if (next)
        openNextLevel(_currentGamePlayNo);
    else
        Loading->set_active(false);
    // The order matters: SetMyAvatar chooses the sprite that CheckUnlock then puts on the marker.
    SetMyAvatar();
    CheckUnlock();
}

// Takes the first step whose `to` is not below n, so the steps must be in ascending order of `to`.
// With steps 0 to 4 and 5 to 9, level 6 skips the first and opens the second at index 6 - 5 = 1.
void Gameplay_Selection::openNextLevel(int n) {
    for (const PathStep& step : path) {
        if (n > step.to) continue;
        if (step.logNumber) engine::log_info("_currentGamePlayNo : " + std::to_string(n));
        // Without a random range both ends are equal, and the index is the level's offset within
        // the step.
        bool drawn = step.randomTo > step.randomFrom;
        open(step, drawn ? engine::Random::range(step.randomFrom, step.randomTo) : n - step.from, false);
        if (!step.event.empty()) log_event(step.event, "Level " + std::to_string(n));
        return;
    }
    engine::log_error("Gameplay_Selection: the path has no step " + std::to_string(n));
}

// Turns a list name from the step data into the member it means; any other name gives null, and
// open then keeps the step's own scene.
const std::vector<std::string>* Gameplay_Selection::list(const std::string& name) const {
    if (name == "_SceaneNames") return &_SceaneNames;
    if (name == "_levelNames") return &_levelNames;
    if (name == "level_Name") return &level_Name;
    return nullptr;
}

void Gameplay_Selection::open(const PathStep& step, int level, bool picked) {
    kit::PathLevel opened{level, step.scene, list(step.scenes), picked};
    const kit::HospitalEntry* entry = kit::hospital(step.area);
    if (!entry) {
        engine::log_error("Gameplay_Selection: no hospital \"" + step.area + "\" is registered");
        return;
    }
    // An index outside the list gives an empty scene: the hospital is still told of the level, but
    // no load starts.
    if (opened.scenes) opened.scene = sceneAt(*opened.scenes, level, step.scenes.c_str()).value_or("");
    if (entry->openLevel) entry->openLevel(opened);
    if (!opened.scene.empty()) start_sequence("LoadingAndAd", opened.scene);
}

// Finds the step whose `pick` holds the calling method's name. The button's number goes through
// unchanged, without subtracting `from` as openNextLevel does.
void Gameplay_Selection::pick(const char* method, int level) {
    for (const PathStep& step : path)
        if (step.pick == method) return open(step, level, true);
    engine::log_error(std::string("Gameplay_Selection: no path step is picked by ") + method);
}

std::optional<std::string> Gameplay_Selection::sceneAt(const std::vector<std::string>& names, int index,
                                                       const char* list) {
    if (index >= 0 && index < static_cast<int>(names.size())) return names[index];
    engine::log_error(std::string("Gameplay_Selection: ") + list + " has no entry " + std::to_string(index));
    return std::nullopt;
}

// The argument is ignored; the level comes from the text on the selected button, which is found
// again by its name.
void Gameplay_Selection::SetCurrentGameplayNo(int /*no*/) {
    engine::GameObject* selected = engine::EventSystem::current_selected_game_object();
    if (!selected) return;
    engine::GameObject* button = engine::find(selected->name());
    engine::Text* label = button ? button->get_component_in_children<engine::Text>() : nullptr;
    if (!label) return;
    // A label that is not a whole number is ignored rather than read as some level.
    int number = 0;
    const std::string& text = label->text;
    // from_chars stops at the first character that does not fit, so "12a" gives 12 with `end`
    // short of the text's end; the second test rejects it. Empty or overflowing text sets the
    // error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::log_warning("Gameplay_Selection: level label \"" + text + "\" is not a number");
        return;
    }
    log_event("LevelStarted", text);
    // Labels count from 1 and the path from 0, so label "7" stores 6.
    _currentGamePlayNo = number - 1;
    engine::log_info("_currentGamePlayNo : " + std::to_string(_currentGamePlayNo));
}

void Gameplay_Selection::MotherLevelSelected(int levelNo) {
    pick("MotherLevelSelected", levelNo);
}

void Gameplay_Selection::GenralHospitalLevelSelected(int levelNo) {
    pick("GenralHospitalLevelSelected", levelNo);
}

// The name serves as the scene to load, so it must be a scene name; the hospital hears of it
// before the loading starts.
void Gameplay_Selection::PlayClick(std::string surgeryName) {
    ProvideMeLevelNo(surgeryName);
    start_sequence("LoadingAndAd", surgeryName);
}

void Gameplay_Selection::ProvideMeLevelNo(const std::string& name) {
    // A level named by its scene in `_levelNames`: the hospital of that list's step learns it.
    for (const PathStep& step : path) {
        // Only the first step that uses _levelNames counts. The index is passed as 0, so the
        // hospital has to go by the scene name.
        if (step.scenes != "_levelNames") continue;
        const kit::HospitalEntry* entry = kit::hospital(step.area);
        if (entry && entry->openLevel) entry->openLevel({0, name, &_levelNames, false});
        return;
    }
}

void Gameplay_Selection::EyeHospitalSelected(int levelNo) {
    pick("EyeHospitalSelected", levelNo);
}

void Gameplay_Selection::FootHyperSelected(int levelNo) {
    pick("FootHyperSelected", levelNo);
}

void Gameplay_Selection::PlayInjection() {
    start_sequence("LoadingAndAd", std::string("Injection"));
}

// Blocks the back key before the first wait, so it stays blocked through the whole delay. A tapped
// level shows the loading cover, asks for an ad after 1 s and loads after 3 s; a level opened
// through next loads after 2 s with no ad. The name is taken by value because it must outlive the
// waits.
engine::Sequence Gameplay_Selection::LoadingAndAd(std::string name) {
    Exit_HeartInjection::LoadStarts();
    if (!next) {
        Loading->set_active(true);
        co_await engine::Wait{1};
        services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    }
    co_await engine::Wait{2};
    // Cleared only after the test above has used it, so one setting serves one opening.
    next = false;
    engine::load_scene(name);
}

void Gameplay_Selection::goHome() {
    start_sequence("_Gohome");
}

engine::Sequence Gameplay_Selection::_Gohome() {
    Exit_HeartInjection::LoadStarts();
    Loading->set_active(true);
    if (services::DateChecker::Instance()->isAhead)
        services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    co_await engine::Wait{2};
    engine::load_scene("MainMenu");
}

// An index outside the list falls back to the first avatar, and an empty list gives an empty
// sprite.
engine::Sprite Gameplay_Selection::presetAvatar() const {
    int index = kit::MyUtils::GetInt(MyConstants::AVATAR);
    if (index >= 0 && index < static_cast<int>(Avatars.size())) return Avatars[index];
    return Avatars.empty() ? engine::Sprite() : Avatars.front();
}

// A missing file or one that does not decode gives an empty sprite, which callers test for.
// Otherwise the sprite covers the whole texture.
engine::Sprite Gameplay_Selection::loadPicture(const std::string& path) {
    auto bytes = engine::read_text_file(path);
    std::shared_ptr<engine::Texture2D> texture = bytes ? engine::Texture2D::from_png(*bytes, false) : nullptr;
    if (!texture) return {};
    engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return engine::Sprite::create(texture, whole, {0, 0});
}

// With no avatar chosen yet, this opens the chooser and leaves Avatar_Sprite as it is. A saved
// picture path takes precedence over the preset index.
void Gameplay_Selection::SetMyAvatar() {
    if (kit::MyUtils::GetInt(MyConstants::AVATAR_SELECTED) != 1) {
        SelectYourAvatar->set_active(true);
        return;
    }
    std::string path = kit::MyUtils::GetString(MyConstants::PROFILE_PATH);
    if (!path.empty()) {
        Avatar_Sprite = loadPicture(path);
        if (!Avatar_Sprite) engine::log_info("Couldn't load texture from " + path);
        return;
    }
    Avatar_Sprite = presetAvatar();
}

// Relies on the button's layout in the scene: its second child is the marker, whose first child
// carries the picture's Image. Reordering those children breaks this.
void Gameplay_Selection::putAvatarOnMarker() {
    engine::Ref<engine::Button> button = levels.at(lastUnlockedLevel);
    engine::Ref<engine::Transform> marker(button->transform().get_child(1));
    engine::Ref<engine::Transform> picture(marker->get_child(0));
    engine::Ref<engine::Image>(picture->game_object().get_component<engine::Image>())->sprite = Avatar_Sprite;
    marker->game_object().set_active(true);
}

// Level 0 is skipped and keeps the state the scene gave it. The last flagged level becomes
// lastUnlockedLevel, and the second loop opens those below it: if only 5 is flagged, 1 to 4 become
// playable too.
void Gameplay_Selection::CheckUnlock() {
    for (size_t a = 1; a < levels.size(); ++a) {
        if (kit::MyUtils::GetInt(MyConstants::path_level(a)) != 1) continue;
        levels[a]->interactable = true;
        lastUnlockedLevel = static_cast<int>(a);
    }
    putAvatarOnMarker();
    for (int i = 1; i < lastUnlockedLevel; ++i)
        levels.at(i)->interactable = true;
}

// The picture path is emptied because SetMyAvatar would prefer it on the next visit. The index
// must be stored before presetAvatar, which reads it back.
void Gameplay_Selection::SelectAvatar(int Av_num) {
    kit::MyUtils::SetString(MyConstants::PROFILE_PATH, "");
    kit::MyUtils::SetInt(MyConstants::AVATAR, Av_num);
    Avatar_Sprite = presetAvatar();
    putAvatarOnMarker();
    SelectYourAvatar->set_active(false);
    kit::MyUtils::SetInt(MyConstants::AVATAR_SELECTED, 1);
    _Vca->ShowNewEventPopUP();
}

void Gameplay_Selection::ShowMediaPicker() {
    // The picker may answer after this screen is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<Gameplay_Selection> self(this);
    platform::Services::current().gallery().pick_image([self](const std::optional<std::string>& path) {
        if (!path || !self) return;
        engine::Sprite picture = loadPicture(*path);
        if (!picture) {
            engine::log_info("Couldn't load texture from " + *path);
            return;
        }
        // Saved only once the picture has loaded, so a cancelled or unreadable pick keeps the
        // earlier avatar.
        kit::MyUtils::SetString(MyConstants::PROFILE_PATH, *path);
        self->Avatar_Sprite = picture;
        self->putAvatarOnMarker();
        self->SelectYourAvatar->set_active(false);
        kit::MyUtils::SetInt(MyConstants::AVATAR_SELECTED, 1);
    });
}

}  // namespace frame

namespace engine {

// Reads one step of the path from JSON. Keys may come in any order, and an absent key leaves its
// field untouched.
void FieldCodec<frame::PathStep>::read(const Json& j, frame::PathStep& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("expected a path step (an object)");
    for (auto& [key, value] : j.items()) {
        if (key == "area") {
            FieldCodec<std::string>::read(value, out.area, ctx);
        } else if (key == "from") {
            FieldCodec<int>::read(value, out.from, ctx);
        } else if (key == "to") {
            FieldCodec<int>::read(value, out.to, ctx);
        } else if (key == "scenes") {
            FieldCodec<std::string>::read(value, out.scenes, ctx);
        } else if (key == "scene") {
            FieldCodec<std::string>::read(value, out.scene, ctx);
        } else if (key == "random") {
            // [3, 7] passes; [3, 3] is refused, since openNextLevel takes equal ends to mean that
            // there is no range.
            if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
                !value[1].is_number_integer() || value[1].get<int>() <= value[0].get<int>())
                return ctx.error("random: expected [first, end] with end above first");
            out.randomFrom = value[0].get<int>();
            out.randomTo = value[1].get<int>();
        } else if (key == "logNumber") {
            FieldCodec<bool>::read(value, out.logNumber, ctx);
        } else if (key == "event") {
            FieldCodec<std::string>::read(value, out.event, ctx);
        } else if (key == "pick") {
            FieldCodec<std::string>::read(value, out.pick, ctx);
        } else {
            // Refusing unknown keys makes a misspelt one show up as an error instead of being
            // silently dropped.
            return ctx.error("a path step has no field \"" + key + "\"");
        }
    }
}

}  // namespace engine

namespace frame {

// next and _currentGamePlayNo are not registered as fields, so they are set from code, not from
// scene data.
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
        .field("path", &Gameplay_Selection::path)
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
}

}  // namespace frame
