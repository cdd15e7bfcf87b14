#pragma once
// The pill buttons of the bare quick-test screens: the chosen one yellow with a deeper shadow.
#include <QString>
#include <QStringList>
#include <functional>

class QGraphicsWidget;

namespace zirvel::abt {

// A centred wrap of pills keyed "<key>-<i>"; `label` (a source text) leads in muted text when
// given. `texts` are shown as they are (already translated).
QGraphicsWidget* quickPillRow(const QString& key, const QString& label, const QStringList& texts,
                              int selected, std::function<void(int)> onSelect);

}  // namespace zirvel::abt
