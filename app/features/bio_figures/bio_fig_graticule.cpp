#include "app/features/bio_figures/bio_fig_graticule.h"

#include "app/features/bio_figures/bio_fig_f2_kit.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>

namespace zirvel {

namespace {

constexpr QRgb kMicrometer = 0xFF8A5A2B;
constexpr QRgb kMatch = 0xFFD94B3D;
constexpr QRgb kCell = 0xFFC9E3B0;

bool isCell(const BioFigureBase& figure, const std::optional<QString>& variant)
{
    return figure.resolveVariant(variant) == QLatin1String("cell");
}

// A number centred on x, its bottom edge on y (above) or its top edge on y.
void label(QPainter& p, const QString& text, double x, double y, QRgb color, double s,
           bool above = true)
{
    QFont font;
    font.setFamilies({QStringLiteral("Nunito")});
    font.setWeight(QFont::ExtraBold);
    platform::ui::TextStyle style;
    style.font = font;
    style.size = 0.045 * s;
    style.lineHeight = 1.0;
    const platform::ui::TextBox box(text, style);
    const QSizeF laid = box.size();
    box.paint(&p, QPointF(x - laid.width() / 2, above ? y - laid.height() : y),
              QColor::fromRgba(color));
}

}  // namespace

QStringList GraticuleFigure::variants() const
{
    return {QStringLiteral("calibrate"), QStringLiteral("cell")};
}

std::vector<DiagramRegion> GraticuleFigure::regions(QSizeF size,
                                                    const std::optional<QString>& variant) const
{
    const GraticuleLayout l(size);
    const double s = l.s();
    const double pad = 0.02 * s;
    const double r = 0.03 * s;
    const QRectF graticule(QPointF(l.x0() - pad, l.graticuleBase() - 0.07 * s),
                           QPointF(l.x1() + pad, l.graticuleBase() + 0.08 * s));
    const double cy = l.center().y();
    if (isCell(*this, variant)) {
        return {
            f2PolyRegion(QStringLiteral("graticule"), size, f2RectPts(graticule), kFigureInk,
                         QPointF(l.graticuleX(35), l.graticuleBase())),
            f2EllipseRegion(QStringLiteral("cell"), size, l.cellRect(), kCell),
            f2CircleRegion(QStringLiteral("match-start"), size,
                           QPointF(l.graticuleX(0), cy - 0.05 * s), kMatch, r),
            f2CircleRegion(QStringLiteral("match-end"), size,
                           QPointF(l.graticuleX(18), cy - 0.05 * s), kMatch, r),
        };
    }
    const QRectF micrometer(QPointF(l.x0() - pad, l.micrometerBase() - 0.085 * s),
                            QPointF(l.x1() + pad, l.micrometerBase() + 0.07 * s));
    return {
        f2PolyRegion(QStringLiteral("graticule"), size, f2RectPts(graticule), kFigureInk,
                     QPointF(l.graticuleX(23), l.graticuleBase())),
        f2PolyRegion(QStringLiteral("micrometer"), size, f2RectPts(micrometer), kMicrometer,
                     QPointF(l.micrometerX(7) - 0.03 * s, l.micrometerBase())),
        f2CircleRegion(QStringLiteral("match-start"), size, QPointF(l.x0(), cy), kMatch, r),
        f2CircleRegion(QStringLiteral("match-end"), size, QPointF(l.x1(), cy), kMatch, r),
    };
}

void GraticuleFigure::paint(QPainter& painter, QSizeF size,
                            const std::optional<QString>& variant) const
{
    const GraticuleLayout l(size);
    const double s = l.s();
    if (!(s > 0))
        return;
    const bool cell = isCell(*this, variant);
    const double ink = f2Ink(size);
    const double a = std::max(0.8, 0.006 * s);
    const QPointF c = l.center();
    const QColor inkColor = QColor::fromRgba(kFigureInk);
    const QPainterPath field = f2CirclePath(c, l.fieldR());

    painter.fillPath(field, f2Fill(QColor::fromRgba(0xFFEAF3F8)));
    // Everything below lies inside the field at every size, so it is not clipped to it: a clip
    // to a path costs on every fill, and one that is put back keeps the figure view from holding
    // the drawing as an image.
    painter.save();

    // The graticule's ticks hang from its base line towards the centre.
    painter.setPen(f2Stroke(inkColor, a, Qt::FlatCap));
    const double gBase = l.graticuleBase();
    painter.drawLine(QPointF(l.x0() - 0.02 * s, gBase), QPointF(l.x1() + 0.02 * s, gBase));
    for (int i = 0; i <= 50; ++i) {
        const double len = i % 10 == 0 ? 0.075 : i % 5 == 0 ? 0.055 : 0.035;
        painter.drawLine(QPointF(l.graticuleX(i), gBase),
                         QPointF(l.graticuleX(i), gBase + len * s));
    }

    const double mBase = l.micrometerBase();
    if (cell) {
        const QRectF rect = l.cellRect();
        QPainterPath capsule;
        capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
        f2FillInk(painter, capsule, QColor::fromRgba(kCell), ink, QColor::fromRgba(0xFF4E7A3A));
        f2FillInk(painter, f2CirclePath(rect.center(), 0.55 * rect.height() / 2),
                  QColor::fromRgba(0xFF9E7BC9), 0.8 * ink);
    } else {
        painter.setPen(f2Stroke(QColor::fromRgba(kMicrometer), 1.6 * a, Qt::FlatCap));
        painter.drawLine(QPointF(l.x0() - 0.02 * s, mBase), QPointF(l.x1() + 0.02 * s, mBase));
        for (int i = 0; i <= 10; ++i) {
            const double len = i % 5 == 0 ? 0.08 : 0.06;
            painter.drawLine(QPointF(l.micrometerX(i), mBase),
                             QPointF(l.micrometerX(i), mBase - len * s));
        }
    }

    const QPen matchPen = f2Stroke(QColor::fromRgba(kMatch), std::max(1.0, 0.008 * s), Qt::FlatCap);
    const std::vector<double> xs =
        cell ? std::vector<double>{l.graticuleX(0), l.graticuleX(18)} : l.matches();
    for (double x : xs)
        f2Dashed(painter, QPointF(x, gBase - 0.008 * s), QPointF(x, mBase + 0.008 * s), matchPen,
                 0.02 * s, 0.014 * s);

    // Numbers would be unreadable on a small field.
    if (s >= 150) {
        for (int k = 0; k <= 50; k += 10)
            label(painter, QString::number(k), l.x0() + (l.x1() - l.x0()) * k / 50,
                  gBase - 0.012 * s, kFigureInk, s);
        if (!cell) {
            for (int k : {0, 5, 10})
                label(painter, QString::number(k), l.micrometerX(k), mBase + 0.012 * s, kMicrometer,
                      s, false);
        }
    }
    painter.restore();

    f1StrokePath(painter, field, f2Stroke(QColor::fromRgba(0xFF5E7183), 0.035 * s));
    f1StrokePath(painter, f2CirclePath(c, 0.47 * s + 0.0175 * s), f2Stroke(inkColor, ink));
}

}  // namespace zirvel
