#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "levelgames/footcare/FootCareTool.h"

namespace levelgames {

// The scrubbing machine: counts the clean patches, runs its animation and sounds while it scrubs, and ends
// its step at the last patch.
class NailScrubbingMachine : public FootCareTool {
  public:
    int TotalCount = 0;
    int CurrentCount = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> Sound;
    engine::Ref<engine::AudioSource> SoundForMachineAway;

    void AnimationWork(bool play);
    void CheckMyCount();
    void SoundControl(const engine::Ref<engine::AudioSource>& source, bool on) { switch_source(source, on); }
    void ToolWorkCompleted();
    static void register_type();
};

// A picture the tool's tip erases pixel by pixel, each stroke a line of discs between the tip's places of
// two frames; clean once all but an allowed number of its pixels are gone. The scrub patch and the cream
// layer are its two variants.
class ErasableLayer : public engine::Behaviour {
  public:
    enum class Mytags { Tag_1 = 0, Tag_2, Tag_3, Tag_4, Tag_5, Tag_6, Tag_7 };

    std::shared_ptr<engine::Texture2D> m_Texture;
    std::vector<engine::Color> m_Colors;
    engine::RaycastHit2D hit;
    engine::Ref<engine::SpriteRenderer> spriteRend;
    engine::Color zeroAlpha{0, 0, 0, 0};
    int erSize = 10;
    engine::Vector2 lastPos;  // whole pixels
    bool Drawing = false;
    bool UseVibration = false;
    engine::Ref<engine::GameObject> Tool;
    float MargineThatCanLeft = 0;
    bool IsDone = false;
    int ColoredPixle = 0;
    int totalPixelCount = 0;
    Mytags mytag = Mytags::Tag_1;
    engine::Ref<engine::GameObject> DonePartical;

    void Start() override;
    void Update() override;
    void UpdateTexture();
    void Scrubbing_Work();
    void CountTotalPixel(const engine::Texture2D& texture);
    virtual void checkForCompeletion() = 0;
    virtual void ThisNailCompleted() = 0;

    static void register_type();

  protected:
    ErasableLayer() = default;
    virtual bool works_now() const = 0;
    virtual bool hit_accepted() const = 0;
    // An erased pixel (the scrub patch), or any examined one (the cream layer).
    virtual void after_pixel(bool erased) = 0;
    virtual void on_stroke_frame() {}
    virtual void on_release() {}
    void republish();
};

class DrawLines : public ErasableLayer {
  public:
    engine::Ref<engine::ParticleSystem> Particle;

    void checkForCompeletion() override;
    void ThisNailCompleted() override;
    static void register_type();

  protected:
    bool works_now() const override;
    bool hit_accepted() const override;
    void after_pixel(bool erased) override;
    void on_stroke_frame() override;
    void on_release() override;
    NailScrubbingMachine* machine() const;
};

class ApplyCream : public ErasableLayer {
  public:
    engine::Ref<engine::GameObject> Particle;  // not used
    bool UsePartials = false;

    void checkForCompeletion() override;
    void ThisNailCompleted() override;
    static void register_type();

  protected:
    bool works_now() const override;
    bool hit_accepted() const override;
    void after_pixel(bool) override { checkForCompeletion(); }
};

}  // namespace levelgames
