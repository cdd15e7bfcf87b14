#include "app/features/simulators/sims/group_lab/view/group_lab_views.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::gl {

namespace ui = platform::ui;

namespace {

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

QColor ink()
{
    return argb(AppColors::ink);
}

// One line of text centred in `box`, shrunk (never grown) to its width.
void fittedText(QPainter& p, const QString& text, const QRectF& box, const TextStyle& style, quint32 colour,
                Qt::Alignment align = Qt::AlignCenter)
{
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0) return;
    QFont font = style.font();
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > box.width() && natural > 0) font = style.fontAt(std::max(1.0, style.size * box.width() / natural));
    p.setFont(font);
    p.setPen(argb(colour));
    p.drawText(box, int(align), text);
}

void radioactiveMark(QPainter& p, const QRectF& box, double size)
{
    if (size <= 0) return;
    p.save();
    p.translate(box.center() - QPointF(size / 2, size / 2));
    RadioactivePainter().paint(p, QSizeF(size, size));
    p.restore();
}

// A rectangle with its top and bottom corners rounded apart.
QPainterPath roundedBar(const QRectF& r, double top, double bottom)
{
    top = std::min({top, r.width() / 2, r.height() / 2});
    bottom = std::min({bottom, r.width() / 2, r.height() / 2});
    QPainterPath path;
    path.moveTo(r.left() + top, r.top());
    path.lineTo(r.right() - top, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + top);
    path.lineTo(r.right(), r.bottom() - bottom);
    path.quadTo(r.right(), r.bottom(), r.right() - bottom, r.bottom());
    path.lineTo(r.left() + bottom, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - bottom);
    path.lineTo(r.left(), r.top() + top);
    path.quadTo(r.left(), r.top(), r.left() + top, r.top());
    path.closeSubpath();
    return path;
}

}  // namespace

// --- Bar chart ---

void GlBarChartPainter::paint(QPainter& p, QSizeF size) const
{
    const GlBarChartDef& d = m_def;
    if (d.bars.empty() || size.width() <= 0 || size.height() <= 0) return;
    p.setRenderHint(QPainter::Antialiasing);
    const double valueRow = d.showValues ? d.fontSize * 1.5 : 0;
    const double nameRow = d.fontSize * 1.5 + 2;
    const double area = std::max(4.0, size.height() - valueRow - nameRow);
    const double mark = std::min(area, 16.0);
    const double top = glChartTop(d.bars, d.refValue, d.shift);
    const double column = size.width() / double(d.bars.size());
    const TextStyle valueStyle = AppText::display(d.fontSize, {.color = 0xFF4F3E38, .weight = 900});
    const TextStyle nameStyle = AppText::display(d.fontSize + 0.5, {.weight = 900});
    const QColor orange = argb(kGlOrange);
    for (size_t i = 0; i < d.bars.size(); ++i) {
        const GlBar& b = d.bars[i];
        const QRectF col(column * double(i) + 2, 0, std::max(0.0, column - 4), size.height());
        if (d.showValues && b.label)
            fittedText(p, *b.label, QRectF(col.left(), 0, col.width(), valueRow), valueStyle, 0xFF4F3E38);
        const QRectF barArea(col.left(), valueRow, col.width(), area);
        if (!b.value) {
            if (b.radioactive) radioactiveMark(p, barArea, mark);
        } else {
            const double h = glBarHeight(*b.value, d.shift, top, area);
            const QRectF bar(barArea.left(), barArea.bottom() - h, barArea.width(), h);
            const QColor fill = b.color ? argb(*b.color) : b.selected ? orange : ui::withAlpha(orange, 0.35);
            const QPainterPath path = roundedBar(bar, 5, 2);
            p.setPen(b.selected ? QPen(ink(), 2.2) : QPen(ui::withAlpha(ink(), 0.7), 1.3));
            p.setBrush(fill);
            p.drawPath(path);
            if (b.approx) {
                p.setPen(Qt::NoPen);
                p.setBrush(ui::withAlpha(Qt::white, 0.45));
                p.drawPath(path);
            }
        }
        fittedText(p, b.symbol, QRectF(col.left(), valueRow + area, col.width(), nameRow), nameStyle,
                   b.selected ? kGlAccent : AppColors::ink);
    }
    if (d.refValue) {
        // The 2-high line centred on the reference height.
        const double lower = nameRow + area * (*d.refValue + d.shift) / top - 1;
        const double y = size.height() - lower - 2;
        p.setPen(QPen(argb(kGlBlue), 1.6, Qt::SolidLine, Qt::FlatCap));
        for (const auto& [x0, x1] : glDashes(size.width())) p.drawLine(QPointF(x0, y + 1), QPointF(x1, y + 1));
        if (d.refLabel) {
            const TextStyle style = AppText::display(d.fontSize - 0.5, {.color = kGlBlue, .weight = 900});
            p.setFont(style.font());
            const double w = QFontMetricsF(p.font()).horizontalAdvance(*d.refLabel) + 6;
            const QRectF box(size.width() - w, y - d.fontSize, w, d.fontSize * 1.4);
            p.setPen(Qt::NoPen);
            p.setBrush(ui::withAlpha(Qt::white, 0.8));
            p.drawRect(box);
            fittedText(p, *d.refLabel, box, style, kGlBlue);
        }
    }
}

