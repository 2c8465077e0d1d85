#pragma once
#include "engine/core/Signal.h"

namespace qm {

// What a popup's content panel can tell its popup: the user said yes, said no, or wants the
// window closed. A panel that has no such answer never emits it.
class PopupAnswers {
public:
    virtual ~PopupAnswers() = default;

    Signal<> yes;
    Signal<> no;
    Signal<> close;
};

}  // namespace qm
