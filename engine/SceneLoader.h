#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflection.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Builds objects from scene and prefab files. Nothing it builds takes part in the frame until the engine
// adopts it, so a broken file leaves the running scene untouched.
class SceneLoader {
  public:
    struct Result {
        bool ok = false;
        std::vector<GameObject*> roots;
        std::vector<std::string> errors;  // "file: object path: field: problem"
        std::optional<int> frame_rate;
    };

    explicit SceneLoader(Engine& engine);

    Result build_scene_text(const std::string& text, const std::string& file);
    // A prefab instance under `parent` (or a new root); null with logged errors on failure.
    GameObject* build_prefab(std::string_view name, Transform* parent);

    // Validates a scene file by building it in a scratch engine; returns every problem.
    static std::vector<std::string> check_scene(const std::string& text, const std::string& file,
                                                std::shared_ptr<class Assets> assets);
    static std::string parse_error_text(const std::string& text, const std::exception& e,
                                        const std::string& file);

  private:
    struct Deferred {
        const Json* value;  // inside the file being built, or a prefab's document in documents_
        std::function<std::string(GameObject*, const Json&)> resolve;
        std::string where;
        GameObject* scope;  // prefab root for prefab-relative paths, null for scene paths
    };
    class Context;

    GameObject* build_object(const Json& spec, Transform* parent, const std::string& path, GameObject* scope,
                             int depth);
    GameObject* build_prefab_instance(const Json& spec, Transform* parent, const std::string& path,
                                      int depth);
    void apply_common(GameObject& o, const Json& spec, const std::string& path, GameObject* scope,
                      bool is_override, int depth);
    void read_transform(GameObject& o, const Json& t, const std::string& key, const std::string& path,
                        GameObject* scope);
    void apply_component(GameObject& o, const Json& cspec, const std::string& path, GameObject* scope,
                         bool patch);
    GameObject* resolve_path(std::string_view path, GameObject* scope) const;
    void resolve_all();
    void error(const std::string& where, const std::string& message);

    Engine& engine_;
    std::string file_;
    std::vector<GameObject*> roots_;
    std::vector<Deferred> deferred_;
    std::vector<std::shared_ptr<const Json>> documents_;  // prefab documents, kept until references resolve
    std::vector<std::string> errors_;
    std::set<std::string> prefab_stack_;
};

// A prefab named in scene data, for components that instantiate it ({"prefab": "Name"} or "Name").
struct PrefabRef {
    std::string name;
    bool empty() const { return name.empty(); }
};

template <>
struct FieldCodec<PrefabRef> {
    static void read(const Json& j, PrefabRef& out, FieldContext& ctx);
    static void remap(PrefabRef&, const RemapFn&) {}
};

}  // namespace engine
