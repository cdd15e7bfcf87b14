#pragma once
// The small outlined "new" badge the beaker labs put after a substance that a reaction formed.
#include "platform/ui/layout/stack.h"

namespace zirvel {

class LabNewBadge : public platform::ui::Padding {
    Q_OBJECT
public:
    explicit LabNewBadge(QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel
