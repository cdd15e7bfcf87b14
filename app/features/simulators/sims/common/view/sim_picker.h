#pragma once
// The list picker of the bonding simulators: a translucent panel (white at 45 %, a faint ink rim,
// corners 24) with a spaced muted title over a scrolling list of tappable tiles. The chosen tile
// is filled with the accent over white at 22 % with a full ink rim; the others are white with a
// faint one. Group captions may stand between tiles.
#include <QColor>
#include <QMarginsF>
#include <QString>
#include <functional>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

class DecoratedBox;

struct SimPickerItem {
    QGraphicsWidget* content = nullptr;
    QString key;  // the tile's tap area
    std::function<void()> onTap;
    QGraphicsWidget* caption = nullptr;  // shown above the tile, full width; may be null
};

struct SimPickerDef {
    QString title;  // a source text or one already filled in
    QString titleKey;
    QColor accent;
    QMarginsF tilePadding = QMarginsF(10, 6, 10, 6);
    std::vector<SimPickerItem> items;
};

struct SimPicker {
    QGraphicsWidget* panel = nullptr;
    std::vector<DecoratedBox*> tiles;

    // Styles tile `chosen` as the chosen one and the others as not.
    void choose(int chosen, const QColor& accent) const;
};

SimPicker simPicker(const SimPickerDef& def);

}  // namespace zirvel
