#include "app/features/simulators/sims/infection_spread/view/inf_map_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/round_strokes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zirvel::infection {

using bio::BioKitLook;
namespace bk_style = bio::bk_style;

const bio::BkShapes& infShapes()
{
    static const bio::BkShapes list("_infShapes",
                                    {
                                        "O0 -45 20 3.4",
                                        "M13.4,-61 C13,-57 13,-53 13.2,-48 M-13.4,-61 C-13,-57 -13,-53 -13.2,-48",
                                        "M-12,-50 C-14,-62 -14,-74 -9,-80 C-5,-84 5,-84 9,-80 C14,-74 14,-62 12,-50 "
                                        "C8,-46 -8,-46 -12,-50 Z",
                                        "M-11,-70 C-4,-66 4,-62 11,-62 M-10,-58 C-3,-56 4,-53 10,-54",
                                        "M-8.5,-88 C-7,-96 7,-96 8.5,-88",
                                        "O0 -86 8.5 8.5",
                                        "O0 -45 15 3",
                                    });
    return list;
}

namespace {

constexpr double kShadowAlpha = 0.14;

void paintResident(QPainter& p, const BioKitLook& look, QRgb fill)
{
    const bio::BkShapes& s = infShapes();
    const QPainterPath& sil = bio::bhPupilSil();
    bio::bkInkFill(p, look, s[0], kShadowAlpha);
    bio::bkFill(p, look, sil, fill);
    p.save();
    p.setClipPath(bio::bhPupilClip(), Qt::IntersectClip);
    bio::bkStroke(p, look, sil, 0x241B3A4B, 5, bk_style::butt);
    p.restore();
    bio::bkGradFill(p, look, sil, bio::bkSheen(), QRectF(QPointF(-20.2444, -93), QPointF(20.2444, -47)));
    bio::bkInk(p, look, sil, 2.4, 1, bk_style::round);
    bio::bkInk(p, look, s[1], 1.4, 0.5, bk_style::round);
}

void paintBaby(QPainter& p, const BioKitLook& look, QRgb fill)
{
    const bio::BkShapes& s = infShapes();
    bio::bkInkFill(p, look, s[6], kShadowAlpha);
    bio::bkFill(p, look, s[2], fill);
    bio::bkGradFill(p, look, s[2], bio::bkSheen(), QRectF(QPointF(-13.5, -83), QPointF(13.5, -47)));
    if (fill == kInfBaby)
        bio::bkStroke(p, look, s[3], kInfBabyBands, 1.6, bk_style::roundCap);
    else
        bio::bkInk(p, look, s[3], 1.6, 0.3, bk_style::roundCap);
    bio::bkInk(p, look, s[2], 2.2, 1, bk_style::round);
    bio::bkFill(p, look, s[5], kInfSkin);
    bio::bkGradFill(p, look, s[5], bio::bkBallSheen(), QRectF(QPointF(-8.5, -94.5), QPointF(8.5, -77.5)));
    bio::bkFill(p, look, s[4], fill);
    bio::bkInk(p, look, s[4], 2, 1, bk_style::round);
    bio::bkInk(p, look, s[5], 2.2, 1, bk_style::round);
}

QString fillKey(const char* kind, QRgb fill)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(kind)).arg(fill, 8, 16, QLatin1Char('0'));
}

