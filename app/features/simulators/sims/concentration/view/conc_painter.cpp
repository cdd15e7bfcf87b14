#include "app/features/simulators/sims/concentration/view/conc_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app/features/simulators/sims/concentration/model/conc_model.h"
#include "app/features/simulators/sims/concentration/model/conc_text.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::conc {

ConcScene concSceneOf(const ConcState& s)
{
    ConcScene scene{.beaker = s.beaker,
                    .fillTop = s.fillTop(),
                    .liquidColor = s.color(),
                    .solid = s.solidMode,
                    .waterOn = s.waterOn,
                    .drainOn = s.drainOn,
                    .probe = s.probe,
                    .soluteColor = QColor::fromRgba(s.solute().color),
                    .saturated = s.saturated(),
                    .shaker = s.shaker,
                    .tapAt = s.tapAt,
                    .drainAt = s.drainAt,
                    .stockText = concStockText(s.solute())};
    scene.crystals.reserve(s.crystals.size());
    for (const Crystal& c : s.crystals)
        scene.crystals.push_back(c.position);
    return scene;
}

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kSteel = 0xFFB9BCC0;
constexpr quint32 kHandle = 0xFF7FA8D8;
constexpr quint32 kMeter = 0xFF8E1B5B;

QPen stroke(double width)
{
    return QPen(QColor::fromRgba(kInk), width);
}

void outlined(QPainter& p, const QColor& fill, double width, const std::function<void()>& shape)
{
    p.setPen(stroke(width));
    p.setBrush(fill);
    shape();
}

// A text already in the current language, centred at `centre`.
void shownLabel(QPainter& p, const QString& text, QPointF centre, double size, bool halo)
{
    QFont font = AppText::body(size, {.weight = 800}).font();
    const QFontMetricsF metrics(font);
    const QSizeF box(metrics.horizontalAdvance(text), metrics.height());
    const QPointF topLeft = centre - QPointF(box.width() / 2, box.height() / 2);
    if (halo) {
        const double b = 0.28 * size;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 209));
        p.drawRoundedRect(QRectF(topLeft - QPointF(b, 0.4 * b), box + QSizeF(2 * b, 0.8 * b)),
                          0.35 * size, 0.35 * size);
    }
    p.setFont(font);
    p.setPen(QColor::fromRgba(kInk));
    p.drawText(topLeft + QPointF(0, metrics.ascent()), text);
}

void label(QPainter& p, const QString& source, QPointF centre, double size, bool halo)
{
    shownLabel(p, tr(source), centre, size, halo);
}

void crystal(QPainter& p, QPointF at, const QColor& colour)
{
    p.setPen(stroke(1));
    p.setBrush(colour);
    p.drawRect(QRectF(at - QPointF(3.5, 3.5), QSizeF(7, 7)));
}

}  // namespace

QRectF ConcPainter::waterStream(const ConcScene& scene)
{
    const double s = 0.12 * scene.beaker.height();
    const double top = scene.tapAt.y() + 0.3 * s;
    return QRectF(scene.tapAt.x() - 0.18 * s, top, 0.34 * s,
                  std::clamp(scene.fillTop - top, 0.0, 9999.0));
}

std::vector<QPointF> ConcPainter::precipitate(const ConcScene& scene)
{
    std::vector<QPointF> at;
    const QRectF& b = scene.beaker;
    for (int i = 0; i < 9; ++i)
        at.emplace_back(b.left() + (0.12 + 0.085 * i) * b.width(), b.bottom() - 7);
    return at;
}

void ConcPainter::paint(QPainter& p, QSizeF size) const
{
    const ConcScene& sc = m_scene;
    if (size.isEmpty() || sc.beaker.isEmpty())
        return;
    const QRectF& b = sc.beaker;
    const double bw = b.width(), bh = b.height();
    const double s = 0.12 * bh, r = 0.09 * bh;
    const QPointF t = sc.tapAt, d = sc.drainAt;
    const QColor steel = QColor::fromRgba(kSteel), handle = QColor::fromRgba(kHandle);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Water tap.
    outlined(p, steel, 2, [&] {
        p.drawRoundedRect(QRectF(QPointF(0, t.y() - 0.7 * s), QPointF(t.x(), t.y())), 0.2 * s,
                          0.2 * s);
        p.drawRoundedRect(QRectF(t.x() - 0.45 * s, t.y() - 0.7 * s, 0.55 * s, s), 0.18 * s,
                          0.18 * s);
    });
    outlined(p, handle, 2, [&] { p.drawEllipse(QPointF(t.x() - 0.18 * s, t.y() - 0.95 * s), 0.34 * s, 0.34 * s); });
    if (sc.waterOn)
        p.fillRect(waterStream(sc), QColor::fromRgba(0x9966C8E8));

    // Solution.
    if (sc.fillTop < b.bottom() - 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(sc.liquidColor);
        p.drawPath(labBeakerPath(b, sc.fillTop, true, 0.04));
        p.setPen(QPen(QColor(255, 255, 255, 89), 2));
        p.drawLine(QPointF(b.left(), sc.fillTop), QPointF(b.right(), sc.fillTop));
        if (sc.saturated)
            for (const QPointF& at : precipitate(sc))
                crystal(p, at, sc.soluteColor);
    }

    // Glass, marks and labels.
    QPen glass = stroke(4);
    glass.setCapStyle(Qt::RoundCap);
    glass.setJoinStyle(Qt::RoundJoin);
    p.setPen(glass);
    p.setBrush(Qt::NoBrush);
    p.drawPath(labBeakerPath(b, b.top(), false, 0.04));
    p.setPen(stroke(2));
    p.drawLine(QPointF(b.left(), b.top()), QPointF(b.left() + 0.07 * bw, b.top()));
    p.drawLine(QPointF(b.left(), b.bottom() - 0.5 * bh),
               QPointF(b.left() + 0.07 * bw, b.bottom() - 0.5 * bh));
    for (int i = 1; i <= 9; ++i) {
        if (i == 5)
            continue;
        const double y = b.bottom() - i / 10.0 * bh;
        p.drawLine(QPointF(b.left(), y), QPointF(b.left() + 0.035 * bw, y));
    }
    label(p, QStringLiteral("1 л"), QPointF(b.left() + 0.13 * bw, b.top()), 0.06 * bh, true);
    label(p, QStringLiteral("½ л"), QPointF(b.left() + 0.13 * bw, b.bottom() - 0.5 * bh),
          0.06 * bh, true);

    // Drain.
    const double right = b.right();
    outlined(p, steel, 2, [&] {
        p.drawRoundedRect(QRectF(right, d.y() - 0.35 * s, 1.1 * s, 0.7 * s), 0.2 * s, 0.2 * s);
    });
    outlined(p, handle, 2, [&] { p.drawEllipse(QPointF(right + 0.95 * s, d.y() - 0.55 * s), 0.32 * s, 0.32 * s); });
    if (sc.drainOn)
        p.fillRect(QRectF(right + 0.78 * s, d.y() + 0.35 * s, 0.3 * s, 2.2 * s), sc.liquidColor);

    for (const QPointF& at : sc.crystals)
        crystal(p, at, sc.soluteColor);

    // Shaker or dropper.
    const QRectF& sh = sc.shaker;
    const double sw = sh.width(), shh = sh.height();
    if (sc.solid) {
        p.save();
        p.translate(sh.center());
        p.rotate(0.35 * 180 / M_PI);
        outlined(p, QColor::fromRgba(0xFFD7D9DC), 2.4, [&] {
            p.drawRoundedRect(QRectF(-sw / 2, -shh / 2, sw, shh), 0.18 * sw, 0.18 * sw);
        });
        p.setPen(Qt::NoPen);
        p.setBrush(ui::withAlpha(QColor::fromRgba(kInk), 0.6));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                p.drawEllipse(QPointF((i - 1) * 0.22 * sw, 0.3 * shh + j * 0.2 * sw), 0.05 * sw,
                              0.05 * sw);
        label(p, QStringLiteral("Бодис"), QPointF(0, -0.1 * shh), std::max(11.0, 0.18 * sw), false);
        p.restore();
    } else {
        // The bulb's top on the shaker's top edge, so the stage's edge never cuts it.
        const double c = sh.center().x(), hw = sw / 2;
        const double neck = sh.top() + 0.62 * hw;
        outlined(p, QColor::fromRgba(0xFFE0B23A), 2.2, [&] {
            p.drawEllipse(QPointF(c, neck), 0.62 * hw, 0.62 * hw);
        });
        outlined(p, ui::withAlpha(sc.soluteColor, 0.85), 2, [&] {
            p.drawRoundedRect(QRectF(c - 0.28 * hw, neck, 0.56 * hw, 0.85 * shh), 0.12 * hw,
                              0.12 * hw);
        });
        // What the dropper holds, beside its tube and clear of the bulb.
        if (!sc.stockText.isEmpty())
            shownLabel(p, sc.stockText, QPointF(c + 0.62 * hw + 0.55 * sw, neck + 0.5 * shh),
                       std::max(11.0, 0.16 * sw), true);
    }

    // Meter probe.
    const QPointF pr = sc.probe;
    const QColor meter = QColor::fromRgba(kMeter);
    outlined(p, meter, 3, [&] { p.drawEllipse(pr, r, r); });
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(pr, 0.55 * r, 0.55 * r);
    QPen cross(meter, 3);
    cross.setCapStyle(Qt::RoundCap);
    p.setPen(cross);
    p.drawLine(pr - QPointF(0.78 * r, 0), pr + QPointF(0.78 * r, 0));
    p.drawLine(pr - QPointF(0, 0.78 * r), pr + QPointF(0, 0.78 * r));
    p.setPen(Qt::NoPen);
    p.setBrush(meter);
    p.drawRoundedRect(QRectF(pr.x() + 0.7 * r, pr.y() - 0.5 * r, 1.5 * r, r), 0.5 * r, 0.5 * r);
    p.restore();
}

}  // namespace zirvel::conc
