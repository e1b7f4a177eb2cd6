#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace levelgames {

// Puts objects on spots drawn at random from a list, each spot used once: a copy of a template on the spot,
// or the template itself moved there. The two placers of the foot-care scene are variants of it.
class RandomPlacer : public engine::Behaviour {
  public:
    enum class AssigneOrInt { Intantiate = 0, AssignePostion = 1 };

    std::vector<engine::Ref<engine::GameObject>> AvaliablePostions;
    int RamdomNumber = 0;
    bool AssigneScale = true;
    AssigneOrInt AssigneOrIntantiate = AssigneOrInt::Intantiate;

  protected:
    RandomPlacer() = default;
    // `spotRotation`: a copy takes the spot's rotation rather than none.
    void place(engine::GameObject& tpl, int count, engine::Transform* parent, bool spotRotation);
};

class AsigneObjetsPostions : public RandomPlacer {
  public:
    int Intantiate_Objects = 0;
    void AssigneMe(engine::GameObject& tpl, int count, engine::Transform* parent);
    static void register_type();
};

// Places its own template on the scene's start, copies under its own object.
class AssigneMeRandomPostions : public RandomPlacer {
  public:
    engine::Ref<engine::GameObject> Pref_Object;
    int NumberOfObjectsRequired = 0;
    void Start() override;
    static void register_type();
};

// A spot group for pickable pieces: has its placer put the pieces under it when the scene starts.
class PotionFrom_PickablePoint : public engine::Behaviour {
  public:
    engine::Ref<AsigneObjetsPostions> _asigneObjetsPostions;
    engine::Ref<engine::GameObject> Pref_Objects;
    int NumberOfObjectsRequired = 0;
    void Start() override;
    static void register_type();
};

class AssigneRandomSprite : public engine::Behaviour {
  public:
    std::vector<engine::Sprite> sprites;
    engine::Ref<engine::SpriteRenderer> renderer;
    void Start() override;
    static void register_type();
};

class CheckMyChildCountActive : public engine::Behaviour {
  public:
    bool Completed = false;
    std::vector<engine::Ref<engine::GameObject>> CheckList;
    void CheckMyChilds();
    static void register_type();
};

class Pickable_Tags : public engine::Behaviour {
  public:
    bool Connedted = false;
    static void register_type();
};

// Scene markers without behaviour.
class TakeScreenShort : public engine::Behaviour {};
class AlcaholeWipes : public engine::Behaviour {};
class BloodInjection : public engine::Behaviour {};
class PIckerHelper : public engine::Behaviour {};
class Pull_Clipper : public engine::Behaviour {};

void register_footcare_small_components();

}  // namespace levelgames
