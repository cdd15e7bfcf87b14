#pragma once
// Small pieces the race screens share: the paper card, a pill label and the wide action button.
#include <QGraphicsWidget>
#include <QString>
#include <functional>

namespace zirvel {

class DecoratedBox;
class StickerButton;

// A white card (or `fill`) with an ink border of `border` and the sticker shadow.
DecoratedBox* racePaperCard(QGraphicsWidget* child, quint32 fill = 0xFFFFFFFF, double border = 2.5,
                            double radius = 18, double padding = 12);
// A rounded pill holding one line of source text.
DecoratedBox* racePill(const QString& source, quint32 fill, quint32 textColor, double size,
                       double border = 2);
// A full-width button with one line of text; without an action it is inert (its colour stays).
StickerButton* raceButton(const QString& key, const QString& source, quint32 fill, quint32 textColor,
                          double height, std::function<void()> onTap);

}  // namespace zirvel