void paintBackground(QPainter& p, const BioKitLook& look, QSizeF size, bool inClass, const QRectF& board)
{
    const QRectF all(QPointF(0, 0), size);
    QPainterPath ground;
    ground.addRoundedRect(all, 10, 10);
    static const bio::BkGradient highlight{true, 0.3, 0.2, 0.8, 0, {0x59FFFFFF, 0x00FFFFFF}, {0, 1}};
    if (!inClass) {
        bio::bkFill(p, look, ground, kInfMeadow);
        bio::bkGradFill(p, look, ground, highlight, all);
        bio::bkStroke(p, look, ground, kInfMeadowEdge, 1.5);
        return;
    }
    bio::bkFill(p, look, ground, kInfFloor);
    bio::bkGradFill(p, look, ground, highlight, all);
    bio::bkInk(p, look, ground, 1.2, 0.25);
    const double a = board.height() / 30.9;
    if (a <= 0)
        return;
    QPainterPath face;
    face.addRoundedRect(board, 3 * a, 3 * a);
    bio::bkFill(p, look, face, kInfBoard);
    QPainterPath frame;
    frame.addRoundedRect(board.adjusted(4 * a, 4 * a, -4 * a, -4 * a), 2 * a, 2 * a);
    bio::bkStroke(p, look, frame, 0x40FFFFFF, std::max(0.8, a));
    QPainterPath chalk;
    const QPointF o = board.topLeft();
    const double w = board.width();
    const double h = board.height();
    chalk.moveTo(o + QPointF(0.12 * w, 0.45 * h));
    chalk.cubicTo(o + QPointF(0.18 * w, 0.3 * h), o + QPointF(0.24 * w, 0.6 * h), o + QPointF(0.32 * w, 0.4 * h));
    chalk.moveTo(o + QPointF(0.6 * w, 0.62 * h));
    chalk.cubicTo(o + QPointF(0.68 * w, 0.5 * h), o + QPointF(0.74 * w, 0.7 * h), o + QPointF(0.84 * w, 0.55 * h));
    bio::bkStroke(p, look, chalk, kInfChalk, std::max(0.8, 1.2 * a), bk_style::round);
    bio::bkInk(p, look, face, std::max(1.0, a), 1);
    QPainterPath ledge;
    ledge.addRoundedRect(QRectF(QPointF(board.left() - 4 * a, board.bottom() - a),
                                QPointF(board.right() + 4 * a, board.bottom() + 4 * a)),
                         a, a);
    bio::bkFill(p, look, ledge, kInfLedge);
    bio::bkInk(p, look, ledge, std::max(0.8, 0.8 * a), 1);
}

}  // namespace

double infInkPx(double figurePx)
{
    return std::clamp((figurePx - 17) / 9 * 0.35 + 0.75, 0.75, 1.1);
}

void infPaintPerson(QPainter& p, QPointF floor, const InfPerson& person, bool inClass, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    const QRgb fill = infFillOf(person);
    const double inkScale = infInkPx(scale * 46) / (scale * 2.4);
    const bool latent = person.state == InfState::latent;
    const bool baby = !inClass && person.baby;
    // On a whole device pixel, so that every person of one kind and colour blits one kept image.
    bio::bioKitPlace(
        p, BioKitLook::standard(), platform::ui::nearestPixel(p, floor),
        [&](QPainter& q, const BioKitLook& look) {
            if (inClass)
                bio::bkCached(q, look, fillKey("inf-pupil", fill),
                              [fill](QPainter& r, const BioKitLook& l) { bio::paintBhPupil(r, l, fill); });
            else if (baby)
                bio::bkCached(q, look, fillKey("inf-baby", fill),
                              [fill](QPainter& r, const BioKitLook& l) { paintBaby(r, l, fill); });
            else
                bio::bkCached(q, look, fillKey("inf-resident", fill),
                              [fill](QPainter& r, const BioKitLook& l) { paintResident(r, l, fill); });
            if (latent) {
                const double radius = std::max(1.15 / scale, 3.4);
                QPainterPath dot;
                dot.addEllipse(QPointF(0, baby ? -86 : -82), radius, radius);
                bio::bkFill(q, look, dot, kInfInk);
            }
        },
        scale, false, 0, inkScale);
}

InfMapPainter::InfMapPainter(const InfOutbreak& outbreak, double pulse, const InfOutbreak* next)
    : outbreak(&outbreak)
    , pulse(pulse)
    , next(next)
    , m_config(outbreak.config())
{
    m_looks.reserve(outbreak.people().size());
    for (const InfPerson& person : outbreak.people())
        m_looks.push_back(infFillOf(person) ^ (person.state == InfState::latent ? 1u : 0u)
                          ^ (person.baby ? 2u : 0u));
}

std::optional<std::vector<QRectF>> InfMapPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& was = static_cast<const InfMapPainter&>(old);
    // Links fade with the pulse over the whole map.
    if (pulse > 0.02 || was.pulse > 0.02 || !(m_config == was.m_config) || m_looks.size() != was.m_looks.size()
        || m_looks.size() != outbreak->people().size())
        return std::nullopt;
    const InfMapLayout layout(size, m_config);
    std::vector<QRectF> areas;
    for (std::size_t i = 0; i < m_looks.size(); ++i) {
        if (m_looks[i] == was.m_looks[i])
            continue;
        // A figure keeps to its seat but for its outline and shadow and the pixel it is moved to:
        // its cell and a quarter of one around it.
        const InfPerson& person = outbreak->people()[i];
        const QRectF cell(layout.grid.left() + layout.cellW * person.col, layout.grid.top() + layout.cellH * person.row,
                          layout.cellW, layout.cellH);
        areas.push_back(cell.adjusted(-0.25 * layout.cellW - 2, -0.25 * layout.cellH - 2, 0.25 * layout.cellW + 2,
                                      0.25 * layout.cellH + 2));
    }
    return areas;
}

