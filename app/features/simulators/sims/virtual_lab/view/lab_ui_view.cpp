#include "app/features/simulators/sims/virtual_lab/view/lab_ui_view.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::vl {

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kHeatInk = 0xFFD94B3D;
constexpr quint32 kColdInk = 0xFF3D84C6;

QPen inkPen(double width)
{
    QPen pen{QColor::fromRgba(kInk), width};
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPainterPath dropPath(double w, double h)
{
    QPainterPath p;
    p.moveTo(w / 2, 0.5);
    p.cubicTo(0.62 * w, 0.28 * h, w - 0.5, 0.45 * h, w - 0.5, 0.66 * h);
    // The round bottom: half a circle below the widest line, clockwise on screen.
    const double r = w / 2 - 0.5;
    p.arcTo(QRectF(w / 2 - r, 0.66 * h - r, 2 * r, 2 * r), 0, -180);
    p.cubicTo(0.5, 0.45 * h, 0.38 * w, 0.28 * h, w / 2, 0.5);
    p.closeSubpath();
    return p;
}

void paintThermometer(QPainter& p, QSizeF size, const QColor& color)
{
    const double w = size.width();
    const double h = size.height();
    const double bulb = 0.34 * w;
    QPainterPath path;
    path.addRoundedRect(QRectF(w / 2 - 0.13 * w, 0.04 * h, 0.26 * w, 0.7 * h), 0.13 * w, 0.13 * w);
    path.addEllipse(QPointF(w / 2, h - bulb - 0.04 * h), bulb, bulb);
    p.setPen(QPen(color, std::max(1.0, 0.09 * w)));
    p.setBrush(color);
    p.drawPath(path.simplified());
}

}  // namespace

void LabIconPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    switch (m_shape) {
    case LabIconShape::drop:
        p.setPen(inkPen(std::max(1.0, 0.1 * h)));
        p.setBrush(m_color);
        p.drawPath(dropPath(w, h));
        break;
    case LabIconShape::bubbles: {
        const double k = w / 24;
        p.setPen(inkPen(1.1));
        p.setBrush(platform::ui::lerpColor(m_color, Qt::white, 0.35));
        p.drawEllipse(QPointF(8 * k, 15 * k), 5 * k, 5 * k);
        p.drawEllipse(QPointF(17 * k, 8 * k), 4 * k, 4 * k);
        break;
    }
    case LabIconShape::mound: {
        QPainterPath path;
        path.moveTo(0.6, h - 0.6);
        path.quadTo(w / 2, -0.35 * h, w - 0.6, h - 0.6);
        path.closeSubpath();
        p.setPen(inkPen(1.1));
        p.setBrush(m_color);
        p.drawPath(path);
        break;
    }
    case LabIconShape::thermometer:
        paintThermometer(p, size, m_color);
        break;
    }
}

bool LabIconPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const LabIconPainter*>(&old);
    return !o || o->m_color != m_color || o->m_shape != m_shape;
}

namespace {
platform::ui::PainterView* iconView(LabIconShape shape, QColor color, QSizeF size)
{
    auto* view = new platform::ui::PainterView(std::make_shared<LabIconPainter>(shape, color));
    view->setPreferredPainterSize(size);
    view->resize(size);
    return view;
}
}  // namespace

LabDropSwatch::LabDropSwatch(QColor color, double size, QGraphicsItem* parent)
    : PainterView(std::make_shared<LabIconPainter>(LabIconShape::drop, color), parent)
{
    const QSizeF box(size * 0.75, size);
    setPreferredPainterSize(box);
    resize(box);
}

std::vector<LabMetalSection> labMetalSections(const std::vector<rl::RlSub>& subs)
{
    static const QStringList alkali{"Li", "Na", "K", "Rb", "Cs", "Fr"};
    static const QStringList earth{"Be", "Mg", "Ca", "Sr", "Ba", "Ra"};
    std::vector<rl::RlSub> groups[3];
    for (const rl::RlSub& s : subs) {
        const QString cation = s.cation.value_or(QString());
        if (s.kind == u"metal" && alkali.contains(cation))
            groups[0].push_back(s);
        else if (s.kind == u"metal" && earth.contains(cation))
            groups[1].push_back(s);
        else
            groups[2].push_back(s);
    }
    const QString titles[3] = {
        trArgs(QStringLiteral("{0} бүлэг · шүлтийн металл"), {groupLabel(1)}),
        trArgs(QStringLiteral("{0} бүлэг · газрын шүлтийн металл"), {groupLabel(2)}),
        tr(QStringLiteral("Бусад металл")),
    };
    std::vector<LabMetalSection> sections;
    for (int i = 0; i < 3; ++i)
        if (!groups[i].empty())
            sections.push_back({titles[i], std::move(groups[i])});
    return sections;
}

