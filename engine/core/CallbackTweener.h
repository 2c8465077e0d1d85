#pragma once
#include <functional>
#include <utility>

#include "engine/core/Tweener.h"

namespace qm {

// A call made once when its place in the tween is reached (after its delay).
class CallbackTweener : public Tweener {
public:
    CallbackTweener(Tween* tween, std::function<void()> callback) : Tweener(tween), callback_(std::move(callback)) {}

    CallbackTweener& set_delay(double seconds) {
        set_delay_seconds(seconds);
        return *this;
    }

protected:
    void run(double /*elapsed*/) override {
        if (callback_) callback_();
    }
    double duration() const override { return 0.0; }

private:
    std::function<void()> callback_;
};

}  // namespace qm
