#include "app/features/simulators/sims/bio_common/view/bio_parts.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"

#include <algorithm>

namespace zirvel {

FitText* bioFitText(const QString& shown, double size, int weight, quint32 colour, int lines,
                    double minSize, Qt::Alignment align)
{
    auto* t = new FitText(shown, AppText::body(size, {.color = colour, .height = 1.05, .weight = weight}));
    t->setMaxLines(lines);
    t->setMinFontSize(minSize);
    t->setWholeWords(lines > 1);
    t->setTextAlign(align);
    return t;
}

BioFootColumn::BioFootColumn(QGraphicsWidget* top, QGraphicsWidget* foot, double share,
                             double least, double most, double gap)
    : m_top(adopted(top))
    , m_foot(adopted(foot))
    , m_share(share)
    , m_least(least)
    , m_most(most)
    , m_gap(gap)
{
}

QSizeF BioFootColumn::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 300 : constraint.width(),
            constraint.height() < 0 ? 10000 : constraint.height()};
}

void BioFootColumn::arrange(const QRectF& content)
{
    const double foot = std::clamp(m_share * content.height(), m_least, m_most);
    place(m_top, QRectF(content.left(), content.top(), content.width(),
                        std::max(0.0, content.height() - foot - m_gap)));
    place(m_foot, QRectF(content.left(), content.bottom() - foot, content.width(), foot));
}

BioBarRow::BioBarRow(QGraphicsWidget* message, QGraphicsWidget* actions,
                     std::function<double(double)> actionWidth)
    : m_message(adopted(message))
    , m_actions(adopted(actions))
    , m_actionWidth(std::move(actionWidth))
{
}

QSizeF BioBarRow::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 300 : constraint.width(), 50};
}

void BioBarRow::arrange(const QRectF& r)
{
    const double w = m_actionWidth(r.width());
    place(m_message, QRectF(r.left(), r.top(), std::max(0.0, r.width() - w - 6), r.height()));
    place(m_actions, QRectF(r.right() - w, r.top(), w, r.height()));
}

}  // namespace zirvel
