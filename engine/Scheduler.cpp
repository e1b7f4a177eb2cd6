#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::RunningSequence {
    int id = 0;
    Object* owner = nullptr;
    std::shared_ptr<Lifeline> owner_life;
    std::string name;
    bool by_name = false;
    std::vector<Sequence::Handle> stack;  // the outer sequence first, the one running last
    WaitKind kind = WaitKind::None;
    float seconds = 0;
    std::function<bool()> predicate;
    double start_time = 0;
    double start_unscaled = 0;
    int start_frame = 0;
    uint64_t order = 0;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

struct Scheduler::DelayedCall {
    Object* owner = nullptr;
    std::shared_ptr<Lifeline> owner_life;
    std::string method;
    double due = 0;
    float period = -1;
    uint64_t order = 0;
    bool cancelled = false;
};

Scheduler::Scheduler(const TimeState& time, Guard guard, Call call)
    : time_(time), guard_(std::move(guard)), call_(std::move(call)) {}

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::clear() {
    for (auto& rs : sequences_) {
        for (auto it = rs->stack.rbegin(); it != rs->stack.rend(); ++it)
            it->destroy();
        rs->stack.clear();
    }
    sequences_.clear();
    by_owner_.clear();
    delayed_.clear();
}

void Scheduler::compact() {
    auto gone = [](const RunningSequence* s) { return s->finished && !s->running; };
    bool any = false;
    for (auto& s : sequences_)
        if (gone(s.get())) {
            any = true;
            auto it = by_owner_.find(s->owner);
            if (it == by_owner_.end()) continue;
            std::erase(it->second, s.get());
            if (it->second.empty()) by_owner_.erase(it);
        }
    if (any) std::erase_if(sequences_, [&](const auto& s) { return gone(s.get()); });
    delayed_.erase(
        std::remove_if(delayed_.begin(), delayed_.end(), [](const auto& d) { return d->cancelled; }),
        delayed_.end());
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::invoke(Object& owner, std::string_view method, float delay, float period) {
    auto d = std::make_unique<DelayedCall>();
    d->owner = &owner;
    d->owner_life = owner.lifeline();
    d->method = std::string(method);
    d->due = time_.time + std::max(0.0f, delay);
    d->period = period;
    d->order = next_order_++;
    delayed_.push_back(std::move(d));
}

void Scheduler::cancel_invoke(Object& owner, std::optional<std::string_view> method) {
    for (auto& d : delayed_)
        if (d->owner == &owner && (!method || d->method == *method)) d->cancelled = true;
}

bool Scheduler::is_invoking(const Object& owner, std::optional<std::string_view> method) const {
    for (auto& d : delayed_)
        if (!d->cancelled && d->owner == &owner && d->owner_life->alive && (!method || d->method == *method))
            return true;
    return false;
}

void Scheduler::run_delayed_calls() {
    if (delayed_.empty()) return;
    uint64_t horizon = next_order_;
    std::vector<DelayedCall*> due;
    for (auto& d : delayed_)
        if (!d->cancelled && d->order < horizon && d->due <= time_.time + TimeState::epsilon)
            due.push_back(d.get());
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (DelayedCall* d : due) {
        if (d->cancelled) continue;
        if (!d->owner_life->alive) {
            d->cancelled = true;
            continue;
        }
        if (d->period > 0) {
            d->due += d->period;
            d->order = next_order_++;
        } else if (d->period == 0) {
            d->due = time_.time;
            d->order = next_order_++;
        } else {
            d->cancelled = true;
        }
        Object* owner = d->owner;
        std::string method = d->method;
        guard_(owner, "delayed call", [&] { call_(*owner, method); });
    }
    delayed_.erase(
        std::remove_if(delayed_.begin(), delayed_.end(), [](const auto& d) { return d->cancelled; }),
        delayed_.end());
}

// ---------------------------------------------------------------- sequences

SequenceHandle Scheduler::start(Object& owner, Sequence seq, std::string name, bool by_name) {
    if (!seq) return {};
    auto rs = std::make_unique<RunningSequence>();
    rs->id = next_sequence_id_++;
    rs->owner = &owner;
    rs->owner_life = owner.lifeline();
    rs->name = std::move(name);
    rs->by_name = by_name;
    rs->stack.push_back(seq.release());
    RunningSequence& ref = *rs;
    by_owner_[&owner].push_back(&ref);
    sequences_.push_back(std::move(rs));
    int id = ref.id;
    resume(ref);
    return SequenceHandle{id};
}

void Scheduler::end(RunningSequence& rs) {
    if (rs.running) {
        rs.cancelled = true;
        return;
    }
    for (auto it = rs.stack.rbegin(); it != rs.stack.rend(); ++it)
        it->destroy();
    rs.stack.clear();
    rs.finished = true;
}

void Scheduler::stop(Object& owner, std::string_view name) {
    auto it = by_owner_.find(&owner);
    if (it == by_owner_.end()) return;
    auto& list = it->second;  // ending one may start another
    for (size_t i = 0; i < list.size(); ++i)
        if (RunningSequence* rs = list[i]; !rs->finished && rs->by_name && rs->name == name) end(*rs);
}

void Scheduler::stop(Object& owner, SequenceHandle handle) {
    auto it = by_owner_.find(&owner);
    if (it == by_owner_.end()) return;
    auto& list = it->second;
    for (size_t i = 0; i < list.size(); ++i)
        if (RunningSequence* rs = list[i]; rs->id == handle.id && !rs->finished) end(*rs);
}

void Scheduler::stop_all(Object& owner) {
    auto it = by_owner_.find(&owner);
    if (it == by_owner_.end()) return;
    auto& list = it->second;
    for (size_t i = 0; i < list.size(); ++i)
        if (RunningSequence* rs = list[i]; !rs->finished) end(*rs);
}

int Scheduler::running_count() const {
    int n = 0;
    for (auto& rs : sequences_)
        if (!rs->finished) ++n;
    return n;
}

// Runs the sequence until its next wait. Returns false once it has ended.
bool Scheduler::resume(RunningSequence& rs) {
    rs.running = true;
    for (;;) {
        if (rs.cancelled || !rs.owner_life->alive) break;
        Sequence::Handle h = rs.stack.back();
        auto& p = h.promise();
        p.kind = WaitKind::None;
        try {
            h.resume();
        } catch (...) {
            p.error = std::current_exception();
        }
        if (p.error) {
            std::exception_ptr err = p.error;
            Object* owner = rs.owner_life->alive ? rs.owner : nullptr;
            guard_(owner, "sequence", [&] { std::rethrow_exception(err); });
            rs.cancelled = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            rs.stack.pop_back();
            if (rs.stack.empty()) break;
            continue;  // the parent goes on at once
        }
        if (p.kind == WaitKind::Child) {
            if (p.child) rs.stack.push_back(std::exchange(p.child, {}));
            continue;
        }
        rs.kind = p.kind;
        rs.seconds = p.seconds;
        rs.predicate = std::move(p.predicate);
        rs.start_time = time_.time;
        rs.start_unscaled = time_.unscaled_time;
        rs.start_frame = time_.frame_count;
        rs.order = next_order_++;
        rs.running = false;
        return true;
    }
    rs.running = false;
    for (auto it = rs.stack.rbegin(); it != rs.stack.rend(); ++it)
        it->destroy();
    rs.stack.clear();
    rs.finished = true;
    return false;
}

bool Scheduler::ready(const RunningSequence& rs, WaitKind phase) const {
    switch (rs.kind) {
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        default:
            break;
    }
    if (phase != WaitKind::None || time_.frame_count <= rs.start_frame) return false;
    switch (rs.kind) {
        case WaitKind::Seconds:
            return time_.time - rs.start_time + TimeState::epsilon >= rs.seconds;
        case WaitKind::Realtime:
            return time_.unscaled_time - rs.start_unscaled + TimeState::epsilon >= rs.seconds;
        case WaitKind::Until:
            return !rs.predicate || rs.predicate();
        default:
            return true;
    }
}

void Scheduler::run_sequences(WaitKind phase) {
    if (sequences_.empty()) return;
    uint64_t horizon = next_order_;
    std::vector<RunningSequence*> due;
    for (auto& rs : sequences_) {
        if (rs->finished || rs->running || rs->order >= horizon) continue;
        if (!rs->owner_life->alive) {
            end(*rs);
            continue;
        }
        if (rs->kind == WaitKind::Until) {
            if (phase != WaitKind::None || time_.frame_count <= rs->start_frame) continue;
            bool met = false;
            guard_(rs->owner, "sequence condition", [&] { met = !rs->predicate || rs->predicate(); });
            if (met) due.push_back(rs.get());
            continue;
        }
        if (ready(*rs, phase)) due.push_back(rs.get());
    }
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (RunningSequence* rs : due)
        if (!rs->finished && !rs->cancelled) resume(*rs);
}

}  // namespace engine
