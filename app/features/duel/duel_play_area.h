#pragma once
// The play area of each duel mode, looked up by the mode: a mode registers its factory here and a
// duel without a mode plays multiple choice. A mode whose area is not registered shows a plain
// "not built yet" box.
#include "app/state/duel/duel_state.h"

#include <QGraphicsWidget>
#include <QList>
#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

using DuelPlayAreaFactory =
    std::function<QGraphicsWidget*(const DuelState&, const std::shared_ptr<DuelController>&)>;

// Replaces an earlier registration of the mode.
void registerDuelPlayArea(DuelMode mode, DuelPlayAreaFactory factory);
bool duelPlayAreaRegistered(DuelMode mode);
// The modes still without a play area.
QList<DuelMode> duelModesWithoutPlayArea();

QGraphicsWidget* makeDuelPlayArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