QString labSignKey(LabSignKind kind)
{
    switch (kind) {
    case LabSignKind::gas:
        return QStringLiteral("gas");
    case LabSignKind::flame:
        return QStringLiteral("flame");
    case LabSignKind::heat:
        return QStringLiteral("heat");
    case LabSignKind::cold:
        return QStringLiteral("cold");
    case LabSignKind::precip:
        return QStringLiteral("precip");
    case LabSignKind::alkali:
        return QStringLiteral("alkali");
    case LabSignKind::product:
        return QStringLiteral("product");
    }
    return {};
}

LabSignChip::LabSignChip(const LabSign& sign, bool compact, QGraphicsItem* parent)
    : Row(parent)
{
    setObjectName(QStringLiteral("lab-sign-") + labSignKey(sign.kind));
    const QColor color = QColor::fromRgba(sign.color);
    switch (sign.kind) {
    case LabSignKind::heat:
        m_fill = QColor::fromRgba(0xFFF9DDD9);
        break;
    case LabSignKind::cold:
        m_fill = QColor::fromRgba(0xFFDCEFFB);
        break;
    case LabSignKind::gas: {
        m_fill = platform::ui::lerpColor(QColor::fromRgba(0xFFDCEFFB), color, 0.3);
        break;
    }
    default:
        m_fill = platform::ui::lerpColor(color, Qt::white, 0.72);
        break;
    }
    setPadding(compact ? QMarginsF(4, 1, 6, 1) : QMarginsF(5, 2, 8, 2));
    setSpacing(compact ? 3 : 4);
    setCrossAlign(platform::ui::CrossAlign::Center);
    const double glyph = compact ? 11 : 13;
    switch (sign.kind) {
    case LabSignKind::gas:
        add(iconView(LabIconShape::bubbles, color, {12, 12}));
        break;
    case LabSignKind::flame:
    case LabSignKind::alkali:
        add(new LabDropSwatch(color, 12));
        break;
    case LabSignKind::heat:
        add(iconView(LabIconShape::thermometer, QColor::fromRgba(kHeatInk), {glyph, glyph}));
        break;
    case LabSignKind::cold:
        add(iconView(LabIconShape::thermometer, QColor::fromRgba(kColdInk), {glyph, glyph}));
        break;
    case LabSignKind::precip:
    case LabSignKind::product:
        add(iconView(LabIconShape::mound, color, {13, 10}));
        break;
    }
    const TextStyle style =
        AppText::body(compact ? 9 : 10, {.color = kInk, .height = 1.15, .weight = 900});
    auto* text = new platform::ui::TextBlock(sign.text);
    text->setFont(style.font());
    text->setColor(QColor::fromRgba(style.color));
    text->setLineHeight(1.15);
    addFlex(text, 1, platform::ui::FlexFit::Loose);
    platform::ui::setSemantics(this, {.label = sign.text});
}

void LabSignChip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(0.75, 0.75, -0.75, -0.75);
    const double radius = std::min(r.width(), r.height()) / 2;
    painter->setPen(QPen(QColor::fromRgba(kInk), 1.5));
    painter->setBrush(m_fill);
    painter->drawRoundedRect(r, radius, radius);
}

namespace {
platform::ui::Flow* chipFlow(const std::vector<LabSign>& signs, bool compact)
{
    if (signs.empty())
        return nullptr;
    auto* flow = new platform::ui::Flow;
    flow->setSpacing(compact ? 3 : 4);
    flow->setRunSpacing(compact ? 3 : 4);
    for (const LabSign& s : signs)
        flow->add(new LabSignChip(s, compact));
    return flow;
}
}  // namespace

LabSignsWrap::LabSignsWrap(const std::vector<LabSign>& signs, bool compact, QGraphicsItem* parent)
    : Padding(signs.empty() ? QMarginsF() : QMarginsF(0, 0, 0, compact ? 3 : 5),
              chipFlow(signs, compact), parent)
{
}

LabSectionLabel::LabSectionLabel(const QString& text, const QMarginsF& insets,
                                 QGraphicsItem* parent)
    : Padding(insets, nullptr, parent)
{
    const TextStyle style = AppText::body(
        10, {.color = 0xFF7A6B63, .height = 1.15, .letterSpacing = 0.3, .weight = 900});
    auto* label = new platform::ui::TextBlock(text.toUpper());
    label->setFont(style.font());
    label->setColor(QColor::fromRgba(style.color));
    label->setLineHeight(1.15);
    add(label);
}

}  // namespace zirvel::vl
