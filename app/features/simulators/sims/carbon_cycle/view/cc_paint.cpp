#include "app/features/simulators/sims/carbon_cycle/view/cc_paint.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/balancing/model/bce_model.h"
#include "app/features/simulators/sims/balancing/view/bce_painters.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/path_ops.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace zirvel {

using namespace zirvel::bio;

namespace {

QColor rgba(quint32 c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * alpha);
    return q;
}

// The design box: 530 × 300 units stretched over the painted area.
struct Bd {
    double sx, sy, s;
    explicit Bd(QSizeF size)
        : sx(size.width() / 530)
        , sy(size.height() / 300)
        , s(std::sqrt(sx * sy))
    {
    }
    QRectF r(double x, double y, double w, double h) const
    {
        return QRectF(QPointF(x * sx, y * sy), QPointF((x + w) * sx, (y + h) * sy));
    }
    QPointF p(double x, double y) const { return QPointF(x * sx, y * sy); }
    QPainterPath path(const char* d) const
    {
        return QTransform::fromScale(sx, sy).map(bkParsePath(QString::fromLatin1(d)));
    }
};

BioKitFigure figure(void (*f)(QPainter&, const BioKitLook&))
{
    return [f](QPainter& p, const BioKitLook& look) { f(p, look); };
}

void strip(QPainter& p, const BioKitLook& look, const BioKitFigure& fig, double x0, double y,
           double scale, double width)
{
    if (!(scale > 0))
        return;
    for (double x = x0; x < width; x += 600 * scale)
        bioKitPlace(p, look, QPointF(x, y), fig, scale);
}

void vGrad(QPainter& p, const QPainterPath& path, const QRectF& box, QRgb top, QRgb bottom)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor::fromRgba(top));
    g.setColorAt(1, QColor::fromRgba(bottom));
    p.fillPath(path, g);
}

BceMolecule co2Molecule(double stretch = 0)
{
    return BceMolecule{QString(),
                       {{QStringLiteral("C"), 0, 0, 0.6},
                        {QStringLiteral("O"), -0.95 - stretch, 0, 0.6},
                        {QStringLiteral("O"), 0.95 + stretch, 0, 0.6}}};
}

BceMolecule ch4Molecule(double w = 0)
{
    return BceMolecule{QString(),
                       {{QStringLiteral("C"), 0, 0, 0.62},
                        {QStringLiteral("H"), -0.66 - w, 0.5 + w, 0.4},
                        {QStringLiteral("H"), 0.66 + w, 0.5 + w, 0.4},
                        {QStringLiteral("H"), -0.66 - w, -0.5 - w, 0.4},
                        {QStringLiteral("H"), 0.66 + w, -0.5 - w, 0.4}}};
}

BceMolecule diatomic(const char* symbol, double r)
{
    return BceMolecule{QString(),
                       {{QString::fromLatin1(symbol), -0.55, 0, r},
                        {QString::fromLatin1(symbol), 0.55, 0, r}}};
}

QPen pen(const QColor& c, double width, Qt::PenCapStyle cap = Qt::RoundCap,
         Qt::PenJoinStyle join = Qt::RoundJoin)
{
    QPen out(c, width);
    out.setCapStyle(cap);
    out.setJoinStyle(join);
    return out;
}

