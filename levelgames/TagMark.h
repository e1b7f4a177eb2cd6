#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace levelgames {

// The level games' tag: a mark on a tool or a target, whose enumeration each game names. Two objects pair
// when both carry the mark and the values are equal.
template <class Tags>
class TagMark : public engine::Behaviour {
  public:
    Tags tags{};

    static const TagMark* on(const engine::GameObject& o) { return o.get_component<TagMark>(); }
    static bool is(const engine::GameObject& o, Tags want) {
        const TagMark* m = on(o);
        return m && m->tags == want;
    }
    static bool same(const engine::GameObject& a, const engine::GameObject& b) {
        const TagMark* ma = on(a);
        const TagMark* mb = on(b);
        return ma && mb && ma->tags == mb->tags;
    }
};

}  // namespace levelgames
