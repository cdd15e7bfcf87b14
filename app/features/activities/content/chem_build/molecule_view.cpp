#include "app/features/activities/content/chem_build/molecule_view.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/chem_build/bonds_painter.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void paintPie(QPainter& painter, const PieLayout& pie)
{
    if (pie.slices.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    QColor shadow = QColor::fromRgba(AppColors::ink);
    shadow.setAlphaF(0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(pie.center + QPointF(0, 5), pie.radius, pie.radius);
    const QRectF box(pie.center.x() - pie.radius, pie.center.y() - pie.radius, 2 * pie.radius,
                     2 * pie.radius);
    for (const PieSlice& slice : pie.slices) {
        // Qt counts 1/16 degrees anticlockwise from three o'clock.
        const int start = int(std::lround((90 - slice.startDegrees) * 16));
        const int span = int(std::lround(-slice.spanDegrees * 16));
        painter.setPen(Qt::NoPen);
        painter.setBrush(slice.color);
        painter.drawPie(box, start, span);
        painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPie(box, start, span);
    }
    for (const PieLabel& label : pie.labels) {
        painter.setFont(AppText::display(label.fontSize, {.height = 1, .weight = 900}).font());
        painter.setPen(label.color);
        const QRectF r(label.center.x() - 60, label.center.y() - label.fontSize, 120,
                       2 * label.fontSize);
        painter.drawText(r, Qt::AlignCenter, label.text);
    }
}

// The ball's soft shadow.
const platform::ui::BoxShadow kSphereShadow{QColor(0, 0, 0, 46), QPointF(0, 3), 6, 0};

}  // namespace

QRectF atomSphereArea(const QRectF& box)
{
    if (box.width() <= 0)
        return {};
    // The ink border's outer half and the shadow's blurred rim.
    return box.adjusted(-1, -1, 1, 1)
           | platform::ui::shadowBounds(platform::ui::ShadowShape::ellipse(box), kSphereShadow);
}

platform::ui::BoxShadow atomGlow(const QColor& colour)
{
    QColor glow = colour;
    glow.setAlphaF(0.85);
    return {glow, QPointF(), 22, 2};
}

QRectF glowingAtomSphereArea(const QRectF& box)
{
    return atomSphereArea(box)
           | platform::ui::shadowBounds(platform::ui::ShadowShape::ellipse(box),
                                        atomGlow(Qt::white));
}

void paintAtomSphere(QPainter& painter, const QRectF& box, const QString& symbol,
                     const QColor& color)
{
    const double d = box.width();
    if (d <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    platform::ui::paintShadow(&painter, platform::ui::ShadowShape::ellipse(box), kSphereShadow);
    const QPointF focus(box.center().x() - 0.35 * box.width() / 2,
                        box.center().y() - 0.35 * box.height() / 2);
    QRadialGradient gradient(focus, 0.95 * std::min(box.width(), box.height()));
    gradient.setColorAt(0, mix(Qt::white, color, 0.1));
    gradient.setColorAt(0.6, color);
    gradient.setColorAt(1, mix(color, Qt::black, 0.2));
    QColor border = QColor::fromRgba(AppColors::ink);
    border.setAlphaF(0.55);
    painter.setPen(QPen(border, 1.2));
    painter.setBrush(gradient);
    painter.drawEllipse(box);

    const QString text = tr(symbol);
    QFont font =
        AppText::display(0.35 * d, {.height = 1, .letterSpacing = -0.5, .weight = 900}).font();
    const QRectF inner = box.adjusted(0.08 * d, 0.08 * d, -0.08 * d, -0.08 * d);
    const bool wraps = text.contains(QLatin1Char(' '));
    const QFontMetricsF metrics(font);
    const QRectF natural = wraps ? metrics.boundingRect(QRectF(0, 0, 0.75 * d, 1e6),
                                                        Qt::TextWordWrap | Qt::AlignCenter, text)
                                 : QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height());
    // Shrunk to the inset box, never grown.
    const double scale = std::min({1.0, natural.width() > 0 ? inner.width() / natural.width() : 1,
                                   natural.height() > 0 ? inner.height() / natural.height() : 1});
    painter.setFont(font);
    painter.setPen(atomTextOn(color));
    painter.translate(box.center());
    painter.scale(scale, scale);
    const QRectF textBox(-natural.width() / 2, -natural.height() / 2, natural.width(),
                         natural.height());
    painter.drawText(textBox, Qt::AlignCenter | (wraps ? Qt::TextWordWrap : 0), text);
    painter.restore();
}

AtomSphere::AtomSphere(QString symbol, QColor color, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_symbol(std::move(symbol))
    , m_color(std::move(color))
{
}

AtomSphere::~AtomSphere()
{
    prepareGeometryChange();
}

QRectF AtomSphere::ballBox() const
{
    const double d = size().width();
    return {0, (size().height() - d) / 2, d, d};
}

QRectF AtomSphere::boundingRect() const
{
    return rect() | atomSphereArea(ballBox());
}

void AtomSphere::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintAtomSphere(*painter, ballBox(), m_symbol, m_color);
}

MoleculePainter::MoleculePainter(QString style, std::vector<MoleculeAtom> atoms)
    : m_style(std::move(style))
    , m_atoms(std::move(atoms))
{
}

void MoleculePainter::paint(QPainter& painter, QSizeF size) const
{
    if (m_style == QLatin1String("air_pie")) {
        paintPie(painter, airPieLayout(m_atoms, size.width(), size.height()));
        return;
    }
    auto placements = std::make_shared<const std::vector<AtomPlacement>>(
        moleculeLayout(m_style, m_atoms, size.width(), size.height()));
    auto bonds =
        std::make_shared<const std::vector<Bond>>(moleculeBonds(m_style, int(placements->size())));
    auto dots =
        std::make_shared<const std::vector<QPointF>>(moleculeGhostDots(m_style, *placements));
    BondsPainter(placements, bonds, dots).paint(painter, size);
    for (const AtomPlacement& p : *placements) {
        const double r = p.radius;
        paintAtomSphere(painter, QRectF(p.position.x() - r, p.position.y() - r, 2 * r, 2 * r),
                        p.symbol, p.color);
    }
}

bool MoleculePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const MoleculePainter&>(old);
    if (o.m_style != m_style || o.m_atoms.size() != m_atoms.size())
        return true;
    for (size_t i = 0; i < m_atoms.size(); ++i)
        if (o.m_atoms[i].symbol != m_atoms[i].symbol || o.m_atoms[i].count != m_atoms[i].count
            || o.m_atoms[i].color != m_atoms[i].color)
            return true;
    return false;
}