// The steppe landscape of the cycle view, in design units.
void paintScene(QPainter& p, QSizeF size, int trees, int tufts, int rows, bool mushrooms,
                bool smoke)
{
    const BioKitLook& look = BioKitLook::standard();
    const Bd b(size);
    const double W = size.width(), H = size.height();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, W, H), QColor::fromRgba(0xFFEAF4F8));
    {
        QLinearGradient haze(0, 0, 0, 61 * b.sy);
        haze.setColorAt(0, QColor::fromRgba(0xFFCFD8DC));
        haze.setColorAt(0.75, rgba(0xFFCFD8DC, 0.85));
        haze.setColorAt(1, rgba(0xFFCFD8DC, 0));
        p.fillRect(QRectF(0, 0, W, 61 * b.sy), haze);
    }
    for (int i = 0; i < 9; ++i)
        paintBceMolecule(p, QPointF((42.4 + 55.65 * i) * b.sx, (i % 2 ? 34.5 : 18) * b.sy),
                         co2Molecule(), 6 * b.s);

    const QPainterPath ground =
        b.path("M0,180 Q159,171 318,180 Q424,186 530,177 L530,210 L0,210 Z");
    vGrad(p, ground, b.r(0, 171, 530, 39), 0xFFCFDCA6, 0xFFB2C677);
    bkInk(p, look, b.path("M0,180 Q159,171 318,180 Q424,186 530,177"), 2.4 * b.s);

    p.save();
    p.setClipPath(b.path("M137.8,198 Q265,204 530,195 L530,300 L116.6,300 Z"));
    strip(p, look, figure(paintBsSoil), 110 * b.sx, 196 * b.sy + 110 * b.s, 0.55 * b.s, W);
    p.restore();
    bkInk(p, look, b.path("M137.8,198 Q265,204 530,195"), 1.6 * b.s, 0.6);

    for (int r = rows - 1; r >= 0; --r)
        for (double x : {190.0, 255.0, 320.0})
            bioKitPlace(p, look, b.p(x + (r % 2 ? 22 : 0), 207 + 10 * r), figure(paintBpLitter),
                        0.43 * b.s);
    if (mushrooms)
        for (double x : {212.0, 265.0, 307.0})
            bioKitPlace(p, look, b.p(x, 201), figure(paintBpMushroom), 0.17 * b.s);

    p.save();
    p.setClipPath(b.path("M328.6,300 Q397.5,258 530,252 L530,300 Z"));
    strip(p, look, figure(paintBsStrataCoal), 300 * b.sx, H + 53 * b.s, 0.9 * b.s, W);
    p.restore();
    bkInk(p, look, b.path("M328.6,300 Q397.5,258 530,252"), 2.4 * b.s);

    const QPainterPath lake = b.path("M0,198 Q95.4,192 143.1,216 Q159,270 116.6,300 L0,300 Z");
    vGrad(p, lake, b.r(0, 192, 160, 108), 0xFFB4D3EA, 0xFF7FB3DD);
    p.strokePath(b.path("M18,214 Q60,208 96,214 M34,236 Q70,231 108,238"),
                 pen(rgba(0xFFFFFFFF, 0.6), 2.4 * b.s));
    bkInk(p, look, lake, 2.4 * b.s);

    for (int pass = 0; pass < 2; ++pass)
        for (int j = pass; j < trees; j += 2)
            bioKitPlace(p, look, b.p(68.9 + 15.9 * j, j % 2 ? 183.6 : 180), figure(paintBpLarch),
                        (0.261 - 0.026 * (j % 3)) * b.s);
    for (int i = 0; i < tufts; ++i)
        bioKitPlace(p, look, b.p(159 + 11.66 * i, 178.5), figure(paintBpStipa), 0.085 * b.s);
    bioKitPlace(p, look, b.p(244, 179),
                [](QPainter& q, const BioKitLook& l) { paintBaSheep(q, l); }, 0.3 * b.s);

    // The factory.
    p.save();
    p.translate(b.p(445.2, 177));
    p.scale(0.55 * b.s, 0.5 * b.s);
    paintNkShadow(p, look);
    p.restore();
    const QRectF chimney = b.r(455.8, 90, 11.7, 50);
    p.fillRect(chimney, QColor::fromRgba(0xFF90A4AE));
    p.fillRect(b.r(463, 90, 4.4, 50), rgba(kCcInk, 0.14));
    p.fillRect(b.r(455.8, 94, 11.7, 5), QColor::fromRgba(0xFFE8402C));
    p.fillRect(b.r(455.8, 103, 11.7, 5), QColor::fromRgba(0xFFE8402C));
    QPainterPath chimneyPath;
    chimneyPath.addRect(chimney);
    bkInk(p, look, chimneyPath, 2.4 * b.s);
    const QRectF building = b.r(413.4, 138, 63.6, 39);
    QLinearGradient wall(building.topLeft(), building.topRight());
    wall.setColorAt(0, QColor::fromRgba(0xFFC5D0D6));
    wall.setColorAt(0.6, QColor::fromRgba(0xFFB0BEC5));
    wall.setColorAt(1, QColor::fromRgba(0xFF97A7AF));
    p.fillRect(building, wall);
    QPainterPath roof;
    roof.addRect(b.r(411.4, 138, 67.6, 5));
    p.fillPath(roof, QColor::fromRgba(0xFF8193A0));
    bkInk(p, look, roof, 2 * b.s);
    for (double x : {419.8, 438.3, 456.9}) {
        QPainterPath win;
        win.addRect(b.r(x, 150, 11.7, 9));
        p.fillPath(win, QColor::fromRgba(0xFF4F6470));
        bkInk(p, look, win, 1.4 * b.s);
        p.setPen(pen(rgba(0xFFFFFFFF, 0.6), 1.4 * b.s));
        p.drawLine(b.p(x + 2, 152), b.p(x + 6, 152));
    }
    QPainterPath door;
    door.addRect(b.r(455.4, 161, 11, 16));
    p.fillPath(door, QColor::fromRgba(0xFF6E7F89));
    bkInk(p, look, door, 1.4 * b.s);
    QPainterPath outline;
    outline.addRect(building);
    bkInk(p, look, outline, 2.4 * b.s);
    if (smoke)
        bioKitPlace(p, look, b.p(461.6, 89), figure(paintNkSmoke), 0.42 * b.s);
}

}  // namespace