int InfMapPainter::piecesPerPaint(int pieces)
{
    return (std::max(pieces, 0) + kBuildPaints - 1) / kBuildPaints;
}

bool InfMapPainter::shouldRepaint(const Painter&) const
{
    return true;
}

void InfMapPainter::dashed(QPainter& p, QPointF from, QPointF to, double dash, double gap)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > 0) || !(dash > 0))
        return;
    const QPointF unit = d / length;
    for (double t = 0; t < length; t += dash + gap)
        p.drawLine(from + unit * t, from + unit * std::min(t + dash, length));
}

namespace {

bool g_keepMapParts = true;
bool g_writeLinePixels = true;
unsigned g_linksDrawn = 0;
unsigned g_peopleDrawn = 0;

// The day's links [begin, end) at `fade`: halos, dashes, arrow heads where they infected and bars
// where they were blocked. Each link is drawn whole before the next, so links drawn a few at a
// time give the same pixels as all at once.
void paintLinks(QPainter& p, const InfOutbreak& outbreak, const InfMapLayout& layout, double fade, int begin,
                int end)
{
    const double r = layout.hh;
    const double c = std::max(std::max(r * 0.14, 1.0), 1.2);
    const double d = std::max(r * 0.32, 2.0);
    const double b = std::max(std::max(r * 0.14, 1.0) * 1.4, 1.4);
    const double o = std::max(c * 0.42, 0.8);
    const QColor halo = QColor::fromRgba(fade == 1 ? kInfHalo : bio::bkA(kInfHalo, fade));
    const QColor red = QColor::fromRgba(bio::bkA(kInfIll, fade));
    const QColor ink = QColor::fromRgba(bio::bkA(kInfInk, fade));
    const auto pen = [](const QColor& colour, double width, Qt::PenCapStyle cap) {
        QPen pen(colour, width);
        pen.setCapStyle(cap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    };
    // On an image of its own the halos and dashes are written straight into its pixels: a
    // painter strokes each of a line's hundred-odd dashes on its own, the most of a new day's
    // frame at an outbreak's peak.
    QImage* image = g_writeLinePixels ? platform::ui::paintedImage(p) : nullptr;
    const QTransform device = p.deviceTransform();
    const double px = std::abs(device.m11());
    if (c * px <= 1)
        image = nullptr;  // a hairline, which the painter draws in a look of its own
    const auto& people = outbreak.people();
    const auto& links = outbreak.links();
    end = std::min(end, int(links.size()));
    g_linksDrawn += unsigned(std::max(end - std::max(begin, 0), 0));
    for (int i = std::max(begin, 0); i < end; ++i) {
        const InfLink& link = links[std::size_t(i)];
        const QPointF a = layout.center(people[std::size_t(link.from)]);
        const QPointF bEnd = layout.center(people[std::size_t(link.to)]);
        const QPointF ab = bEnd - a;
        const double dist = std::hypot(ab.x(), ab.y());
        if (dist < 1)
            continue;
        const QPointF u = ab / dist;
        const QPointF n(-u.y(), u.x());
        const QPointF from = a + u * 0.75 * r;
        const QPointF to = bEnd - u * 0.75 * r;
        if (image) {
            const std::array<QPointF, 2> ends{device.map(from), device.map(to)};
            const platform::ui::RoundStroke haloStroke{halo, 2.1 * c * px};
            platform::ui::strokeRoundDashes(*image, ends[0], ends[1], d * px, 0.7 * d * px, {red, c * px},
                                            &haloStroke);
        } else {
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(halo, 2.1 * c, Qt::RoundCap));
            p.drawLine(from, to);
            p.setPen(pen(red, c, Qt::RoundCap));
            InfMapPainter::dashed(p, from, to, d, 0.7 * d);
        }
        if (link.infected) {
            const double k = 0.32 * r;
            const QPointF m = to - u * 1.6 * k;
            p.setPen(pen(halo, o, Qt::RoundCap));
            p.setBrush(red);
            p.drawPolygon(QPolygonF({to, m + n * k, m - n * k}));
        } else {
            const QPointF e1 = to + n * 0.42 * r;
            const QPointF e2 = to - n * 0.42 * r;
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(halo, b + 1.6, Qt::FlatCap));
            p.drawLine(e1, e2);
            p.setPen(pen(ink, b, Qt::FlatCap));
            p.drawLine(e1, e2);
        }
    }
}

}  // namespace

