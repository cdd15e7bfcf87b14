#pragma once
// A stage a lab keeps while it builds its page again around it, so its animation and caches
// live on: it sits in one slot of the current page at a time and goes with the lab.
#include "platform/ui/layout/stack.h"

namespace zirvel {

class KeptStage {
public:
    KeptStage() = default;
    ~KeptStage();
    KeptStage(const KeptStage&) = delete;
    KeptStage& operator=(const KeptStage&) = delete;

    // The stage to keep (made once, by the lab's constructor).
    void keep(QGraphicsWidget* stage) { m_stage = stage; }
    // Takes the stage out of its slot, before the page holding that slot is retired.
    void detach();
    // A new slot holding the stage, for the page being built.
    platform::ui::Stack* slot();

private:
    QGraphicsWidget* m_stage = nullptr;
    platform::ui::Stack* m_slot = nullptr;
};

}  // namespace zirvel