// ---- Cycle ----

void ccPaintSteppe(QPainter& p, QSizeF size, const CcSteppe& steppe, bool kept)
{
    if (!kept) {
        p.save();
        paintScene(p, size, steppe.trees, steppe.tufts, steppe.litterRows, steppe.mushrooms, steppe.smoke);
        p.restore();
        return;
    }
    const QString key = QStringLiteral("cc-cycle/%1/%2/%3/%4/%5/%6/%7")
                            .arg(qRound(size.width()))
                            .arg(qRound(size.height()))
                            .arg(steppe.trees)
                            .arg(steppe.tufts)
                            .arg(steppe.litterRows)
                            .arg(int(steppe.mushrooms))
                            .arg(int(steppe.smoke));
    // The soil and coal strips are kept figures under smoothed clips: the kept image is the
    // landscape drawn, so their edges blend as in the landscape drawn in full.
    bkCachedDrawn(p, BioKitLook::standard(), key, [size, steppe](QPainter& q, const BioKitLook&) {
        paintScene(q, size, steppe.trees, steppe.tufts, steppe.litterRows, steppe.mushrooms, steppe.smoke);
    });
}

CcCyclePainter::CcCyclePainter(CcRates rates, std::set<CcFlow> highlight,
                               std::optional<QPointF> atom, double soilRatio, double plantRatio,
                               double labelSize)
    : m_rates(rates)
    , m_highlight(std::move(highlight))
    , m_atom(atom)
    , m_soil(soilRatio)
    , m_plants(plantRatio)
    , m_labelSize(labelSize)
{
}

void CcCyclePainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    const double k = ccArrowScale(size);
    const int trees = ccTreeCount(m_plants);
    const int tufts = ccGrassCount(m_plants);
    const int rows = ccLitterRows(m_soil);
    const bool mushrooms = m_rates.of(CcFlow::decay) > 0;
    const bool smoke = m_rates.of(CcFlow::burning) > 0;
    ccPaintSteppe(p, size, {trees, tufts, rows, mushrooms, smoke}, true);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (CcFlow f : ccFlows())
        arrow(p, size, f, k);
    if (m_atom) {
        const QPointF at(m_atom->x() * W, m_atom->y() * H);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(at, 10.5 * k, 10.5 * k);
        p.setBrush(QColor::fromRgba(bceElementColor(QStringLiteral("C"))));
        p.setPen(pen(QColor::fromRgba(kCcInk), 1.6 * k));
        p.drawEllipse(at, 8.5 * k, 8.5 * k);
        QFont font(QStringLiteral("Nunito"));
        font.setPixelSize(std::max(1, int(std::lround(m_labelSize * k))));
        font.setWeight(QFont::Black);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(at.x() - 20 * k, at.y() - 20 * k, 40 * k, 40 * k), Qt::AlignCenter,
                   QStringLiteral("C"));
    }
    p.restore();
}

namespace {

// One flow's arrow in the box: its shaft pieces, its head, and how wide it is drawn.
struct CcArrowShape {
    QPainterPath pieces;
    QPainterPath head;
    double width = 0;
};

CcArrowShape arrowShape(QSizeF size, CcFlow flow, double rate, double k)
{
    std::vector<QPointF> pts;
    for (const QPointF& f : ccArrowPoints(flow))
        pts.emplace_back(f.x() * size.width(), f.y() * size.height());
    CcArrowShape shape;
    shape.width = ccArrowWidth(rate, k);

    QPainterPath shaft(pts.front());
    if (pts.size() == 2) {
        shaft.lineTo(pts[1]);
    } else {
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            const QPointF end = i + 2 == pts.size() ? pts[i + 1] : (pts[i] + pts[i + 1]) / 2;
            shaft.quadTo(pts[i], end);
        }
    }
    const QPointF tip = pts.back();
    const QPointF before = pts[pts.size() - 2];
    const double theta = std::atan2(tip.y() - before.y(), tip.x() - before.x());
    const double c = ccArrowHead(shape.width, k);
    shape.head = QPainterPath(tip);
    shape.head.lineTo(tip - c * QPointF(std::cos(theta - 0.5), std::sin(theta - 0.5)));
    shape.head.lineTo(tip - c * QPointF(std::cos(theta + 0.5), std::sin(theta + 0.5)));
    shape.head.closeSubpath();

    const double length = platform::ui::PathMeasure(shaft).length();
    for (const auto& [from, to] : ccShaftPieces(rate, length, c, k))
        shape.pieces.addPath(platform::ui::trimPath(shaft, from, to));
    return shape;
}

