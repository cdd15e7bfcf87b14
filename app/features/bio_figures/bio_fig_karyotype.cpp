#include "app/features/bio_figures/bio_fig_karyotype.h"

#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>
#include <mutex>

namespace zirvel {

namespace {

constexpr F1Box kBox(1264, 848);
constexpr QRgb kChromosome = 0xFF9D93B8;
constexpr QRgb kTrisomy = 0xFFFFE0B2;
constexpr double kTop = 34;
constexpr double kAbove = 10;
constexpr double kBetween = 34;

const KaryoChromosome& chromosome(const QString& name)
{
    for (const KaryoChromosome& c : karyoChromosomes())
        if (name == QLatin1String(c.name))
            return c;
    return karyoChromosomes().front();
}

std::pair<double, double> extent(const std::vector<KaryoGroup>& row)
{
    double p = 0, q = 0;
    for (const KaryoGroup& g : row)
        for (const QString& id : g.ids) {
            const KaryoChromosome& c = chromosome(id);
            p = std::max(p, c.centromereMb);
            q = std::max(q, c.lengthMb - c.centromereMb);
        }
    return {p, q};
}

bool hasSatellite(const char* name)
{
    for (const char* s : {"13", "14", "15", "21", "22"})
        if (qstrcmp(s, name) == 0)
            return true;
    return false;
}

// Tube outlines are path unions, dear enough to keep: one layout per variant.
const std::vector<std::pair<KaryoPlaced, QPainterPath>>& shapes(const QString& variant)
{
    static std::mutex mutex;
    static std::map<QString, std::vector<std::pair<KaryoPlaced, QPainterPath>>> cache;
    const std::lock_guard lock(mutex);
    auto it = cache.find(variant);
    if (it == cache.end()) {
        std::vector<std::pair<KaryoPlaced, QPainterPath>> made;
        for (KaryoPlaced& placed : KaryotypeFigure::layout(variant)) {
            QPainterPath path = placed.tube.path();
            made.emplace_back(std::move(placed), std::move(path));
        }
        it = cache.emplace(variant, std::move(made)).first;
    }
    return it->second;
}

// The ink outline of every tube for one line width, as a plain ring. Qt's stroker spends most
// of a paint on the round joins between the many short pieces of the unions, and the stroke's
// own outline is a heap of overlapping pieces that fills slowly; kept and simplified, it is one
// quick fill.
const std::vector<QPainterPath>& outlines(const QString& variant, double ink)
{
    static std::mutex mutex;
    static std::map<std::pair<QString, double>, std::vector<QPainterPath>> cache;
    const auto& all = shapes(variant);
    const std::lock_guard lock(mutex);
    const auto key = std::make_pair(variant, ink);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= 16)
            cache.clear();
        std::vector<QPainterPath> made;
        for (const auto& [placed, path] : all)
            made.push_back(f1StrokeOutline(path, ink).simplified());
        it = cache.emplace(key, std::move(made)).first;
    }
    return it->second;
}

QRectF groupRect(const std::vector<std::pair<KaryoPlaced, QPainterPath>>& all, const QString& name)
{
    std::vector<QRectF> rects;
    for (const auto& [placed, path] : all)
        if (placed.groupName == name)
            rects.push_back(path.boundingRect());
    return f1Union(rects);
}

QRectF grown(const QRectF& r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

}  // namespace

const std::vector<KaryoChromosome>& karyoChromosomes()
{
    static const std::vector<KaryoChromosome> table = {
        {"1", 248.96, 123.4}, {"2", 242.19, 93.9},  {"3", 198.3, 90.9},   {"4", 190.21, 50.0},
        {"5", 181.54, 48.8},  {"6", 170.81, 59.8},  {"7", 159.35, 60.1},  {"8", 145.14, 45.2},
        {"9", 138.39, 43.0},  {"10", 133.8, 39.8},  {"11", 135.09, 53.4}, {"12", 133.28, 35.5},
        {"13", 114.36, 17.7}, {"14", 107.04, 17.2}, {"15", 101.99, 19.0}, {"16", 90.34, 36.8},
        {"17", 83.26, 25.1},  {"18", 80.37, 18.5},  {"19", 58.62, 26.2},  {"20", 64.44, 28.1},
        {"21", 46.71, 12.0},  {"22", 50.82, 15.0},  {"X", 156.04, 60.6},  {"Y", 57.23, 10.4},
    };
    return table;
}

QStringList KaryotypeFigure::variants() const
{
    return {QStringLiteral("46xy"), QStringLiteral("46xx"), QStringLiteral("47xy21"),
            QStringLiteral("47xx21")};
}

std::vector<std::vector<KaryoGroup>> KaryotypeFigure::rows(const QString& variant)
{
    const bool trisomy = variant.startsWith(QLatin1String("47"));
    const bool female = variant.contains(QLatin1String("xx"));
    const auto pair = [&](int k) {
        const QString name = QString::number(k);
        KaryoGroup g{QStringLiteral("pair") + name, {name, name}};
        if (k == 21 && trisomy)
            g.ids << name;
        return g;
    };
    const auto range = [&](int from, int to) {
        std::vector<KaryoGroup> row;
        for (int k = from; k <= to; ++k)
            row.push_back(pair(k));
        return row;
    };
    std::vector<std::vector<KaryoGroup>> out{range(1, 5), range(6, 12), range(13, 18),
                                             range(19, 22)};
    out.back().push_back(
        {QStringLiteral("sex"),
         {QStringLiteral("X"), female ? QStringLiteral("X") : QStringLiteral("Y")}});
    return out;
}

