#include "app/features/simulators/sims/acid_base_test/view/acid_base_test_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/acid_base_test/model/acid_base_quick.h"
#include "app/features/simulators/sims/acid_base_test/view/quick_pills.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::abt {

namespace ui = platform::ui;

QString testHeading(const TestSubstance& s)
{
    return s.emoji + u' ' + zirvel::tr(s.name) + QStringLiteral(" — ") +
           zirvel::tr(phClassWord(s.ph)) + QStringLiteral(" (pH ") + QString::number(s.ph) + u')';
}

double PhScalePainter::labelLeft(int value, double textWidth, double width)
{
    return std::clamp(value / 14.0 * width - textWidth / 2, 0.0, std::max(0.0, width - textWidth));
}

bool PhScalePainter::shouldRepaint(const ui::Painter& old) const
{
    const auto* before = dynamic_cast<const PhScalePainter*>(&old);
    return !before || before->m_ph != m_ph;
}

void PhScalePainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    const QColor ink = QColor::fromRgba(AppColors::ink);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(QPointF(0, 0.28 * h), QPointF(w, 0.68 * h));
    QLinearGradient gradient(bar.left(), 0, bar.right(), 0);
    for (int ph = 0; ph <= 14; ++ph)
        gradient.setColorAt(ph / 14.0, phBandColour(ph));
    painter.setPen(QPen(ink, 3));
    painter.setBrush(gradient);
    painter.drawRoundedRect(bar, 10, 10);

    QFont font = AppText::display(std::max(1.0, 0.14 * h), {.color = AppColors::ink, .weight = 900}).font();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(ink);
    for (const int value : {0, 7, 14}) {
        const QString text = QString::number(value);
        const double left = labelLeft(value, metrics.horizontalAdvance(text), w);
        painter.drawText(QPointF(left, bar.bottom() + 4 + metrics.ascent()), text);
    }

    const double x = pointerX(m_ph, w);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygonF({QPointF(x, 0.28 * h - 2), QPointF(x - 0.1 * h, 0.06 * h),
                                   QPointF(x + 0.1 * h, 0.06 * h)}));
    painter.restore();
}

AcidBaseTestSimulator::AcidBaseTestSimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("acid-base-test"));
    m_heading = simText({}, AppText::display(24, {.color = AppColors::ink, .weight = 900}), 2, 14.0);
    m_heading->setTextAlign(Qt::AlignHCenter);
    m_heading->setObjectName(QStringLiteral("abt-heading"));
    auto* hint = simText(QStringLiteral("pH 7-оос бага бол хүчиллэг, 7 бол саармаг, их бол шүлтлэг."),
                         AppText::body(13, {.color = AppColors::muted}), 2, 9.0);
    hint->setTextAlign(Qt::AlignHCenter);
    m_scale = new ui::PainterView;
    m_scale->setObjectName(QStringLiteral("abt-scale"));
    m_buttons = new platform::ui::Slot;

    auto* column = new ui::Column;
    column->setSpacing(10);
    column->add(m_heading, ui::CrossAlign::Stretch);
    column->add(hint, ui::CrossAlign::Stretch);
    column->addFlex(new ui::AspectBox(3.2, m_scale), 1, ui::FlexFit::Tight,
                    ui::CrossAlign::Stretch);
    column->add(m_buttons, ui::CrossAlign::Stretch);
    m_body = column;
    adopt(m_body);
    m_back = simLoneBackButton(this);
    rebuild();
}

AcidBaseTestSimulator::~AcidBaseTestSimulator() = default;

QSizeF AcidBaseTestSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void AcidBaseTestSimulator::arrange(const QRectF& content)
{
    // The scale is at most 960 wide; the column is centred within the margins.
    QRectF body = content.adjusted(20, 80, -20, -16);
    const double width = std::min(body.width(), 960.0);
    body.setLeft(body.center().x() - width / 2);
    body.setWidth(width);
    place(m_body, body);
    place(m_back, QRectF(content.topLeft() + QPointF(16, 16), QSizeF(54, 54)));
}

void AcidBaseTestSimulator::select(int index)
{
    if (index == m_selected || index < 0 || index >= int(testSubstances().size()))
        return;
    m_selected = index;
    rebuild();
}

QString AcidBaseTestSimulator::heading() const
{
    return m_heading->text();
}

const PhScalePainter* AcidBaseTestSimulator::scale() const
{
    return dynamic_cast<const PhScalePainter*>(m_scale->painter().get());
}

void AcidBaseTestSimulator::rebuild()
{
    const TestSubstance& s = testSubstances()[size_t(m_selected)];
    m_heading->setText(testHeading(s));
    m_scale->setPainter(std::make_shared<PhScalePainter>(s.ph));
    QStringList texts;
    for (const TestSubstance& each : testSubstances())
        texts << each.emoji + u' ' + zirvel::tr(each.name);
    m_buttons->setChild(quickPillRow(QStringLiteral("abt-substance"), {}, texts, m_selected,
                                     [this](int i) { select(i); }));
}

}  // namespace zirvel::abt