bool GlBarChartPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return !(static_cast<const GlBarChartPainter&>(old).m_def == m_def);
}

platform::ui::PainterView* glBarChart(const GlBarChartDef& def)
{
    auto* view = new ui::PainterView(std::make_shared<GlBarChartPainter>(def));
    view->setObjectName(QStringLiteral("gl-chart"));
    return view;
}

// --- Cylinders ---

void GlCylinderPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const double w = std::min(0.8 * W, 56.0);
    const double h = std::min(H - 4, 4.6 * w);
    if (w <= 0 || h <= 0) return;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tube((W - w) / 2, H - h + 10, w, h - 10);
    const QPainterPath path = roundedBar(tube, 0, 0.2 * w);
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(argb(0xFFEEF5FA), 0.9));
    p.drawPath(path);
    const double x = tube.left() + 0.22 * w;
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, tube.top() + 8), QPointF(x, tube.bottom() - 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(m_selected ? QPen(argb(kGlOrange), 3) : QPen(ink(), 2));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGlMuted));
    p.drawRoundedRect(QRectF(tube.center().x() - 0.35 * w, tube.top() - 2 - 12, 0.7 * w, 12), 3, 3);
}

bool GlCylinderPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const GlCylinderPainter&>(old).m_selected != m_selected;
}

QGraphicsWidget* glCylinders(const QString& sym, std::function<void(const QString&)> onPick)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    for (const char* s : {"He", "Ne", "Ar", "Kr", "Xe", "Rn"}) {
        const QString symbol = QString::fromLatin1(s);
        auto* column = new ui::Column;
        column->setSpacing(4);
        column->addFlex(new ui::PainterView(std::make_shared<GlCylinderPainter>(symbol == sym)), 1, ui::FlexFit::Tight,
                        ui::CrossAlign::Stretch);
        auto* name = new ui::Row;
        name->setSpacing(2);
        name->setMainAlign(ui::MainAlign::Center);
        name->setCrossAlign(ui::CrossAlign::Center);
        name->add(simText(symbol, AppText::display(13, {.color = symbol == sym ? kGlAccent : AppColors::ink, .weight = 900}),
                          1, 7.0));
        if (symbol == u"Rn") name->add(new RadioactiveMark(12));
        column->add(new ui::SizedBox(QSizeF(-1, 18), name), ui::CrossAlign::Stretch);
        auto* area = new ui::GestureArea;
        area->setObjectName(QStringLiteral("gl-cyl-") + symbol);
        area->setContent(new ui::Padding(QMarginsF(4, 0, 4, 0), column));
        ui::setSemantics(area, {.label = symbol, .role = ui::SemanticsRole::Button, .selected = symbol == sym});
        area->setOnTap([onPick, symbol] {
            if (onPick) onPick(symbol);
        });
        row->addFlex(area, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }
    return row;
}