// Everything an arrow's strokes can touch: the white rim is the widest of them.
QRectF arrowReach(const CcArrowShape& shape, double k)
{
    const double rim = (shape.width + 3 * k) / 2 + 1;
    return (shape.pieces.controlPointRect() | shape.head.controlPointRect())
        .adjusted(-rim, -rim, rim, rim);
}

}  // namespace

void CcCyclePainter::arrow(QPainter& p, QSizeF size, CcFlow flow, double k) const
{
    const double rate = m_rates.of(flow);
    const QColor colour = QColor::fromRgba(ccFlowColor(flow));
    const bool lit = m_highlight.count(flow) > 0;
    const CcArrowShape shape = arrowShape(size, flow, rate, k);
    const double width = shape.width;
    const QPainterPath& pieces = shape.pieces;
    const QPainterPath& head = shape.head;

    p.setBrush(Qt::NoBrush);
    p.strokePath(pieces, pen(rgba(0xFFFFFFFF, 0.85), width + 3 * k, Qt::FlatCap));
    p.fillPath(head, Qt::white);
    p.strokePath(head, pen(Qt::white, 3 * k));
    QColor shaftColour = colour;
    if (!lit)
        shaftColour.setAlphaF(0.9);
    p.strokePath(pieces, pen(shaftColour, width, Qt::FlatCap));
    p.fillPath(head, colour);
    if (lit)
        p.strokePath(head, pen(QColor::fromRgba(kCcInk), 1.4 * k));
}

QRectF CcCyclePainter::atomReach(QSizeF size) const
{
    if (!m_atom)
        return {};
    const double k = ccArrowScale(size);
    const QPointF at(m_atom->x() * size.width(), m_atom->y() * size.height());
    // The letter's box (40 k wide) holds the white ring (10.5 k) and the letter.
    const double r = 20 * k + 1;
    return QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r);
}

std::optional<std::vector<QRectF>> CcCyclePainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& was = static_cast<const CcCyclePainter&>(old);
    const auto sameRates = [&] {
        for (CcFlow f : ccFlows())
            if (was.m_rates.of(f) != m_rates.of(f))
                return false;
        return true;
    };
    if (!sameRates() || was.m_soil != m_soil || was.m_plants != m_plants
        || was.m_labelSize != m_labelSize || was.m_atom.has_value() != m_atom.has_value())
        return std::nullopt;
    std::vector<QRectF> areas;
    // An arrow lit or let go: its shaft's shade and its head's outline change.
    const double k = ccArrowScale(size);
    for (CcFlow f : ccFlows())
        if (was.m_highlight.count(f) != m_highlight.count(f))
            areas.push_back(arrowReach(arrowShape(size, f, m_rates.of(f), k), k));
    if (was.m_atom != m_atom) {
        areas.push_back(was.atomReach(size));
        areas.push_back(atomReach(size));
    }
    return areas;
}

// ---- Balance chart ----

