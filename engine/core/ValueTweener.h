#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/core/NodeProperty.h"
#include "engine/core/Signal.h"
#include "engine/core/Tweener.h"
#include "engine/core/Vector2.h"

namespace qm {

// A run of a value from a start to an end over a duration along an easing curve, written
// each frame to a node property (`tween_property`) or handed to a method (`tween_method`).
// The last step writes the end value exactly.
template <typename T>
class ValueTweener : public Tweener {
    static_assert(std::is_same_v<T, double> || std::is_same_v<T, Vector2> || std::is_same_v<T, Color>,
                  "tweens move reals, 2D vectors and colours");

public:
    // A property run: starts from the property's value when the run begins.
    ValueTweener(Tween* tween, NodeProperty<T> property, const T& to, double duration, TransitionType trans,
                 EaseType ease)
        : Tweener(tween), property_(std::move(property)), to_(to), duration_(duration < 0.0 ? 0.0 : duration),
          trans_(trans), ease_(ease) {
        if (property_.object) object_life_ = node_lifetime(property_.object);
    }

    // A method run: hands every value from `from` to `to` to `method`.
    ValueTweener(Tween* tween, std::function<void(const T&)> method, const T& from, const T& to, double duration,
                 TransitionType trans, EaseType ease)
        : ValueTweener(tween, NodeProperty<T>(nullptr, "", nullptr, std::move(method)), to, duration, trans, ease) {
        from_ = from;
    }

    ValueTweener& set_trans(TransitionType trans) {
        trans_ = trans;
        return *this;
    }
    ValueTweener& set_ease(EaseType ease) {
        ease_ = ease;
        return *this;
    }
    ValueTweener& set_delay(double seconds) {
        set_delay_seconds(seconds);
        return *this;
    }
    // Starts from this value instead of the property's value.
    ValueTweener& from(const T& value) {
        from_ = value;
        return *this;
    }
    // Starts from the property's value as it is now, not as it will be when the run begins.
    ValueTweener& from_current() {
        if (property_.get) from_ = property_.get();
        return *this;
    }
    // The end value is an offset from the start value.
    ValueTweener& as_relative()
        requires(!std::is_same_v<T, Color>)
    {
        relative_ = true;
        return *this;
    }

protected:
    void begin() override {
        if (object_gone()) {
            finish_early();
            return;
        }
        start_ = from_ ? *from_ : (property_.get ? property_.get() : T{});
        if constexpr (std::is_same_v<T, Color>) {
            end_ = to_;
        } else {
            end_ = relative_ ? start_ + to_ : to_;
        }
        if (property_.object && !property_.name.empty()) claim_property(property_.object, property_.name);
    }

    void run(double elapsed) override {
        if (object_gone()) {
            finish_early();
            return;
        }
        if (elapsed >= duration_) {
            property_.set(end_);
            return;
        }
        const double weight = Easing::apply(trans_, ease_, elapsed / duration_);
        if constexpr (std::is_same_v<T, double>) {
            property_.set(start_ + (end_ - start_) * weight);
        } else {
            property_.set(start_.lerp(end_, weight));
        }
    }

    double duration() const override { return duration_; }

private:
    bool object_gone() const { return property_.object && object_life_.expired(); }

    NodeProperty<T> property_;
    std::weak_ptr<void> object_life_;
    std::optional<T> from_;
    T to_;
    T start_{};
    T end_{};
    double duration_;
    TransitionType trans_;
    EaseType ease_;
    bool relative_ = false;
};

}  // namespace qm
