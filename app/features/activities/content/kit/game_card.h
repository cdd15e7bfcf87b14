#pragma once
// The white card of the chart and plan games: ink border, rounded corners and the sticker
// shadow, with an optional intro line above its content.
#include <QString>

class QGraphicsWidget;

namespace zirvel::biokit {

QGraphicsWidget* buildGameCard(QGraphicsWidget* content, const QString& intro, int introLines,
                               bool wide);
// The pill under a pick question: "Таны сонголт: " and what is picked.
QGraphicsWidget* buildPickReadout(const QString& text, bool wide);

}  // namespace zirvel::biokit
