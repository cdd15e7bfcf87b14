#pragma once
// The small outlined «new» mark the beaker labs put after a substance a reaction has formed.
#include "platform/ui/layout/stack.h"

namespace zirvel {

class LabNewBadge : public platform::ui::Padding {
    Q_OBJECT
public:
    explicit LabNewBadge(QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel
