#pragma once
// A duel mode's picture in a square: the drawn scissors for rock-paper-scissors, else the mode's
// icon token when this build draws it, else its emoji.
#include "app/data/models/duel_mode.h"
#include "platform/ui/layout/layout_box.h"

namespace zirvel {

class DuelModeIcon : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    DuelModeIcon(DuelMode mode, double size, QGraphicsItem* parent = nullptr);

    // The picture file of a mode drawn from a file (rock-paper-scissors); empty for the others.
    static QString pictureOf(DuelMode mode);
    // The token an emoji icon draws for the mode: its picture token when that picture is shipped
    // or painted here, else its emoji.
    static QString tokenOf(DuelMode mode);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    double m_size;
    QGraphicsWidget* m_child = nullptr;
};

}  // namespace zirvel
