#include "app/features/simulators/sims/nerve_reflex/view/nr_stage_chip.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::nerve_reflex {

NrStageChip::NrStageChip(const QString& text, bool compact, Look look)
    : m_look(std::move(look))
{
    setAcceptedMouseButtons(Qt::NoButton);
    const quint32 ink = m_look.dark ? AppColors::white : AppColors::ink;
    m_text = adopted(bioFitText(text, compact ? 12 : 10.5, 800, ink, m_look.lines, compact ? 12 : 7));
    m_text->setWholeWords(true);
    if (!m_look.key.isEmpty())
        m_text->setObjectName(m_look.key);
}

void NrStageChip::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(0.5, 0.5, -0.5, -0.5);
    p->setPen(QPen(bioColour(AppColors::ink, 0.85), 1));
    p->setBrush(m_look.dark ? bioColour(AppColors::ink) : bioColour(AppColors::white, 0.94));
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    if (m_look.dot) {
        p->setPen(Qt::NoPen);
        p->setBrush(bioColour(*m_look.dot));
        p->drawEllipse(QRectF(r.left() + 8, r.center().y() - 4.5, 9, 9));
    }
}

double NrStageChip::naturalWidth() const
{
    return LayoutBox::measure(m_text, {-1, -1}).width() + textLeft() + 10;
}

QSizeF NrStageChip::measureContent(QSizeF constraint) const
{
    const double w = constraint.width() > 0 ? constraint.width() : naturalWidth();
    const double room = std::max(0.0, w - textLeft() - 10);
    return {w, std::ceil(LayoutBox::measure(m_text, {room, -1}).height()) + 8};
}

void NrStageChip::arrange(const QRectF& content)
{
    place(m_text, QRectF(content.left() + textLeft(), content.top(), std::max(0.0, content.width() - textLeft() - 10),
                         content.height()));
}

}  // namespace zirvel::nerve_reflex