namespace {

struct ChartText {
    QFont font;
    explicit ChartText(double size)
    {
        font.setPixelSize(std::max(1, int(std::lround(size))));
        font.setWeight(QFont::ExtraBold);
    }
    QSizeF measure(const QString& t) const
    {
        const QFontMetricsF m(font);
        return QSizeF(m.horizontalAdvance(t), m.height());
    }
    // align: −1 ends at x, 0 centred, 1 starts at x; vertically centred on y.
    void draw(QPainter& p, const QString& t, QPointF at, int align) const
    {
        const QSizeF s = measure(t);
        const double x = align < 0 ? at.x() - s.width() : align == 0 ? at.x() - s.width() / 2 : at.x();
        p.setFont(font);
        p.setPen(QColor::fromRgba(0xFF4F3E38));
        p.drawText(QRectF(x, at.y() - s.height() / 2, s.width() + 1, s.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, t);
    }
};

}  // namespace

CcChartPainter::CcChartPainter(std::vector<double> ppm, double yMax, double fontSize,
                               QString refLabel)
    : m_ppm(std::move(ppm))
    , m_yMax(yMax)
    , m_font(fontSize)
    , m_ref(std::move(refLabel))
{
}

namespace {

// Where the chart's plot lies in its box and where a year's value falls in it.
struct ChartPlot {
    double left, top, right, bottom, yMax;
    ChartPlot(const ChartText& text, QSizeF size, double yMax)
        : left(text.measure(QStringLiteral("600")).width() + 6)
        , top(6)
        , right(size.width() - 4)
        , bottom(size.height() - (text.measure(QStringLiteral("0")).height() + 4))
        , yMax(yMax)
    {
    }
    QPointF at(double year, double ppm) const
    {
        return QPointF(left + year / 100 * (right - left), bottom - (ppm - 200) / (yMax - 200) * (bottom - top));
    }
    QPointF of(const std::vector<double>& ppm, std::size_t i) const
    {
        return at(double(i), std::clamp(ppm[i], 200.0, yMax));
    }
};

constexpr double kChartLine = 2.8, kChartDot = 3.4, kChartDotPen = 1.2;

}  // namespace

std::optional<std::vector<QRectF>> CcChartPainter::changedAreas(const Painter& old, QSizeF size) const
{
    // A run adds years at the end: the new segments and the end dot (and the old dot's place)
    // are all that draws differently; anything else is a new picture.
    const auto& o = static_cast<const CcChartPainter&>(old);
    if (o.m_yMax != m_yMax || o.m_font != m_font || o.m_ref != m_ref || o.m_ppm.empty() ||
        o.m_ppm.size() > m_ppm.size() || !std::equal(o.m_ppm.begin(), o.m_ppm.end(), m_ppm.begin()))
        return std::nullopt;
    if (o.m_ppm.size() == m_ppm.size())
        return std::vector<QRectF>{};
    const ChartPlot plot(ChartText(m_font), size, m_yMax);
    // The points from the old end on (a rectangle of no size would be lost to QRectF::united).
    const QPointF first = plot.of(m_ppm, o.m_ppm.size() - 1);
    double left = first.x(), right = first.x(), top = first.y(), bottom = first.y();
    for (std::size_t i = o.m_ppm.size(); i < m_ppm.size(); ++i) {
        const QPointF at = plot.of(m_ppm, i);
        left = std::min(left, at.x());
        right = std::max(right, at.x());
        top = std::min(top, at.y());
        bottom = std::max(bottom, at.y());
    }
    // The round joins, the dot with its outline and a pixel of smoothing around them.
    const double reach = std::max(kChartLine / 2, kChartDot + kChartDotPen / 2) + 2;
    return std::vector<QRectF>{QRectF(QPointF(left - reach, top - reach), QPointF(right + reach, bottom + reach))};
}

void CcChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const ChartText text(m_font);
    const ChartPlot plot(text, size, m_yMax);
    const double left = plot.left, top = plot.top, right = plot.right, bottom = plot.bottom;
    const auto at = [&](double year, double ppm) { return plot.at(year, ppm); };
    for (double v = 200; v <= m_yMax + 1e-9; v += 100) {
        p.setPen(pen(rgba(kCcInk, 0.12), 1, Qt::FlatCap));
        p.drawLine(at(0, v), at(100, v));
        text.draw(p, QString::number(int(v)), at(0, v) - QPointF(4, 0), -1);
    }
    const double labelY = bottom + text.measure(QStringLiteral("0")).height() / 2 + 1;
    text.draw(p, QStringLiteral("0"), QPointF(at(0, 200).x(), labelY), 0);
    text.draw(p, QStringLiteral("50"), QPointF(at(50, 200).x(), labelY), 0);
    text.draw(p, trCount(QStringLiteral("{0} жил"), 100, {QStringLiteral("100")}),
              QPointF(at(100, 200).x(), labelY), -1);
    p.setPen(pen(QColor::fromRgba(kCcInk), 1.6, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({QPointF(left, top), QPointF(left, bottom), QPointF(right, bottom)}));
    const double refY = at(0, 427).y();
    p.setPen(pen(QColor::fromRgba(0xFF9E9E9E), 1.4, Qt::FlatCap));
    for (double x = left; x < right; x += 8)
        p.drawLine(QPointF(x, refY), QPointF(std::min(x + 4, right), refY));
    const QSizeF ref = text.measure(m_ref);
    text.draw(p, m_ref, QPointF(right - 2, refY - 4 - ref.height() / 2), -1);
    if (!m_ppm.empty()) {
        QPolygonF line;
        for (std::size_t i = 0; i < m_ppm.size(); ++i)
            line << plot.of(m_ppm, i);
        p.setPen(pen(QColor::fromRgba(0xFF8D7B68), kChartLine));
        p.drawPolyline(line);
        p.setBrush(QColor::fromRgba(0xFF8D7B68));
        p.setPen(pen(QColor::fromRgba(kCcInk), kChartDotPen));
        p.drawEllipse(line.back(), kChartDot, kChartDot);
    }
    p.restore();
}

// ---- Earth ----

namespace {

void sunRay(QPainter& p, QPointF from, QPointF to, double k, double head,
            quint32 colour = kCcSunlight, bool halo = false)
{
    if (halo) {
        p.setPen(pen(rgba(0xFFFFFFFF, 0.7), 7.5 * k));
        p.drawLine(from, to);
    }
    p.setPen(pen(QColor::fromRgba(colour), halo ? 4.5 * k : 3.8 * k));
    p.drawLine(from, to);
    if (head > 0) {
        const double th = std::atan2(to.y() - from.y(), to.x() - from.x());
        QPainterPath tri(to);
        tri.lineTo(to - head * QPointF(std::cos(th - 0.5), std::sin(th - 0.5)));
        tri.lineTo(to - head * QPointF(std::cos(th + 0.5), std::sin(th + 0.5)));
        tri.closeSubpath();
        p.fillPath(tri, QColor::fromRgba(colour));
    }
}

void wavy(QPainter& p, QPointF from, QPointF to, quint32 colour, double width, double k)
{
    const QPointF d = to - from;
    const double L = std::hypot(d.x(), d.y());
    if (L < 2)
        return;
    const QPointF u = d / L;
    const QPointF n(-u.y(), u.x());
    QPolygonF line{from};
    for (int i = 1; i <= 40; ++i) {
        const double f = i / 40.0;
        line << from + 0.94 * f * d + n * 3 * k * std::sin(2 * std::numbers::pi * (L / (16 * k)) * f);
    }
    p.setPen(pen(QColor::fromRgba(colour), width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    const QPointF base = from + 0.94 * d - u * 2.1 * k;
    QPainterPath tri(to);
    tri.lineTo(base + n * 3.5 * k);
    tri.lineTo(base - n * 3.5 * k);
    tri.closeSubpath();
    p.fillPath(tri, QColor::fromRgba(colour));
}

}  // namespace

bool CcEarthPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const CcEarthPainter&>(old).m_ghg != m_ghg;
}

void CcEarthPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const Bd b(size);
    const double k = ccArrowScale(size);
    const CcEarthCounts counts = ccEarthCounts(m_ghg);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, W, H), QColor::fromRgba(0xFFE4F3FB));
    p.fillRect(QRectF(0, 0, W, 0.32 * H), QColor::fromRgba(0xFF1B2440));
    QLinearGradient edge(0, 0.32 * H, 0, 0.38 * H);
    edge.setColorAt(0, rgba(0xFF1B2440, 0.5));
    edge.setColorAt(1, rgba(0xFF1B2440, 0));
    p.fillRect(QRectF(0, 0.32 * H, W, 0.06 * H), edge);
    if (counts.bandOpacity > 0) {
        const QRectF band(0, 88 * b.sy, W, 70 * b.sy);
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        const double a = 0.62 * counts.bandOpacity;
        g.setColorAt(0, rgba(0xFFA5D6A7, 0));
        g.setColorAt(0.22, rgba(0xFFA5D6A7, a));
        g.setColorAt(0.78, rgba(0xFFA5D6A7, a));
        g.setColorAt(1, rgba(0xFFA5D6A7, 0));
        p.fillRect(band, g);
    }
    p.save();
    p.setClipPath(b.path("M0,258 Q265,249 530,258 L530,300 L0,300 Z"));
    strip(p, look, figure(m_ghg == CcGhg::none ? paintBsSteppeWinter : paintBsSteppe), 0, H,
          0.62 * b.s, W);
    p.restore();
    bkInk(p, look, b.path("M0,258 Q265,249 530,258"), 2.4 * b.s);
    bioKitPlace(p, look, QPointF(0.05 * W, 0.08 * H), figure(paintBsSun), 0.004 * H);
    sunRay(p, {0.09 * W, 0.14 * H}, {0.22 * W, 0.85 * H}, k, 7 * k, kCcSunlight, true);
    sunRay(p, {0.09 * W, 0.14 * H}, {0.34 * W, 0.85 * H}, k, 7 * k, kCcSunlight, true);
    const QPointF cloud(0.36 * W, 0.4 * H);
    sunRay(p, {0.1 * W, 0.13 * H}, cloud + QPointF(-4 * k, -6 * k), k, 0, kCcSunlight, true);
    sunRay(p, cloud + QPointF(4 * k, -10 * k), {0.46 * W, 0.06 * H}, k, 7 * k, 0xFFFFE082);
    bioKitPlace(p, look, cloud, figure(paintBsCloud), 0.5 * b.s);
    for (int i = 0; i < counts.molecules; ++i) {
        const auto [at, methane] = ccEarthMolecule(i);
        paintBceMolecule(p, QPointF(at.x() * W, at.y() * H), methane ? ch4Molecule() : co2Molecule(),
                         6.5 * k);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = ccHeatArrowX(i);
        const bool stopped = i < counts.stopped;
        wavy(p, {x * W, 0.84 * H}, {x * W, (stopped ? 0.42 : 0.03) * H}, kCcInfrared, 3.4 * k, k);
        if (stopped)
            wavy(p, {(x + 0.012) * W, 0.44 * H}, {(x + 0.035) * W, 0.8 * H}, 0xFFE57373, 2.9 * k, k);
    }
    p.restore();
}

