/*
 * Runs coroutine sequences and delayed method calls for owner objects, timed by the clock in
 * time_. A sequence runs inside start up to its first wait; resume then parks it through wait in a
 * list or time heap, and run_sequences picks those due in a phase and resumes them. Sequences and
 * delayed calls take their order from one counter, next_order_, which decides who goes first
 * within a pass. An ended sequence keeps its record, marked finished, because lists, heaps and
 * by_owner_ hold raw pointers to it; compact drops those pointers before freeing the record.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {

struct Scheduler::RunningSequence {
    int id = 0;
    Object* owner = nullptr;
    // Shared with the owner and able to outlive it: owner may be dereferenced only while this says
    // alive.
    std::shared_ptr<Lifeline> owner_life;
    std::string name;
    // Only sequences started with this set can be stopped by name; the others need their handle or
    // stop_all.
    bool by_name = false;
    std::vector<Sequence::Handle> stack;  // the outer sequence first, the one running last
    WaitKind kind = WaitKind::None;
    float seconds = 0;
    std::function<bool()> predicate;
    double start_time = 0;
    double start_unscaled = 0;
    int start_frame = 0;
    // Taken anew at each wait, so within a pass sequences resume in the order their waits began,
    // not in the order they were started.
    uint64_t order = 0;
    bool running = false;
    // Set when a stop arrives while the coroutine is executing and its frames cannot be destroyed
    // yet.
    bool cancelled = false;
    bool finished = false;
};

struct Scheduler::DelayedCall {
    Object* owner = nullptr;
    std::shared_ptr<Lifeline> owner_life;
    std::string method;
    double due = 0;
    // Above zero repeats at that interval, zero repeats on each pass, and a negative value calls
    // once.
    float period = -1;
    uint64_t order = 0;
    bool cancelled = false;
};

Scheduler::Scheduler(const TimeState& time, Guard guard, Call call)
    : time_(time), guard_(std::move(guard)), call_(std::move(call)) {}

// Coroutine handles do not free their frames by themselves, so clear has to destroy them.
Scheduler::~Scheduler() {
    clear();
}

void Scheduler::clear() {
    for (auto& rs : sequences_) {
        // Innermost first: a child's frame may refer to locals of the sequence that waits for it.
        for (auto it = rs->stack.rbegin(); it != rs->stack.rend(); ++it)
            it->destroy();
        rs->stack.clear();
    }
    sequences_.clear();
    by_owner_.clear();
    for (auto* list : {&fixed_waits_, &end_waits_, &frame_waits_})
        list->clear();
    timed_.clear();
    realtime_.clear();
    delayed_.clear();
}

void Scheduler::compact() {
    // A record whose coroutine is still executing must stay, since resume goes on using it after
    // the coroutine returns control.
    auto gone = [](const RunningSequence* s) { return s->finished && !s->running; };
    bool any = false;
    for (size_t i = 0; i < sequences_.size(); ++i) {  // ending one may start another
        RunningSequence* s = sequences_[i].get();
        // An owner that died without stopping them takes its sequences now.
        if (!s->finished && !s->running && !s->owner_life->alive) end(*s);
        if (gone(s)) {
            any = true;
            auto it = by_owner_.find(s->owner);
            if (it == by_owner_.end()) continue;
            std::erase(it->second, s);
            if (it->second.empty()) by_owner_.erase(it);
        }
    }
    // Pointers are removed before the records they point to. Erasing from the middle of a heap
    // breaks its order, so each heap is rebuilt.
    if (any) {
        for (auto* list : {&fixed_waits_, &end_waits_, &frame_waits_})
            std::erase_if(*list, gone);
        for (auto* heap : {&timed_, &realtime_}) {
            std::erase_if(*heap, [&](const Timed& t) { return gone(t.rs); });
            std::make_heap(heap->begin(), heap->end(), std::greater<>{});
        }
        std::erase_if(sequences_, [&](const auto& s) { return gone(s.get()); });
    }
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
    // A negative delay counts as zero, which makes the call due in the next run_delayed_calls.
    d->due = time_.time + std::max(0.0f, delay);
    d->period = period;
    d->order = next_order_++;
    delayed_.push_back(std::move(d));
}

void Scheduler::cancel_invoke(Object& owner, std::optional<std::string_view> method) {
    // Only marks the calls. run_delayed_calls may be walking pointers to them, so erasing waits
    // until the end of that pass or the next compact.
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
    // The due calls are gathered before the first one runs, so a call scheduled by one of them
    // waits for the next pass.
    std::vector<DelayedCall*> due;
    for (auto& d : delayed_)
        if (!d->cancelled && d->order < horizon && d->due <= time_.time + TimeState::epsilon)
            due.push_back(d.get());
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (DelayedCall* d : due) {
        // An earlier call in this pass may have cancelled this one or destroyed its owner.
        if (d->cancelled) continue;
        if (!d->owner_life->alive) {
            d->cancelled = true;
            continue;
        }
        if (d->period > 0) {
            // Counts from the due time, not from now, so lateness does not add up: due at 2.0 with
            // period 0.5 and run at 2.03, the next is due at 2.5. After a long gap it catches up
            // by one call per pass.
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
    // An empty sequence registers nothing and yields a default handle.
    if (!seq) return {};
    auto rs = std::make_unique<RunningSequence>();
    rs->id = next_sequence_id_++;
    rs->owner = &owner;
    rs->owner_life = owner.lifeline();
    rs->name = std::move(name);
    rs->by_name = by_name;
    rs->stack.push_back(seq.release());
    RunningSequence& ref = *rs;
    // Registered before the first resume, so the body can already be found by a stop call it makes
    // itself.
    by_owner_[&owner].push_back(&ref);
    sequences_.push_back(std::move(rs));
    int id = ref.id;
    resume(ref);
    return SequenceHandle{id};
}

void Scheduler::end(RunningSequence& rs) {
    // Destroying a coroutine that is not suspended is undefined behaviour, so a sequence that is
    // executing is only marked here.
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

// The search covers this owner's sequences only; a handle to another owner's sequence stops
// nothing.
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

// Tells how long the game clock and the unscaled clock may each advance before there is work. With
// a wait due at 12.0 and the time at 10.5, game is 1.5; infinity means nothing is timed on that
// clock. Until conditions do not shorten the result.
Scheduler::NextDue Scheduler::next_due() const {
    if (!fixed_waits_.empty() || !end_waits_.empty()) return {0, 0};
    for (const RunningSequence* rs : frame_waits_)
        if (!rs->finished && rs->kind != WaitKind::Until) return {0, 0};
    NextDue next{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    // A heap's front may be a sequence that has ended: an early wake, no more.
    if (!timed_.empty()) next.game = timed_.front().due - time_.time;
    if (!realtime_.empty()) next.unscaled = realtime_.front().due - time_.unscaled_time;
    for (const auto& d : delayed_)
        if (!d->cancelled && d->owner_life->alive) next.game = std::min(next.game, d->due - time_.time);
    // Something overdue gives a negative difference, reported as zero.
    next.game = std::max(0.0, next.game);
    next.unscaled = std::max(0.0, next.unscaled);
    return next;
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
        // Checked again whenever a child was entered or has finished, so an owner's death in one
        // step keeps the next from running.
        if (rs.cancelled || !rs.owner_life->alive) break;
        Sequence::Handle h = rs.stack.back();
        auto& p = h.promise();
        // Cleared so that a suspension that sets no kind is not read as the previous wait; None is
        // parked until the next frame.
        p.kind = WaitKind::None;
        try {
            h.resume();
        } catch (...) {
            p.error = std::current_exception();
        }
        // An exception ends the whole stack. The outer sequences get no chance to catch what a
        // child threw; it goes to guard_, with a null owner if the owner has died.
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
            // The exchange empties the promise's handle, leaving the stack as the one place that
            // destroys the child. Without a child the parent simply resumes at once.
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
        wait(rs);
        return true;
    }
    rs.running = false;
    for (auto it = rs.stack.rbegin(); it != rs.stack.rend(); ++it)
        it->destroy();
    rs.stack.clear();
    rs.finished = true;
    return false;
}

void Scheduler::wait(RunningSequence& rs) {
    auto due_at = [&](double start) {
        double due = start + static_cast<double>(rs.seconds);
        // A wait of no number never falls due; it must not break the heap's order either.
        return std::isnan(due) ? std::numeric_limits<double>::infinity() : due;
    };
    switch (rs.kind) {
        case WaitKind::FixedStep:
            fixed_waits_.push_back(&rs);
            break;
        case WaitKind::EndOfFrame:
            end_waits_.push_back(&rs);
            break;
        // Seconds and Realtime need separate heaps because their due times belong to different
        // clocks. std::greater keeps the earliest due time at the front.
        case WaitKind::Seconds:
            timed_.push_back({due_at(rs.start_time), &rs});
            std::push_heap(timed_.begin(), timed_.end(), std::greater<>{});
            break;
        case WaitKind::Realtime:
            realtime_.push_back({due_at(rs.start_unscaled), &rs});
            std::push_heap(realtime_.begin(), realtime_.end(), std::greater<>{});
            break;
        default:
            frame_waits_.push_back(&rs);
            break;
    }
}

// For the waits of the after-Update pass, from the frame after the wait began.
bool Scheduler::ready(const RunningSequence& rs) const {
    // Even a wait of zero seconds lasts until a later frame, so a loop that waits for zero cannot
    // spin within one pass.
    if (time_.frame_count <= rs.start_frame) return false;
    switch (rs.kind) {
        case WaitKind::Seconds:
            return time_.time - rs.start_time + TimeState::epsilon >= rs.seconds;
        case WaitKind::Realtime:
            return time_.unscaled_time - rs.start_unscaled + TimeState::epsilon >= rs.seconds;
        default:
            return true;
    }
}

// Moves the sequences of a time heap that are due into `due`; the others stay.
void Scheduler::take_due(std::vector<Timed>& heap, double now, uint64_t horizon,
                         std::vector<RunningSequence*>& due) {
    // The heap's key is a little rounder than the exact test in ready(); the slack covers that.
    const double limit = now + TimeState::epsilon + 1e-6;
    std::vector<Timed> later;
    while (!heap.empty() && heap.front().due <= limit) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
        Timed t = heap.back();
        heap.pop_back();
        RunningSequence* rs = t.rs;
        if (rs->finished) continue;
        if (!rs->owner_life->alive) {
            end(*rs);
            continue;
        }
        // The horizon holds back waits begun after the pass started, for instance by a sequence
        // that a destructor launched when end ran above.
        if (rs->order < horizon && ready(*rs))
            due.push_back(rs);
        else
            later.push_back(t);
    }
    // Put back only after the loop; pushed back inside it, they would come to the front again and
    // the loop would not end.
    for (const Timed& t : later) {
        heap.push_back(t);
        std::push_heap(heap.begin(), heap.end(), std::greater<>{});
    }
}

void Scheduler::run_sequences(WaitKind phase) {
    uint64_t horizon = next_order_;
    std::vector<RunningSequence*> due;
    // What joins a list while this pass runs waits for the next pass.
    auto from = [&](std::vector<RunningSequence*>& list) {
        std::vector<RunningSequence*> taken;
        // The swap leaves the member list empty, so newcomers collect there while this pass works
        // on its own copy.
        taken.swap(list);
        std::erase_if(taken, [&](RunningSequence* rs) {
            if (rs->finished) return true;
            if (!rs->owner_life->alive) {
                end(*rs);
                return true;
            }
            return false;
        });
        return taken;
    };
    if (phase == WaitKind::FixedStep) {
        due = from(fixed_waits_);
    } else if (phase == WaitKind::EndOfFrame) {
        due = from(end_waits_);
    } else {
        std::vector<RunningSequence*> waiting = from(frame_waits_);
        // Conditions are asked in the order the sequences started, as they always were.
        std::sort(waiting.begin(), waiting.end(), [](auto* a, auto* b) { return a->id < b->id; });
        std::vector<RunningSequence*> still;
        for (RunningSequence* rs : waiting) {
            bool go = false;
            // A condition asked earlier in this loop may have ended this sequence.
            if (rs->finished) {
                continue;
            } else if (time_.frame_count <= rs->start_frame) {
                go = false;
            } else if (rs->kind == WaitKind::Until) {
                // A missing predicate counts as met. go starts out false, so a predicate that
                // throws does not release its sequence.
                guard_(rs->owner, "sequence condition", [&] { go = !rs->predicate || rs->predicate(); });
            } else {
                go = ready(*rs);
            }
            (go ? due : still).push_back(rs);
        }
        // Those still waiting go ahead of whatever the conditions added to the list meanwhile.
        frame_waits_.insert(frame_waits_.begin(), still.begin(), still.end());
        take_due(timed_, time_.time, horizon, due);
        take_due(realtime_, time_.unscaled_time, horizon, due);
    }
    if (due.empty()) return;
    // Merges the frame waits and both heaps into one sequence of resumes, by the moment each wait
    // began.
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
    // A sequence resumed earlier in this loop may have stopped a later one.
    for (RunningSequence* rs : due)
        if (!rs->finished && !rs->cancelled) resume(*rs);
}

}  // namespace engine
