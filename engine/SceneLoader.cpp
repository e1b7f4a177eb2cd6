/*
 * Builds game objects from the JSON text of a scene or prefab in two passes: objects and plain
 * fields first, references afterwards, because a reference may name an object that comes later.
 * build_object and build_prefab_instance call each other down the tree, and apply_common sets the
 * keys of new objects and of prefab overrides alike. Problems are collected in errors_ while
 * building goes on; if there is one at the end, the built roots are discarded and none is adopted.
 * errors_ and roots_ carry over between builds on one loader, so each build wants a loader of its
 * own.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonNumber.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/internal/World.h"

namespace engine {

namespace {
// Roots are at depth 0 and the test is depth > 64, so 65 levels build and the next is an error. A
// prefab's root counts one level deeper than its instance entry, which bounds recursion through
// prefabs too.
constexpr int kMaxDepth = 64;

// The keys of an object entry, each read once whatever its place in the entry.
struct ObjectKeys {
    // A null pointer means the entry lacks the key; a key written as null still has a pointer and
    // is checked as a value. The pointers lead into the entry, which must outlive this struct.
    const Json* name = nullptr;
    const Json* tag = nullptr;
    const Json* layer = nullptr;
    const Json* active = nullptr;
    const Json* transform = nullptr;
    const Json* rect = nullptr;
    const Json* rect_transform = nullptr;
    const Json* components = nullptr;
    const Json* children = nullptr;
    const Json* prefab = nullptr;
    const Json* overrides = nullptr;

    // False for a key an object entry cannot have.
    bool take(std::string_view key, const Json& value) {
        const Json** slot = key == "name"             ? &name
                            : key == "tag"            ? &tag
                            : key == "layer"          ? &layer
                            : key == "active"         ? &active
                            : key == "transform"      ? &transform
                            : key == "rect"           ? &rect
                            : key == "rect_transform" ? &rect_transform
                            : key == "components"     ? &components
                            : key == "children"       ? &children
                            : key == "prefab"         ? &prefab
                            : key == "overrides"      ? &overrides
                                                      : nullptr;
        if (slot) *slot = &value;
        // "comment" is accepted for people's notes and stored nowhere.
        return slot || key == "comment";
    }
};

const Json* member(const Json& spec, const char* key) {
    auto it = spec.find(key);
    return it == spec.end() ? nullptr : &*it;
}

// Scene and prefab files parsed before, by their text: the game enters the same scenes again and again, and
// parsing and freeing a document was a third of a load. The text itself is the key, so a changed file is
// parsed afresh. Documents are never changed once parsed.
class Documents {
  public:
    // The lock is held through the parse, so two threads asking for the same text parse it once.
    // The shared pointer keeps a document alive for its user after the cache has dropped it. Null
    // means the text did not parse.
    std::shared_ptr<const Json> get(const std::string& text, std::string& why) {
        std::lock_guard lock(mutex_);
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->text == text) {
                // Moves the hit to the front, which keeps the list in order of last use. Splicing
                // leaves the iterator valid, so it can still be read afterwards.
                kept_.splice(kept_.begin(), kept_, it);
                return it->doc;
            }
        std::optional<Json> parsed = parse_json(text, why);
        if (!parsed) return nullptr;
        auto doc = std::make_shared<const Json>(std::move(*parsed));
        // A text larger than the whole budget is handed out but not kept; storing it would push
        // out the other entries and then itself.
        if (text.size() > kMaxBytes) return doc;
        kept_.push_front({text, doc});
        bytes_ += text.size();
        // Drops the least recently used from the back. With 3 MB kept and 2 MB added, entries go
        // until the sum is 4 MB or less. The new front entry fits by itself, so the loop ends
        // before the list is empty.
        while (bytes_ > kMaxBytes) {
            bytes_ -= kept_.back().text.size();
            kept_.pop_back();
        }
        return doc;
    }

  private:
    // Every scene and prefab the game ships comes to about 1.5 MB of text.
    static constexpr size_t kMaxBytes = 4 << 20;
    struct Kept {
        std::string text;
        std::shared_ptr<const Json> doc;
    };
    std::mutex mutex_;
    std::list<Kept> kept_;
    // Sum of the text sizes in kept_; the memory of the parsed documents is not counted.
    size_t bytes_ = 0;
};

std::shared_ptr<const Json> parsed_document(const std::string& text, std::string& why) {
    // One cache for the whole process, shared by the loaders, which is why it needs the mutex.
    static Documents documents;
    return documents.get(text, why);
}
}  // namespace

// Where a field sits ("path: Type" and the field's key); the text is put together only when needed.
class SceneLoader::Context : public FieldContext {
  public:
    // where, type and key are borrowed, not copied, so a Context may live only as long as the
    // field setter it is passed to.
    Context(SceneLoader& l, const std::string& where, const std::string* type, const char* sep,
            std::string_view key, GameObject* scope)
        : l_(l), where_(where), type_(type), sep_(sep), key_(key), scope_(scope) {}
    void defer_ref(const Json& value, std::function<std::string(GameObject*, const Json&)> resolve) override {
        // The address of the value is stored, so its document has to stay alive until resolve_all.
        // The place is stored as finished text, because this Context is gone by then.
        l_.deferred_.push_back({&value, std::move(resolve), text(), scope_});
    }
    void error(const std::string& message) override { l_.error(text(), message); }

  private:
    // With a type and the separator "." this gives "Level/Lamp: Light.color"; a transform has no
    // type and gives "Level/Lamp: transform".
    std::string text() const {
        std::string t = where_;
        if (type_) t += ": " + *type_;
        return t + sep_ + std::string(key_);
    }

    SceneLoader& l_;
    const std::string& where_;
    const std::string* type_;
    const char* sep_;
    std::string_view key_;
    GameObject* scope_;
};

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

void SceneLoader::error(const std::string& where, const std::string& message) {
    // file_ is the file being read at the moment; build_prefab_instance switches it while it is
    // inside a prefab.
    errors_.push_back(file_ + ": " + where + ": " + message);
}

std::string SceneLoader::parse_error_text(const std::string& text, const std::exception& e,
                                          const std::string& file) {
    if (auto* pe = dynamic_cast<const Json::parse_error*>(&e)) {
        size_t pos = std::min<size_t>(pe->byte, text.size());
        size_t line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n');
        return file + ": line " + std::to_string(line) + ": not valid JSON (" + pe->what() + ")";
    }
    return file + ": " + e.what();
}

SceneLoader::Result SceneLoader::build_scene_text(const std::string& text, const std::string& file) {
    Result r;
    file_ = file;
    std::string why;
    // Held until this function returns, since deferred references point into the document until
    // resolve_all has run.
    std::shared_ptr<const Json> parsed = parsed_document(text, why);
    if (!parsed) {
        r.errors.push_back(file + ": " + why);
        return r;
    }
    const Json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        r.errors.push_back(file + ": a scene is an object with a list \"objects\"");
        return r;
    }
    // A bad rate fails the load like other errors, but the objects are still built so that their
    // problems are reported in the same run.
    if (doc.contains("frame_rate")) {
        if (std::optional<int> rate = json_number<int>(doc["frame_rate"]); rate && *rate > 0)
            r.frame_rate = *rate;
        else
            error("(scene)", "frame_rate: expected a whole number of frames a second");
    }
    for (auto& spec : doc["objects"]) {
        // This name serves error paths only: the object's name, else its prefab's, else a
        // placeholder. build_object picks the real name itself.
        std::string name = spec.is_object() && spec.contains("name") && spec["name"].is_string()
                               ? spec["name"].get<std::string>()
                               : (spec.is_object() && spec.contains("prefab") && spec["prefab"].is_string()
                                      ? spec["prefab"].get<std::string>()
                                      : std::string("(unnamed)"));
        // A null result has already put its reason in errors_, so skipping it here cannot let a
        // broken scene succeed.
        if (GameObject* o = build_object(spec, nullptr, name, nullptr, 0)) roots_.push_back(o);
    }
    // Has to follow the loop: paths are searched from roots_, which is complete only now.
    resolve_all();
    if (!errors_.empty()) {
        for (GameObject* o : roots_)
            internal::World::discard(engine_, *o);
        r.errors = errors_;
        return r;
    }
    // Reached with no errors at all, so the engine takes over a whole scene or nothing.
    for (GameObject* o : roots_)
        internal::World::adopt(engine_, *o);
    r.ok = true;
    r.roots = roots_;
    return r;
}

GameObject* SceneLoader::build_prefab(std::string_view name, Transform* parent) {
    file_ = "prefab " + std::string(name);
    Json spec = Json::object();
    // A one-key entry makes this take the same path as an instance inside a scene, with no
    // overrides to apply.
    spec["prefab"] = std::string(name);
    GameObject* o = build_prefab_instance(spec, parent, std::string(name), 0);
    resolve_all();
    if (!errors_.empty() || !o) {
        // The caller gets just a null pointer, so the reasons go to the log here.
        for (auto& e : errors_)
            log_error(e);
        if (!o) log_error("Prefab \"" + std::string(name) + "\" could not be instantiated");
        if (o) internal::World::discard(engine_, *o);
        return nullptr;
    }
    internal::World::adopt(engine_, *o);
    return o;
}

GameObject* SceneLoader::build_object(const Json& spec, Transform* parent, const std::string& path,
                                      GameObject* scope, int depth) {
    if (depth > kMaxDepth) {
        error(path, "objects nest too deep");
        return nullptr;
    }
    if (!spec.is_object()) {
        error(path, "an object must be a JSON object");
        return nullptr;
    }
    // Decided before other keys are read, because beside "prefab" they are overrides of the
    // prefab's root. The scope is not passed on: the enclosing prefab, if there is one, fills it
    // in after its build.
    if (spec.contains("prefab")) return build_prefab_instance(spec, parent, path, depth);
    // Wrong-typed keys are reported by apply_common; the object is built with defaults meanwhile.
    const Json* name = member(spec, "name");
    const Json* rect_key = member(spec, "rect");
    if (rect_key && !rect_key->is_boolean()) error(path, "rect: expected true or false");
    // The kind of transform is fixed when the object is made, so it is worked out first. A
    // "rect_transform" key is enough by itself, even beside "rect": false.
    bool rect =
        (rect_key && rect_key->is_boolean() && rect_key->get<bool>()) || spec.contains("rect_transform");
    GameObject& o = internal::World::new_object(
        engine_, name && name->is_string() ? name->get<std::string>() : "GameObject", rect);
    // Attached before its keys are applied, so children built from them hang below an object
    // already in its place.
    if (parent) parent->attach_child_raw(&o.transform());
    apply_common(o, spec, path, scope, false, depth);
    return &o;
}

// Keys take effect in the fixed order below, whatever their order in the file. A wrong key or type
// is reported and the rest still applied. is_override affects components only, which are then
// matched with existing ones; "children" adds new objects in both cases.
void SceneLoader::apply_common(GameObject& o, const Json& spec, const std::string& path, GameObject* scope,
                               bool is_override, int depth) {
    ObjectKeys keys;
    for (auto it = spec.begin(); it != spec.end(); ++it)
        if (!keys.take(it.key(), it.value())) error(path, "unknown key \"" + it.key() + "\"");
    if (keys.name) {
        // The object was made with its name: only an override renames it.
        if (keys.name->is_string()) {
            if (const auto& n = keys.name->get_ref<const std::string&>(); o.name() != n) o.set_name(n);
        } else
            error(path, "name: expected a text");
    }
    if (keys.tag) {
        if (keys.tag->is_string())
            o.set_tag(keys.tag->get<std::string>());
        else
            error(path, "tag: expected a text");
    }
    if (keys.layer) {
        if (std::optional<int> layer = json_number<int>(*keys.layer))
            o.set_layer(*layer);
        else
            error(path, "layer: expected a whole number");
    }
    if (keys.active) {
        if (keys.active->is_boolean()) {
            // Written straight to the field, hence the explicit hierarchy_changed call.
            o.active_self_ = keys.active->get<bool>();
            GameObject::hierarchy_changed();
        } else
            error(path, "active: expected true or false");
    }
    if (keys.transform) read_transform(o, *keys.transform, "transform", path, scope);
    if (keys.rect_transform) read_transform(o, *keys.rect_transform, "rect_transform", path, scope);
    if (keys.components) {
        if (!keys.components->is_array())
            error(path, "components: expected a list");
        else
            for (auto& c : *keys.components)
                apply_component(o, c, path, scope, is_override);
    }
    if (keys.children) {
        if (!keys.children->is_array())
            error(path, "children: expected a list");
        else
            for (auto& c : *keys.children) {
                // For the error path: the child's name, else its prefab's, else "GameObject". A
                // child {"prefab": "Door"} below "Level" is reported as "Level/Door".
                const Json* cname = c.is_object() ? member(c, "name") : nullptr;
                if (!cname || !cname->is_string()) cname = c.is_object() ? member(c, "prefab") : nullptr;
                // One level down: the nesting limit holds for children as for prefabs.
                build_object(c, &o.transform(),
                             path + "/" +
                                 (cname && cname->is_string() ? cname->get_ref<const std::string&>()
                                                              : std::string("GameObject")),
                             scope, depth + 1);
            }
    }
}

// "transform" sets the fields of Transform itself; "rect_transform" those the object's transform class adds
// to it (a UI object's anchors and size).
void SceneLoader::read_transform(GameObject& o, const Json& t, const std::string& key,
                                 const std::string& path, GameObject* scope) {
    const ClassInfo* plain = Registry::instance().find(std::type_index(typeid(Transform)));
    const ClassInfo* own = o.transform().class_info();
    if (!plain || !own) {
        error(path, key + ": the transform types are not registered (engine::register_core_types)");
        return;
    }
    bool added = key == "rect_transform";
    // Equal entries mean the object's transform adds nothing to Transform, so there are no extra
    // fields for this key to set.
    if (added && own == plain) {
        error(path, key + ": this object has a plain transform");
        return;
    }
    const ClassInfo* info = added ? own : plain;
    if (!t.is_object()) {
        error(path, key + ": expected an object");
        return;
    }
    for (auto it = t.begin(); it != t.end(); ++it) {
        const std::string& name = it.key();
        const FieldInfo* f = nullptr;
        // Looks at this one class, where ClassInfo::field would climb to the base as well. A field
        // of Transform written under "rect_transform" is therefore an unknown key.
        for (auto& candidate : info->fields)
            if (candidate.name == name) f = &candidate;
        if (f) {
            Context ctx(*this, path, nullptr, ": ", key, scope);
            f->set(o.transform(), it.value(), ctx);
        } else {
            error(path, key + ": unknown key \"" + name + "\"");
        }
    }
}

// Without patch each entry adds a component, so two entries of one type give two. With patch the
// first component of that type is changed, and one is added if the object has none. Transform
// types are handled apart, as they are not in the component list.
void SceneLoader::apply_component(GameObject& o, const Json& cspec, const std::string& path,
                                  GameObject* scope, bool patch) {
    const Json* type_key = cspec.is_object() ? member(cspec, "type") : nullptr;
    if (!type_key || !type_key->is_string()) {
        error(path, "a component needs a \"type\"");
        return;
    }
    const std::string& type = type_key->get_ref<const std::string&>();
    // A lambda, so the text is put together only when there is something to report.
    auto where = [&] { return path + ": " + type; };
    const ClassInfo* info = Registry::instance().find(type);
    if (!info) {
        error(where(), "unknown component type");
        return;
    }
    Component* target = nullptr;
    if (const ClassInfo* base = Registry::instance().find(std::type_index(typeid(Transform)));
        base && info->is_a(base)) {
        // An object has one transform, made with the object; its entry sets its fields.
        const ClassInfo* own = o.transform().class_info();
        // The entry may name the transform's own class or a base of it: a Transform entry suits an
        // object with a derived transform, but not the other way round.
        if (!own || !own->is_a(info)) {
            error(where(), "this object's transform is not a " + type);
            return;
        }
        target = &o.transform();
    } else if (patch) {
        for (auto& c : o.components_)
            if (c->class_info_ == info) {
                target = c.get();
                break;
            }
    }
    if (!target) {
        if (!info->create) {
            error(where(), "this type cannot be placed in a scene");
            return;
        }
        auto c = info->create();
        // Owner and class are set before the object adopts the component and before fields are
        // read. The raw pointer is taken before ownership moves and is used for the fields below.
        c->game_object_ = &o;
        c->class_info_ = info;
        target = c.get();
        o.adopt_component(std::move(c));
    }
    for (auto it = cspec.begin(); it != cspec.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "type" || key == "comment") continue;
        // Handled ahead of the field lookup because it is a flag of Behaviour, not a registered
        // field; the builder logs an error for a field with this name.
        if (key == "enabled") {
            auto* b = dynamic_cast<Behaviour*>(target);
            if (!b)
                error(where(), "enabled: only behaviours have an enabled flag");
            else if (!value.is_boolean())
                error(where(), "enabled: expected true or false");
            else
                b->enabled_ = value.get<bool>();
            continue;
        }
        // Searches the base classes too, so inherited fields are written in the same entry.
        const FieldInfo* f = info->field(key);
        if (!f) {
            error(where(), "unknown field \"" + key + "\"");
            continue;
        }
        Context ctx(*this, path, &type, ".", key, scope);
        f->set(*target, value, ctx);
    }
}

// The entry must hold a "prefab" key, as operator[] on a const object does not check for it; both
// callers see to that. The prefab's own root is built first, then the entry's keys are laid over
// it, then the patches by path.
GameObject* SceneLoader::build_prefab_instance(const Json& spec, Transform* parent, const std::string& path,
                                               int depth) {
    if (!spec["prefab"].is_string()) {
        error(path, "prefab: expected a prefab name");
        return nullptr;
    }
    std::string name = spec["prefab"].get<std::string>();
    // The stack holds the prefabs being built right now. A containing B containing A is stopped
    // here, while two instances of A side by side pass, since the name is erased after each.
    if (prefab_stack_.count(name) || depth > kMaxDepth) {
        error(path, "prefab \"" + name + "\" contains itself");
        return nullptr;
    }
    auto text = engine_.assets().prefab_text(name);
    if (!text) {
        error(path, "unknown prefab \"" + name + "\"");
        return nullptr;
    }
    std::string prefab_file = engine_.assets().prefab_path(name).value_or("prefab " + name);
    std::string why;
    std::shared_ptr<const Json> parsed = parsed_document(*text, why);
    if (!parsed) {
        errors_.push_back(prefab_file + ": " + why);
        return nullptr;
    }
    // References are resolved once the whole file is built: they point into this document till then.
    documents_.push_back(parsed);
    // A prefab file is either the root object itself or an object whose "objects" list has exactly
    // one entry.
    const Json* root_spec = parsed.get();
    if (parsed->is_object() && parsed->contains("objects")) {
        const Json& objects = (*parsed)["objects"];
        if (!objects.is_array() || objects.size() != 1) {
            errors_.push_back(prefab_file + ": a prefab holds exactly one root object");
            return nullptr;
        }
        root_spec = &objects[0];
    }
    const Json& pspec = *root_spec;
    prefab_stack_.insert(name);
    // Errors inside the prefab should name its own file, so file_ is switched for the build and
    // put back afterwards.
    std::string saved_file = file_;
    file_ = prefab_file;
    std::string root_name = pspec.is_object() && pspec.contains("name") && pspec["name"].is_string()
                                ? pspec["name"].get<std::string>()
                                : name;
    // References inside a prefab are relative to its root; the root is known once it exists.
    GameObject* root = nullptr;
    size_t first_deferred = deferred_.size();
    root = build_object(pspec, parent, root_name, nullptr, depth + 1);
    // References of nested prefabs have their scope by now, so only this prefab's own take its
    // root. Overrides applied further down are deferred after this loop and stay without a scope:
    // an enclosing prefab then gives them its root, and in a scene they are resolved from the
    // scene's roots.
    for (size_t i = first_deferred; i < deferred_.size(); ++i)
        if (!deferred_[i].scope) deferred_[i].scope = root;
    // Restored before the null check, so a failed prefab leaves the file name and the stack as
    // they were. The overrides below belong to the outer file and are reported under it.
    file_ = saved_file;
    prefab_stack_.erase(name);
    if (!root) return nullptr;
    // The instance's own keys override the prefab's root ("prefab" and "overrides" set nothing there);
    // "overrides" patch objects below it.
    apply_common(*root, spec, path, nullptr, true, depth);
    static const Json kNoOverrides = Json::object();
    const Json* overrides = member(spec, "overrides");
    if (!overrides) overrides = &kNoOverrides;
    if (!overrides->is_object()) {
        error(path, "overrides: expected an object of paths");
        return root;
    }
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
        const std::string& sub = it.key();
        const Json& patch = it.value();
        // Paths start below the prefab's root: "Door/Handle" is the Handle under its child Door,
        // and "" or "." is the root itself.
        GameObject* target = sub.empty() || sub == "." ? root : nullptr;
        // Looked up after the earlier patches were applied, in the order of the JSON keys, so a
        // patch that renames an object changes what later paths find.
        if (!target)
            if (Transform* t = root->transform().find(sub)) target = &t->game_object();
        if (!target) {
            error(path, "overrides: no object \"" + sub + "\" in prefab \"" + name + "\"");
            continue;
        }
        if (!patch.is_object()) {
            error(path + "/" + sub, "an override must be an object");
            continue;
        }
        apply_common(*target, patch, path + "/" + sub, nullptr, true, depth);
    }
    return root;
}

// With a scope the search stays inside that prefab and does not fall back to the scene. Without
// one, "UI/Menu/Play" looks for a root named UI and then for "Menu/Play" below it.
GameObject* SceneLoader::resolve_path(std::string_view path, GameObject* scope) const {
    if (scope) {
        if (path.empty() || path == ".") return scope;
        if (Transform* t = scope->transform().find(path)) return &t->game_object();
        return nullptr;
    }
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // The search goes on past a root of the right name that lacks the rest of the path, so roots
    // may share a name. This scene's roots come before the persistent ones.
    for (GameObject* r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->game_object();
    }
    // Persistent objects of earlier scenes can be named too.
    for (GameObject* r : engine_.persistent_roots()) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->game_object();
    }
    return nullptr;
}

void SceneLoader::resolve_all() {
    // Resolution may defer more (none today), so walk by index.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out first: a resolver that defers more could make the vector reallocate and leave
        // a reference into it dangling.
        Deferred d = std::move(deferred_[i]);
        const Json& v = *d.value;
        // Null does not get here from a Ref field, whose codec clears the reference at once
        // instead of deferring it.
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
            errors_.push_back(file_ + ": " + d.where + ": expected {\"ref\": \"Path/To/Object\"} or null");
            continue;
        }
        std::string p = v["ref"].get<std::string>();
        GameObject* target = resolve_path(p, d.scope);
        if (!target) {
            errors_.push_back(file_ + ": " + d.where + ": reference \"" + p + "\" names no object");
            continue;
        }
        // Checks that the named component exists, so the message can name it. Whether it suits the
        // field's type is for resolve to say, which returns its own problem text.
        if (v.contains("component")) {
            if (!v["component"].is_string() || !target->get_component(v["component"].get<std::string>())) {
                errors_.push_back(file_ + ": " + d.where + ": \"" + p + "\" has no component " +
                                  v["component"].dump());
                continue;
            }
        }
        if (std::string problem = d.resolve(target, v); !problem.empty())
            errors_.push_back(file_ + ": " + d.where + ": " + problem);
    }
    deferred_.clear();
    // Safe to release once the loop is over, as the deferred values pointed into these documents.
    documents_.clear();
}

// Runs a real build in an engine of its own, so a check finds what a load would find and the
// running game's objects are not touched. An empty list means the scene builds.
std::vector<std::string> SceneLoader::check_scene(const std::string& text, const std::string& file,
                                                  std::shared_ptr<Assets> assets) {
    Engine scratch;
    scratch.set_assets(std::move(assets));
    SceneLoader loader(scratch);
    auto r = loader.build_scene_text(text, file);
    return r.errors;
}

// Takes "Door" or {"prefab": "Door"} for the same name, and null to clear it. Only the name is
// stored; whether such a prefab exists is not checked here.
void FieldCodec<PrefabRef>::read(const Json& j, PrefabRef& out, FieldContext& ctx) {
    if (j.is_null())
        out.name.clear();
    else if (j.is_string())
        out.name = j.get<std::string>();
    else if (j.is_object() && j.contains("prefab") && j["prefab"].is_string())
        out.name = j["prefab"].get<std::string>();
    else
        ctx.error("expected a prefab name");
}

}  // namespace engine