// ---- Molecule ----

void CcMoleculePainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    const CcMoleculeLayout lay = CcMoleculeLayout::of(size);
    const double m = lay.unit;
    bkCached(p, BioKitLook::standard(), QStringLiteral("cc-mol/%1/%2").arg(qRound(W)).arg(qRound(H)),
             [size, lay](QPainter& q, const BioKitLook& look) {
                 const double m = lay.unit;
                 q.setRenderHint(QPainter::Antialiasing);
                 QPainterPath panel;
                 panel.addRoundedRect(QRectF(QPointF(0, 0), size), 12, 12);
                 q.fillPath(panel, QColor::fromRgba(0xFF1B2440));
                 q.setClipPath(panel);
                 const QRectF body(lay.heater.x() - 0.45 * m, lay.heater.y() - 1.1 * m, 0.9 * m, 2.2 * m);
                 QPainterPath glow;
                 glow.addRoundedRect(body.adjusted(-0.17 * m, -0.17 * m, 0.17 * m, 0.17 * m), 0.28 * m,
                                     0.28 * m);
                 bkSoftFill(q, look, glow, rgba(kCcInfrared, 0.45).rgba(), 0.2 * m);
                 QPainterPath bodyPath;
                 bodyPath.addRoundedRect(body, 0.2 * m, 0.2 * m);
                 QLinearGradient g(body.topLeft(), body.topRight());
                 g.setColorAt(0, QColor::fromRgba(0xFF7A2E1E));
                 g.setColorAt(0.7, QColor::fromRgba(0xFFC8452E));
                 g.setColorAt(1, QColor::fromRgba(0xFFF08A4B));
                 q.fillPath(bodyPath, g);
                 const double qq = 0.167 * m;
                 for (int i = 0; i < 4; ++i) {
                     const QPointF s(body.left() + 0.14 * m, body.top() + (0.39 + 0.47 * i) * m);
                     QPainterPath coil(s);
                     coil.quadTo(s + QPointF(qq, -0.11 * m), s + QPointF(2 * qq, 0));
                     coil.quadTo(s + QPointF(3 * qq, 0.11 * m), s + QPointF(4 * qq, 0));
                     q.strokePath(coil, pen(rgba(0xFF5A1F14, 0.45), std::max(0.045 * m, 1.0)));
                 }
                 q.setPen(pen(rgba(0xFFFFD0A8, 0.7), std::max(0.067 * m, 1.2)));
                 q.drawLine(QPointF(body.left() + 0.76 * m, body.top() + 0.22 * m),
                            QPointF(body.left() + 0.76 * m, body.bottom() - 0.22 * m));
                 q.strokePath(bodyPath, pen(Qt::white, 2));
             });
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(QPointF(0, 0), size), 12, 12);
    p.setClipPath(panel);
    const auto trail = [&](QPointF from, QPointF to) {
        const QPointF d = to - from;
        const double L = std::hypot(d.x(), d.y());
        if (L < 2)
            return;
        const QPointF u = d / L, n(-u.y(), u.x());
        const double r = std::max(0.042 * m, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(kCcInfrared, 0.3));
        for (double s = 0; s < L; s += 0.22 * m)
            p.drawEllipse(from + u * s + n * 0.14 * m * std::sin(2 * std::numbers::pi * s / (0.56 * m)),
                          r, r);
    };
    double wiggle = 0;
    std::optional<QPointF> photon;
    if (m_progress) {
        const CcShot shot = ccShotAt(m_molecule, *m_progress, m_angle, size);
        wiggle = shot.wiggle;
        photon = shot.photon;
        const bool through = *m_progress < kCcHitFraction || !ccAbsorbs(m_molecule);
        trail(lay.start, through && photon ? *photon : lay.centre);
        if (shot.emitted && photon) {
            const QPointF d = *photon - lay.centre;
            const double L = std::hypot(d.x(), d.y());
            if (L >= 2) {
                const QPointF u = d / L, n(-u.y(), u.x());
                QPolygonF wave{lay.centre};
                for (double s = 2; s <= L; s += 2)
                    wave << lay.centre + u * s +
                                n * 0.1 * m * std::sin(2 * std::numbers::pi * s / (0.5 * m));
                p.setPen(pen(rgba(kCcInfrared, 0.75), std::max(0.09 * m, 1.4)));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(wave);
            }
        }
    }
    switch (m_molecule) {
    case CcMolecule::n2: paintBceMolecule(p, lay.centre, diatomic("N", 0.64), m); break;
    case CcMolecule::o2: paintBceMolecule(p, lay.centre, diatomic("O", 0.66), m); break;
    case CcMolecule::co2: paintBceMolecule(p, lay.centre, co2Molecule(wiggle), m); break;
    case CcMolecule::ch4: paintBceMolecule(p, lay.centre, ch4Molecule(wiggle), m); break;
    }
    if (photon) {
        const double r = 0.32 * m;
        bkSoftOval(p, BioKitLook::standard(),
                   QRectF(photon->x() - 1.5 * r, photon->y() - 1.5 * r, 3 * r, 3 * r),
                   rgba(kCcInfrared, 0.55).rgba(), 0.35 * r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kCcInfrared));
        p.drawEllipse(*photon, r, r);
        p.setBrush(rgba(0xFFFFFFFF, 0.6));
        p.drawEllipse(*photon - QPointF(0.26 * r, 0.26 * r), 0.26 * r, 0.26 * r);
    }
    p.restore();
}