void infKeepMapParts(bool keep)
{
    g_keepMapParts = keep;
}

void infWriteLinePixels(bool write)
{
    g_writeLinePixels = write;
}

unsigned infLinksDrawn()
{
    return g_linksDrawn;
}

unsigned infPeopleDrawn()
{
    return g_peopleDrawn;
}

void InfMapPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const InfMapLayout layout(size, outbreak->config());
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The ground and the people change once a day, with the states: one kept image of them all,
    // built over the paints of the day before as the links are (the ground, then a person a
    // piece).
    const QRectF reach = QRectF(QPointF(0, 0), size).adjusted(-8, -8, 8, 8);
    // Each key starts with its layer's own number, so the two never share an image.
    const auto stillKey = [&](const InfOutbreak& o) {
        std::vector<double> still{1, double(layout.isClass), size.width(), size.height()};
        still.reserve(still.size() + 2 * o.people().size());
        for (const InfPerson& person : o.people())
            still.insert(still.end(), {double(infFillOf(person)), double(person.state == InfState::latent)});
        return still;
    };
    const auto stillOf = [&](const InfOutbreak& o) {
        return [&o, &layout, &look, size](QPainter& q, int begin, int end) {
            for (int i = begin; i < end; ++i) {
                if (i == 0) {
                    bio::bkCached(q, look,
                                  QStringLiteral("inf-bg/%1/%2x%3")
                                      .arg(int(layout.isClass))
                                      .arg(size.width())
                                      .arg(size.height()),
                                  [&](QPainter& r, const BioKitLook& l) {
                                      paintBackground(r, l, size, layout.isClass, layout.board);
                                  });
                    continue;
                }
                const InfPerson& person = o.people()[std::size_t(i - 1)];
                ++g_peopleDrawn;
                infPaintPerson(q, layout.floor(person), person, layout.isClass, layout.figureScale);
            }
        };
    };
    const int stillPieces = 1 + outbreak->size();
    const std::vector<double> still = stillKey(*outbreak);
    if (g_keepMapParts) {
        platform::ui::buildPartAhead(p, still, QPointF(0, 0), reach, stillPieces, stillPieces, stillOf(*outbreak));
        platform::ui::paintKeptPart(p, still, QPointF(0, 0), reach,
                                    [&](QPainter& q) { stillOf(*outbreak)(q, 0, stillPieces); });
    } else {
        stillOf(*outbreak)(p, 0, stillPieces);
    }

    // The links change once a day too; only their pulse changes between days, and it fades the
    // layer as a whole. Their image is built over the paints of the day before (next), so the
    // paint that turns the day blits it; what the earlier day left undone is finished first.
    const auto linesKey = [&](const InfOutbreak& o) {
        std::vector<double> lines{2, double(layout.isClass), size.width(), size.height()};
        lines.reserve(lines.size() + 3 * o.links().size());
        for (const InfLink& link : o.links())
            lines.insert(lines.end(), {double(link.from), double(link.to), double(link.infected)});
        return lines;
    };
    const auto linksOf = [&](const InfOutbreak& o) {
        return [&o, &layout](QPainter& q, int begin, int end) { paintLinks(q, o, layout, 1, begin, end); };
    };
    const QPointF origin(0, 0);
    if (pulse > 0.02) {
        const std::vector<double> lines = linesKey(*outbreak);
        const int n = int(outbreak->links().size());
        if (g_keepMapParts)
            platform::ui::buildPartAhead(p, lines, origin, reach, n, n, linksOf(*outbreak));
        platform::ui::paintFadedPart(p, lines, origin, reach, pulse, g_keepMapParts, [&](QPainter& q, double fade) {
            paintLinks(q, *outbreak, layout, fade, 0, n);
        });
    }
    if (next && g_keepMapParts && next->config() == outbreak->config() && next->size() == outbreak->size()) {
        // One part is built at a time: the people first, then the links.
        const std::vector<double> nextStill = stillKey(*next);
        if (platform::ui::buildPartAhead(p, nextStill, origin, reach, stillPieces, piecesPerPaint(stillPieces),
                                         stillOf(*next))
            && !next->links().empty()) {
            const int n = int(next->links().size());
            platform::ui::buildPartAhead(p, linesKey(*next), origin, reach, n, piecesPerPaint(n), linksOf(*next));
        }
    }
    p.restore();
}

}  // namespace zirvel::infection