// --- Chip ---

double glChipHeight(bool tube)
{
    return (tube ? 22 : 13) + 2 + 9 * 1.3;
}

void GlChipPainter::paint(QPainter& p, QSizeF size) const
{
    const GlChipDef& d = m_def;
    const double boxH = d.tube ? 22 : 13;
    if (size.width() <= 0 || size.height() < boxH) return;
    p.setRenderHint(QPainter::Antialiasing);
    const double bottom = size.height();
    const double labelH = 9 * 1.3;
    const QRectF box(0, bottom - labelH - 2 - boxH, size.width(), boxH);
    if (d.radioactive) {
        radioactiveMark(p, box, 14);
    } else {
        const double w = d.tube ? 15 : size.width();
        const QRectF chip(box.center().x() - w / 2, box.top(), w, boxH);
        const QPainterPath path = d.tube ? roundedBar(chip, 9, 6) : roundedBar(chip, 6, 6);
        p.setBrush(d.color ? argb(*d.color) : QColor(Qt::transparent));
        p.setPen(d.selected ? QPen(argb(kGlOrange), 2.6) : QPen(ink(), 1.3));
        p.drawPath(path);
    }
    fittedText(p, d.label, QRectF(0, bottom - labelH, size.width(), labelH), AppText::display(9, {.weight = 900}),
               d.selected ? kGlAccent : AppColors::ink);
}

bool GlChipPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return !(static_cast<const GlChipPainter&>(old).m_def == m_def);
}

// --- Shells ---

void GlShellPainter::paint(QPainter& p, QSizeF size) const
{
    const double S = std::min(size.width(), size.height());
    const QPointF c(size.width() / 2, size.height() / 2);
    const double R = S / 2 - 3;
    if (R <= 0 || m_shells.empty()) return;
    p.setRenderHint(QPainter::Antialiasing);
    const double a = std::max(0.2 * R, 3.5), e = std::max(0.075 * R, 1.6);
    const int n = int(m_shells.size());
    for (int i = 0; i < n; ++i) {
        const double r = a + (i + 1) * (R - a) / n;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink(), 1.2));
        p.drawEllipse(c, r, r);
        const int k = m_shells[size_t(i)];
        if (i != n - 1 && k > 8) continue;  // a full inner shell of 18 or 32 shows its ring alone
        p.setBrush(argb(kGlBlue));
        p.setPen(QPen(ink(), 0.9));
        for (int j = 0; j < k; ++j) {
            const double angle = 2 * M_PI * j / k - M_PI / 2;
            p.drawEllipse(c + QPointF(r * std::cos(angle), r * std::sin(angle)), e, e);
        }
    }
    p.setBrush(argb(kGlOrange));
    p.setPen(QPen(ink(), 1.2));
    p.drawEllipse(c, a, a);
}

bool GlShellPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const GlShellPainter&>(old).m_shells != m_shells;
}

// --- Badge ---

QGraphicsWidget* glRadioactiveBadge(const QString& text)
{
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new RadioactiveMark(13));
    row->addFlex(simText(text, AppText::display(10, {.color = AppColors::ink, .height = 1.1, .weight = 900}), 2, 8.0), 1,
                 ui::FlexFit::Loose);
    auto* badge = simCard(row, simBox(ui::withAlpha(argb(0xFFFFD166), 0.92), ink(), 1.6, 999), QMarginsF(7, 3, 7, 3));
    badge->setObjectName(QStringLiteral("gl-radioactive-badge"));
    return badge;
}

}  // namespace zirvel::gl
