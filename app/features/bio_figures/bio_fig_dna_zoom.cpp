#include "app/features/bio_figures/bio_fig_dna_zoom.h"

#include "platform/app/random.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

namespace {

constexpr F1Box kBox(1456, 720);
constexpr QRgb kLeader = 0xFF8A8F99;
constexpr QRgb kGene = 0xFFF4A261;
constexpr QRgb kCell = 0xFFFBDDC6;
constexpr QRgb kOrganelle = 0xFFE59A6B;
constexpr QRgb kGranule = 0xFFB98A7A;
constexpr QRgb kNucleus = 0xFFEBD8EE;
constexpr QRgb kRim = 0xFF8E6A9A;
constexpr QRgb kNucleolus = 0xFF4E3A55;
constexpr QRgb kChromatin[] = {0xFF3E82BD, 0xFFD45A55, 0xFF4CAF6A, 0xFF9B6BC4};
constexpr double kBodyX = 139;
const QPointF kMark(139, 300);
const QPointF kCellCentre(380, 360);
const QPointF kNucleusCentre(626, 360);

QColor argb(QRgb c, double alpha = 1)
{
    QColor colour = QColor::fromRgba(c);
    colour.setAlphaF(colour.alphaF() * alpha);
    return colour;
}

QPointF dir(double a)
{
    return {std::cos(a), std::sin(a)};
}

void disc(QPainter& p, QPointF at, double r, QRgb colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(f1Fill(argb(colour)));
    p.drawEllipse(at, r, r);
}

F1Tube capsule(QPointF a, QPointF b, double r)
{
    return F1Tube({a, b}, {r, r}, 0);
}

void paintBody(QPainter& p, double ink)
{
    const double bx = kBodyX;
    QPainterPath head, neck, torso;
    head.addEllipse(QPointF(bx, 98), 42, 42);
    neck.addRoundedRect(QRectF(bx - 17, 135, 34, 30), 8, 8);
    torso.addRoundedRect(QRectF(QPointF(bx - 62, 158), QPointF(bx + 62, 400)), 40, 40);
    f1Silhouette(p,
                 {head, neck, torso, capsule({bx - 66, 186}, {bx - 84, 392}, 17).path(),
                  capsule({bx + 66, 186}, {bx + 84, 392}, 17).path(),
                  capsule({bx - 32, 380}, {bx - 38, 652}, 23).path(),
                  capsule({bx + 32, 380}, {bx + 38, 652}, 23).path()},
                 ink);
}

void paintCell(QPainter& p, double ink)
{
    const QPointF c = kCellCentre;
    QPainterPath cell;
    cell.addEllipse(c, 86, 86);
    f1Shape(p, cell, argb(kCell), ink);
    struct Organelle {
        QPointF offset;
        double angle;
    };
    for (const Organelle& o : {Organelle{{-50, -30}, 0.5}, {{40, 46}, -0.4}, {{48, -40}, 1.2}}) {
        p.save();
        p.translate(c + o.offset);
        p.rotate(qRadiansToDegrees(o.angle));
        p.setPen(f1Line(argb(kFigureInk), 0.6 * ink));
        p.setBrush(f1Fill(argb(kOrganelle)));
        p.drawRoundedRect(QRectF(-13, -6, 26, 12), 6, 6);
        p.restore();
    }
    for (const QPointF off : {QPointF(-30, 52), QPointF(-62, 14), QPointF(10, -58), QPointF(62, 6)})
        disc(p, c + off, 4, kGranule);
    QPainterPath nucleus;
    nucleus.addEllipse(c, 27, 27);
    f1Shape(p, nucleus, argb(kNucleus), 0.8 * ink);
    f1StrokePath(p, nucleus, f1Line(argb(kRim), 0.6 * ink));
    disc(p, c + QPointF(6, -4), 7, kNucleolus);
}

void paintNucleus(QPainter& p, double ink, double s)
{
    const QPointF n = kNucleusCentre;
    disc(p, n, 104, kNucleus);
    platform::app::SeededRandom random(17);
    const double tw = std::max(0.6 / s, 4.5);
    QPainterPath thread;
    for (int i = 0; i < 7; ++i) {
        thread.clear();
        double a = 2 * M_PI * random.nextDouble();
        const double r = 57.2 * random.nextDouble();
        QPointF at = n + dir(a) * r;
        thread.moveTo(at);
        for (int k = 0; k < 9; ++k) {
            a += (random.nextDouble() - 0.5) * 2.2;
            QPointF to = at + dir(a) * 26;
            const QPointF off = to - n;
            if (std::hypot(off.x(), off.y()) > 81.12) {
                a += 0.8 * M_PI;
                to = at + dir(a) * 26;
            }
            thread.quadTo(at + dir(a + 0.9) * 16, to);
            at = to;
        }
        f1StrokePath(p, thread, f1Line(argb(kChromatin[i % 4], 0.85), tw));
    }
    disc(p, n + QPointF(-34, 30), 20, kNucleolus);
    QPainterPath envelope;
    const QRectF circle(n.x() - 104, n.y() - 104, 208, 208);
    for (int i = 0; i < 18; ++i) {
        const double start = 2 * M_PI * i / 18 + 0.06;
        envelope.moveTo(n + dir(start) * 104);
        // Qt's angles run anticlockwise on screen; these run clockwise.
        envelope.arcTo(circle, -qRadiansToDegrees(start), -qRadiansToDegrees(2 * M_PI / 18 - 0.12));
    }
    f1StrokePath(p, envelope, f1Line(argb(kRim), 1.6 * ink, Qt::FlatCap));
    QPainterPath outline;
    outline.addEllipse(n, 104 + 1.2 * ink, 104 + 1.2 * ink);
    f1StrokePath(p, outline, f1Line(argb(kFigureInk), 0.6 * ink));
}

}  // namespace

