#include "app/features/simulators/sims/indicator_color/view/indicator_color_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/acid_base_test/view/quick_pills.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <chrono>

namespace zirvel::ic {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

const QString kMediumNames[] = {QStringLiteral("Хүчил"), QStringLiteral("Саармаг"),
                                QStringLiteral("Суурь")};
const QString kIndicatorNames[] = {QStringLiteral("Лакмус"), QStringLiteral("Универсал"),
                                   QStringLiteral("Фенолфталеин")};
// The chip spells the name "Фенолфталеин" and the caption "Фенолфталейн"; both stay as written.
const QString kCaptions[] = {
    QStringLiteral("Лакмус: хүчилд улаан, саармагт нил ягаан, шүлтэд цэнхэр."),
    QStringLiteral("Универсал индикатор: хүчил улаан → саармаг ногоон → шүлт ягаан."),
    QStringLiteral("Фенолфталейн: хүчил/саармагт өнгөгүй, зөвхөн шүлтэд ягаан."),
};

QStringList translated(const QString (&names)[3])
{
    QStringList out;
    for (const QString& name : names)
        out << zirvel::tr(name);
    return out;
}

}  // namespace

QColor indicatorColour(int indicator, int medium)
{
    static const quint32 table[3][3] = {
        {0xFFE03131, 0xFF9C36B5, 0xFF1971C2},
        {0xFFE03131, 0xFF2F9E44, 0xFF6741D9},
        {0xFFF1F3F5, 0xFFF1F3F5, 0xFFE64980},
    };
    return QColor::fromRgba(table[std::clamp(indicator, 0, 2)][std::clamp(medium, 0, 2)]);
}

QSizeF vesselSize(double availableHeight)
{
    const double h = std::clamp(availableHeight, 0.0, 340.0);
    return {std::clamp(h / 170, 1.0, 1.8) * 130, h};
}

IndicatorVessel::IndicatorVessel(QColor colour, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_colour(colour, 350ms)
    , m_size(QSizeF(), 350ms)
{
    setObjectName(QStringLiteral("ic-vessel"));
    setFlag(QGraphicsItem::ItemHasNoContents, false);
    m_colour.onChanged([this] { update(); });
    m_size.onChanged([this] { update(); });
}

void IndicatorVessel::setColour(const QColor& colour)
{
    if (colour != m_colour.target())
        m_colour.animateTo(colour);
}

void IndicatorVessel::setDuration(std::chrono::milliseconds duration)
{
    m_colour.setDuration(duration);
    m_size.setDuration(duration);
}

QSizeF IndicatorVessel::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void IndicatorVessel::arrange(const QRectF& content)
{
    const QSizeF target = vesselSize(content.height());
    if (!m_sized) {
        // The first layout places the vessel at once; later ones move it.
        m_sized = true;
        m_size.jumpTo(target);
    } else if (target != m_size.target()) {
        m_size.animateTo(target);
    }
    update();
}

void IndicatorVessel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QSizeF s = m_size.value();
    if (s.isEmpty())
        return;
    const QRectF box(QPointF((size().width() - s.width()) / 2, (size().height() - s.height()) / 2), s);
    const QRectF r = box.adjusted(2, 2, -2, -2);
    const double top = std::min(12.0, r.height() / 2), bottom = std::min(30.0, r.height() / 2);
    QPainterPath path;
    path.moveTo(r.left() + top, r.top());
    path.lineTo(r.right() - top, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + top));
    path.lineTo(r.right(), r.bottom() - bottom);
    path.quadTo(r.bottomRight(), QPointF(r.right() - bottom, r.bottom()));
    path.lineTo(r.left() + bottom, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - bottom));
    path.lineTo(r.left(), r.top() + top);
    path.quadTo(r.topLeft(), QPointF(r.left() + top, r.top()));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(m_colour.value());
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 4));
    painter->drawPath(path);
    painter->restore();
}

IndicatorColorSimulator::IndicatorColorSimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("indicator-color"));
    m_heading = simText({}, AppText::display(24, {.color = AppColors::ink, .weight = 900}), 1, 14.0);
    m_heading->setTextAlign(Qt::AlignHCenter);
    m_heading->setObjectName(QStringLiteral("ic-heading"));
    m_caption = simText({}, AppText::body(13, {.color = AppColors::muted}), 2, 9.0);
    m_caption->setTextAlign(Qt::AlignHCenter);
    m_caption->setObjectName(QStringLiteral("ic-caption"));
    m_vessel = new IndicatorVessel(indicatorColour(0, 0));
    m_rows = new platform::ui::Slot;

    auto* column = new ui::Column;
    column->setSpacing(10);
    column->add(m_heading, ui::CrossAlign::Stretch);
    column->add(m_caption, ui::CrossAlign::Stretch);
    column->addFlex(m_vessel, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(m_rows, ui::CrossAlign::Stretch);
    m_body = column;
    adopt(m_body);
    m_back = simLoneBackButton(this);
    rebuild();
}

IndicatorColorSimulator::~IndicatorColorSimulator() = default;

QSizeF IndicatorColorSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void IndicatorColorSimulator::arrange(const QRectF& content)
{
    place(m_body, content.adjusted(20, 80, -20, -16));
    place(m_back, QRectF(content.topLeft() + QPointF(16, 16), QSizeF(54, 54)));
}

void IndicatorColorSimulator::setMedium(int medium)
{
    m_medium = std::clamp(medium, 0, 2);
    rebuild();
}

void IndicatorColorSimulator::setIndicator(int indicator)
{
    m_indicator = std::clamp(indicator, 0, 2);
    rebuild();
}

QString IndicatorColorSimulator::heading() const
{
    return m_heading->text();
}

QString IndicatorColorSimulator::caption() const
{
    return m_caption->text();
}

void IndicatorColorSimulator::rebuild()
{
    m_heading->setText(zirvel::tr(kIndicatorNames[m_indicator]) + QStringLiteral(" + ") +
                       zirvel::tr(kMediumNames[m_medium]));
    m_caption->setText(kCaptions[m_indicator]);
    m_vessel->setColour(indicatorColour(m_indicator, m_medium));
    auto* rows = new ui::Column;
    rows->setSpacing(8);
    rows->add(abt::quickPillRow(QStringLiteral("ic-medium"), QStringLiteral("Уусмал:"),
                                translated(kMediumNames), m_medium,
                                [this](int i) { setMedium(i); }),
              ui::CrossAlign::Stretch);
    rows->add(abt::quickPillRow(QStringLiteral("ic-indicator"), QStringLiteral("Индикатор:"),
                                translated(kIndicatorNames), m_indicator,
                                [this](int i) { setIndicator(i); }),
              ui::CrossAlign::Stretch);
    m_rows->setChild(rows);
}

}  // namespace zirvel::ic