double KaryotypeFigure::scale()
{
    const auto all = rows(QStringLiteral("46xy"));
    const double r = double(all.size());
    double sum = 0;
    for (const auto& row : all) {
        const auto [p, q] = extent(row);
        sum += p + q;
    }
    return (792 - (r - 1) * kBetween - r * kAbove) / sum;
}

std::vector<KaryoPlaced> KaryotypeFigure::layout(const QString& variant)
{
    const double s = scale();
    std::vector<KaryoPlaced> out;
    double top = kTop;
    for (const auto& row : rows(variant)) {
        const auto [p, q] = extent(row);
        const double cy = top + kAbove + p * s;
        const double b = double(row.size());
        for (std::size_t j = 0; j < row.size(); ++j) {
            const KaryoGroup& g = row[j];
            const double c = double(g.ids.size());
            const double gap = g.name == QLatin1String("sex") ? 64 : 36;
            for (qsizetype k = 0; k < g.ids.size(); ++k) {
                const KaryoChromosome& info = chromosome(g.ids[k]);
                const double x =
                    1184 / b * (double(j) + 0.5) + 40 + (double(k) - (c - 1) / 2) * gap;
                out.push_back(
                    {g.name, info,
                     F1Tube::vertical([x](double) { return x; }, info.centromereMb / info.lengthMb,
                                      info.lengthMb * s, cy - info.centromereMb * s, 24, 0.3)});
            }
        }
        top = cy + q * s + kBetween;
    }
    return out;
}

std::vector<DiagramRegion> KaryotypeFigure::regions(QSizeF,
                                                    const std::optional<QString>& variant) const
{
    const auto& all = shapes(resolveVariant(variant));
    const auto pairRegion = [&](const char* key, const char* label, double by) {
        return kBox.rect(QString::fromLatin1(key), QString::fromUtf8(label),
                         grown(groupRect(all, QString::fromLatin1(key)), by));
    };
    std::vector<DiagramRegion> out;
    out.push_back(pairRegion("pair1", "1-р хос", 12));
    out.push_back(pairRegion("pair13", "13-р хос", 14));
    out.push_back(pairRegion("pair14", "14-р хос", 14));
    out.push_back(pairRegion("pair15", "15-р хос", 14));
    out.push_back(pairRegion("pair21", "21-р хос", 14));

    std::vector<QRectF> xs;
    std::optional<QPointF> firstX;
    std::optional<QRectF> firstY;
    for (const auto& [placed, path] : all) {
        if (placed.groupName != QLatin1String("sex"))
            continue;
        if (qstrcmp(placed.chromosome.name, "X") == 0) {
            xs.push_back(path.boundingRect());
            if (!firstX)
                firstX = placed.tube.at(0.25);
        } else if (!firstY) {
            firstY = path.boundingRect();
        }
    }
    const QRectF xRect = grown(f1Union(xs), 10);
    QPointF xPin = firstX.value_or(xRect.center());
    if (xs.size() > 1)
        xPin.setX(xRect.center().x());
    out.push_back(kBox.rect(QStringLiteral("x"), QStringLiteral("X хромосом"), xRect,
                            {.color = QStringLiteral("#D9467A"), .pin = xPin}));
    if (firstY)
        out.push_back(kBox.rect(QStringLiteral("y"), QStringLiteral("Y хромосом"),
                                grown(*firstY, 10),
                                {.color = QStringLiteral("#3D84C6"), .pin = std::nullopt}));
    out.push_back(pairRegion("pair22", "22-р хос", 14));
    return out;
}

void KaryotypeFigure::paint(QPainter& painter, QSizeF size,
                            const std::optional<QString>& variant) const
{
    const QString v = resolveVariant(variant);
    const auto& all = shapes(v);
    f1Paint(painter, size, kBox, [&](QPainter& p, double s) {
        const double ink = std::max(0.8 / s, 3.2);
        const QColor inkColour = QColor::fromRgba(kFigureInk);
        const QColor body = QColor::fromRgba(kChromosome);
        if (v.startsWith(QLatin1String("47"))) {
            QPainterPath highlight;
            highlight.addRoundedRect(grown(groupRect(all, QStringLiteral("pair21")), 16), 14, 14);
            p.fillPath(highlight, f1Fill(QColor::fromRgba(kTrisomy)));
        }
        const auto& inked = outlines(v, ink);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto& placed = all[i].first;
            const QPainterPath& path = all[i].second;
            const bool satellite = hasSatellite(placed.chromosome.name);
            const QPointF t = placed.tube.spine().front();
            // Both of a pair look alike, and every paint draws the same: each chromosome is
            // kept as an image, its look fixed by its size and centromere about its top.
            const double key[] = {
                20, placed.chromosome.lengthMb, placed.chromosome.centromereMb, ink,
                double(satellite)};
            const double above = satellite ? 14.88 + ink / 2 + 5.76 : 0;
            const QRectF reach =
                path.controlPointRect().united(QRectF(t.x() - 8, t.y() - above, 16, above));
            platform::ui::paintPart(p, key, t, reach.adjusted(-ink, -ink, ink, ink),
                                    [&](QPainter& q) {
                if (satellite) {
                    const QPointF knob = t - QPointF(0, 14.88);
                    q.setPen(f1Line(inkColour, 0.9 * ink));
                    q.drawLine(t, knob);
                    q.setPen(Qt::NoPen);
                    q.setBrush(f1Fill(inkColour));
                    q.drawEllipse(knob, ink / 2 + 5.76, ink / 2 + 5.76);
                    q.setBrush(f1Fill(body));
                    q.drawEllipse(knob, 5.76, 5.76);
                }
                q.fillPath(path, f1Fill(body));
                q.fillPath(inked[i], f1Fill(inkColour));
            });
        }
    });
}

}  // namespace zirvel