MoleculeView::MoleculeView(const QString& style, std::vector<MoleculeAtom> atoms, double width,
                           double height, QGraphicsItem* parent)
    : PainterView(std::make_shared<MoleculePainter>(style, std::move(atoms)), parent)
{
    setPreferredPainterSize(QSizeF(width, height));
    setMinimumSize(width, height);
    setMaximumSize(width, height);
    resize(width, height);
}

// Element names; whoever shows one passes it through tr.
const QMap<QString, AtomLegendInfo> kAtomLegend{
    {"H", {"Устөрөгч"}}, {"O", {"Хүчилтөрөгч"}}, {"C", {"Нүүрстөрөгч"}},
    {"N", {"Азот"}},     {"Na", {"Натри"}},      {"Cl", {"Хлор"}},
    {"Fe", {"Төмөр"}},   {"Cu", {"Зэс"}},        {"Al", {"Хөнгөн цагаан"}},
    {"Ca", {"Кальци"}},  {"Si", {"Цахиур"}},     {"Au", {"Алт"}},
    {"Ag", {"Мөнгө"}},   {"Hg", {"Мөнгөн ус"}},  {"Mg", {"Магни"}},
    {"S", {"Хүхэр"}},    {"P", {"Фосфор"}},      {"K", {"Кали"}},
    {"F", {"Фтор"}},     {"Br", {"Бром"}},       {"I", {"Иод"}},
};

}  // namespace zirvel
