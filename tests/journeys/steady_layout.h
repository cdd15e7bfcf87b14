#pragma once
// The layout a game shows before the learner's first input must be the one the inputs land on:
// the places of its named parts, taken before and after some inputs, must agree.
#include <QGraphicsItem>
#include <QGraphicsWidget>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cmath>

namespace zirvel::journey {

// Where every shown, named widget under `root` (itself included) is drawn, in scene
// coordinates, by its name; of several with one name, the last one found.
inline QMap<QString, QRectF> namedPlaces(const QGraphicsItem* root)
{
    QMap<QString, QRectF> out;
    if (!root || !root->isVisible())
        return out;
    if (root->isWidget()) {
        const auto* widget = static_cast<const QGraphicsWidget*>(root);
        if (!widget->objectName().isEmpty())
            out.insert(widget->objectName(), widget->sceneBoundingRect());
    }
    for (const QGraphicsItem* child : root->childItems()) {
        const auto below = namedPlaces(child);
        for (auto it = below.begin(); it != below.end(); ++it)
            out.insert(it.key(), it.value());
    }
    return out;
}

// The parts shown in both that moved or changed size by more than half a pixel, one line each
// ("dp-table (10,60 200×300) → (10,60 260×300)"); parts that came or went are not counted.
inline QStringList movedParts(const QMap<QString, QRectF>& before,
                              const QMap<QString, QRectF>& after)
{
    auto text = [](const QRectF& r) {
        return QStringLiteral("(%1,%2 %3×%4)")
            .arg(r.x(), 0, 'f', 1)
            .arg(r.y(), 0, 'f', 1)
            .arg(r.width(), 0, 'f', 1)
            .arg(r.height(), 0, 'f', 1);
    };
    QStringList out;
    for (auto it = before.begin(); it != before.end(); ++it) {
        const auto found = after.constFind(it.key());
        if (found == after.cend())
            continue;
        const QRectF& a = it.value();
        const QRectF& b = *found;
        const bool same = std::abs(a.left() - b.left()) <= 0.5 && std::abs(a.top() - b.top()) <= 0.5
                          && std::abs(a.width() - b.width()) <= 0.5
                          && std::abs(a.height() - b.height()) <= 0.5;
        if (!same)
            out << it.key() + u' ' + text(a) + QStringLiteral(" → ") + text(b);
    }
    return out;
}

}  // namespace zirvel::journey