// ---- Jars ----

bool CcJarsPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const CcJarsPainter&>(old);
    return !(o.m_air == m_air) || !(o.m_co2 == m_co2) || o.m_lamp != m_lamp;
}

void CcJarsPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    bkBench(p, look, QRectF(0, 0.92 * H, W, 0.08 * H), 7);
    const double b = std::min(0.26 * W / 92, 0.17 * H / 72);
    const QPointF lamp(0.5 * W, 0.015 * H);
    const QPointF cone = lamp + QPointF(0, 66 * b);
    if (m_lamp) {
        p.save();
        p.translate(cone);
        p.rotate(90);
        p.scale((0.92 * H - cone.y()) / 300, 0.5 * W / 132);
        paintBtLightCone(p, look.faded(0.85));
        p.restore();
    }
    p.setPen(pen(QColor::fromRgba(kCcInk), 2.2));
    p.drawLine(QPointF(0.5 * W, 0), QPointF(0.5 * W, 0.015 * H + 2));
    bioKitPlace(p, look, lamp, figure(m_lamp ? paintBtLampHeadOn : paintBtLampHeadOff), b, false,
                std::numbers::pi / 2);
    const double g = std::min(0.36 * W / 116, 0.585 * H / 183);
    const auto jar = [&](double x, double temp, quint32 lid) {
        bioKitPlace(p, look, QPointF(x * W, 0.92 * H),
                    [temp, lid](QPainter& q, const BioKitLook& l) {
                        paintBgJarBack(q, l);
                        q.save();
                        q.translate(0, -6);
                        q.scale(0.92, 0.92);
                        paintNkThermo(q, l);
                        const double top = ccThermoTop(temp);
                        QPainterPath col;
                        col.addRoundedRect(QRectF(QPointF(-1.9, top), QPointF(1.9, -12)), 1.9, 1.9);
                        q.fillPath(col, QColor::fromRgba(0xFFE8402C));
                        q.restore();
                        paintBgJarFront(q, l);
                        paintBgJarLid(q, l, lid);
                    },
                    g);
    };
    jar(0.27, m_air, kCcAirJar);
    jar(0.73, m_co2, kCcCo2Jar);
    p.restore();
}

void CcJarChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const ChartText text(m_font);
    const QSizeF label = text.measure(QStringLiteral("27"));
    const double left = label.width() + 6, right = W - 4, bottom = H - (label.height() + 4);
    const auto at = [&](double minute, double temp) {
        return QPointF(left + minute / 20 * (right - left), bottom - (temp - 20) / 7 * (bottom - 6));
    };
    for (int t : {20, 22, 24, 26}) {
        p.setPen(pen(rgba(kCcInk, 0.12), 1, Qt::FlatCap));
        p.drawLine(at(0, t), at(20, t));
        text.draw(p, QString::number(t), at(0, t) - QPointF(4, 0), -1);
    }
    const double labelY = bottom + label.height() / 2 + 1;
    text.draw(p, QStringLiteral("0"), QPointF(at(0, 20).x(), labelY), 0);
    text.draw(p, QStringLiteral("10"), QPointF(at(10, 20).x(), labelY), 0);
    text.draw(p, tr(QStringLiteral("20 мин")), QPointF(at(20, 20).x(), labelY), -1);
    p.setPen(pen(QColor::fromRgba(kCcInk), 1.6, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({QPointF(left, 6), QPointF(left, bottom), QPointF(right, bottom)}));
    if (m_minutes > 0) {
        for (const auto& [rise, colour] : {std::pair{m_air, kCcAirJar}, std::pair{m_co2, kCcCo2Jar}}) {
            QPolygonF line;
            for (int j = 0; j <= 40; ++j) {
                const double tau = j * m_minutes / 40;
                line << at(tau, ccJarTemp(rise, tau));
            }
            p.setPen(pen(QColor::fromRgba(colour), 2.6));
            p.drawPolyline(line);
        }
    }
    p.restore();
}

}  // namespace zirvel
