#include "app/features/duel/duel_view_parts.h"

namespace zirvel::duel_parts {

FitText* shown(const QString& text, const TextStyle& style, int lines)
{
    // FitText looks its text up too; a text not in the table shows as it is.
    return kitText(text, style, lines);
}

FitText* centred(FitText* text)
{
    text->setTextAlign(Qt::AlignHCenter);
    return text;
}

DecoratedBox* pill(QGraphicsWidget* child, quint32 fill, double radius, double border,
                   QMarginsF padding)
{
    auto* box = new DecoratedBox(child);
    platform::ui::BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = border;
    style.radius = radius;
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(padding);
    return box;
}

}  // namespace zirvel::duel_parts
