#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "levelgames/footcare/FootCareTool.h"

namespace levelgames {

// The soap: each rub over the dirt (counted when the soap leaves it) fades the dirt a little and uncovers a
// few foam bubbles; when too few are left to uncover, its step ends.
class Soap : public FootCareTool {
  public:
    std::vector<engine::Ref<engine::GameObject>> AvaliableObjets;
    int NumberOfobjectsOpenPerHit = 1;
    int RamdomNumber = 0;
    float Fade = 0;
    float FadeIntensity = 0.01f;
    float fadeLimitForSoap = 0.4f;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::AudioSource> SoapSound, BubbleSound;

    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollitionWork(engine::Collider2D& other);
    void OpenRandomObject(engine::GameObject& target);
    void FadeMe(engine::SpriteRenderer& renderer);
    void CloseMe(engine::SpriteRenderer& renderer);
    void ToolWorkCompleted();
    static void register_type();
};

// The water: washes the foam away bubble by bubble, fading the dirt further, and hides the dirt when enough
// bubbles are gone.
class WaterMachine : public FootCareTool {
  public:
    std::vector<engine::Ref<engine::GameObject>> Removed_Objets;
    int NumberOfSoapParticals = 0;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::SpriteRenderer> Gandagi;
    float fadeLimitForShower = 0;
    float fadeIntensity = 0.05f;
    engine::Ref<engine::AudioSource> panisound;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollitionWork(engine::Collider2D& other);
    void OncollisonExitWork(engine::Collider2D& other);
    void ClosePartiacl();
    void FadeMe();
    void CloseMe();
    void ToolWorkCompleted();
    static void register_type();
};

}  // namespace levelgames