QStringList DnaZoomFigure::variants() const
{
    return {QStringLiteral("plain"), QStringLiteral("letters")};
}

F1XChromosome DnaZoomFigure::chromosome()
{
    return F1XChromosome::at(0.42, 866, 536, 92, 46, 0.45);
}

DnaHelix DnaZoomFigure::dnaHelix()
{
    return DnaHelix(1092, 66, 590, 104);
}

DnaHelix DnaZoomFigure::geneHelix()
{
    return DnaHelix(1325, 72, 576, 140);
}

std::pair<double, double> DnaZoomFigure::geneSpan()
{
    const DnaHelix helix = dnaHelix();
    const auto rungs = helix.rungs();
    const std::size_t h = rungs.size() / 2;
    return {rungs[h - 5].y - helix.spacing() / 2, rungs[h + 4].y + helix.spacing() / 2};
}

std::vector<DiagramRegion> DnaZoomFigure::regions(QSizeF, const std::optional<QString>&) const
{
    const auto [e, f] = geneSpan();
    const F1XChromosome chrom = chromosome();
    const QRectF chromRect =
        chrom.left().path().boundingRect().united(chrom.right().path().boundingRect());
    const auto colour = [](const char* c) {
        return std::optional<QString>(QString::fromLatin1(c));
    };
    std::vector<DiagramRegion> out;
    out.push_back(kBox.rect(QStringLiteral("body"), QStringLiteral("Бие"),
                            QRectF(QPointF(22, 42), QPointF(256, 686)),
                            {.color = colour("#E3EBF2"), .pin = QPointF(145, 290)}));
    out.push_back(kBox.circle(QStringLiteral("cell"), QStringLiteral("Эс"), kCellCentre,
                              QStringLiteral("#FBE3D6"), 86));
    out.push_back(kBox.circle(QStringLiteral("nucleus"), QStringLiteral("Бөөм"), kNucleusCentre,
                              QStringLiteral("#C9B3E6"), 104));
    out.push_back(kBox.ellipse(QStringLiteral("chromosome"), QStringLiteral("Хромосом"),
                               chromRect.adjusted(-14, -14, 14, 14),
                               {.color = colour("#3D84C6"), .pin = chrom.left().at(0.25)}));
    out.push_back(kBox.poly(QStringLiteral("dna"), QStringLiteral("ДНХ"),
                            {{1022, 48},
                             {1162, 48},
                             {1162, e},
                             {1036, e},
                             {1036, f},
                             {1162, f},
                             {1162, 674},
                             {1022, 674}},
                            QStringLiteral("#5B7DB1"), QPointF(1092, (48 + e) / 2)));
    out.push_back(
        kBox.poly(QStringLiteral("gene"), QStringLiteral("Ген"),
                  {{1036, e}, {1237, 54}, {1413, 54}, {1413, 666}, {1237, 666}, {1036, f}},
                  QStringLiteral("#F4A261"), QPointF(1325, 360)));
    return out;
}

void DnaZoomFigure::paint(QPainter& painter, QSizeF size,
                          const std::optional<QString>& variant) const
{
    const bool letters = resolveVariant(variant) == QLatin1String("letters");
    f1Paint(painter, size, kBox, [&](QPainter& p, double s) {
        const double ink = std::max(0.8 / s, 4.0);
        const double thin = std::max(0.6 / s, 2.2);
        const QPen leader = f1Line(argb(kLeader), thin, Qt::FlatCap);
        const auto dashed = [&](QPointF a, QPointF b) { f1Dashed(p, a, b, leader, 9, 7); };
        const auto [e, f] = geneSpan();
        const F1XChromosome chrom = chromosome();

        dashed(kMark, {380, 274});
        dashed(kMark, {380, 446});
        dashed(kCellCentre, {626, 256});
        dashed(kCellCentre, {626, 464});
        const QPointF fromNucleus = kNucleusCentre + QPointF(30, -18);
        const QPointF lTop = chrom.left().spine().front();
        const QPointF lBottom = chrom.left().spine().back();
        dashed(fromNucleus, lTop - QPointF(0, 20));
        dashed(fromNucleus, lBottom + QPointF(0, 20));
        const QPointF fromChromosome = chrom.right().at(0.7) + QPointF(10, 0);
        dashed(fromChromosome, {1040, 66});
        dashed(fromChromosome, {1040, 656});
        dashed({1144, e}, {1255, 72});
        dashed({1144, f}, {1255, 648});

        paintBody(p, ink);
        disc(p, kMark, 7, kFigureInk);
        paintCell(p, ink);
        paintNucleus(p, ink, s);
        chrom.paint(p, ink);
        const double geneFrom = e, geneTo = f;
        paintDnaHelix(
            p, dnaHelix(), s,
            {.colourOf = [geneFrom, geneTo](
                             double y) { return y > geneFrom && y < geneTo ? kGene : kDnaStrand; },
             .colourBreaks = {e, f},
             .letters = false});
        paintDnaHelix(
            p, geneHelix(), s,
            {.colourOf = [](double) { return kGene; }, .colourBreaks = {}, .letters = letters});
    });
}

}  // namespace zirvel
