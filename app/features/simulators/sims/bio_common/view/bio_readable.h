#pragma once
// The reading card as the biology simulators use it: their style (closing "Хаах" button, their
// own buttons, the header row always shown), the scope that each frame lays over its content,
// the tap areas of their task and note cards, and opening the card from code.
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/common/view/sim_readable_scope.h"

namespace zirvel {

const SimReadableStyle& bioReadableStyle();

// The card's buttons drawn as the simulators' own buttons: 15, one line; primary orange with
// white text, else white with ink text.
QGraphicsWidget* bioDialogButton(const QString& key, const QString& label,
                                 std::function<void()> onTap, bool primary);

class BioReadableScope : public SimReadableScope {
    Q_OBJECT
public:
    explicit BioReadableScope(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);
};

class BioReadableTap : public SimReadableTap {
    Q_OBJECT
public:
    BioReadableTap(SimReadableBuilder content, QGraphicsWidget* child,
                   std::optional<QString> keyText = std::nullopt, QGraphicsItem* parent = nullptr);
};

QCoro::Task<void> showBioReadable(QGraphicsItem* context, SimReadableBuilder content);

}  // namespace zirvel
