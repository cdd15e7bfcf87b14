#include "app/features/simulators/sims/bio_common/view/bio_not_yet.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"

#include <algorithm>

namespace zirvel {

BioNotYetStage::BioNotYetStage(const QString& modeName, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("bio-not-yet"));
    setPadding(16);
    m_name = adopted(new FitText(modeName, AppText::display(22, {.weight = 900})));
    m_name->setMaxLines(2);
    m_name->setMinFontSize(12.1);
    m_name->setTextAlign(Qt::AlignCenter);
    m_note = adopted(new FitText(QString::fromUtf8(note()),
                                 AppText::body(14, {.color = AppColors::muted, .weight = 700})));
    m_note->setMaxLines(3);
    m_note->setMinFontSize(12.1);
    m_note->setWholeWords(true);
    m_note->setTextAlign(Qt::AlignCenter);
}

const char* BioNotYetStage::note()
{
    return "Энэ горим удахгүй нэмэгдэнэ";
}

QSizeF BioNotYetStage::measureContent(QSizeF constraint) const
{
    const QSizeF inner(constraint.width(), -1);
    const QSizeF a = measure(m_name, inner);
    const QSizeF b = measure(m_note, inner);
    // The stage asks for all the room there is, as the stage it stands in for does, so that the
    // frame places its header where the lab's other modes have it (the frame caps a body's height).
    const double lines = a.height() + 8 + b.height();
    constexpr double kAllThereIs = 1e6;
    const double room = constraint.height() >= 0 ? constraint.height() : kAllThereIs;
    return {std::max({a.width(), b.width(), std::max(0.0, constraint.width())}), std::max(lines, room)};
}

void BioNotYetStage::arrange(const QRectF& content)
{
    const QSizeF inner(content.width(), -1);
    const double ha = std::min(measure(m_name, inner).height(), content.height());
    const double hb = std::min(measure(m_note, inner).height(), std::max(0.0, content.height() - ha));
    const double top = content.top() + std::max(0.0, (content.height() - ha - 8 - hb) / 2);
    place(m_name, QRectF(content.left(), top, content.width(), ha));
    place(m_note, QRectF(content.left(), top + ha + 8, content.width(), hb));
}

}  // namespace zirvel
