#include "app/features/bio_figures/bio_fig_herd_immunity.h"

#include "app/features/bio_figures/bio_fig_f2_kit.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>
#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

namespace zirvel {

namespace {

constexpr QRgb kInfection = 0xFFD94B3D;

QColor rgba(QRgb c)
{
    return QColor::fromRgba(c);
}

void arrowHead(QPainter& p, QPointF a, QPointF b, double x)
{
    const QPointF u = f2Unit(b - a);
    const QPointF n = f2Perp(u);
    p.fillPath(f2PolyPath({b, b - u * 1.6 * x + n * x, b - u * 1.6 * x - n * x}),
               f2Fill(rgba(kInfection)));
}

void person(QPainter& p, QPointF c, HerdPerson kind, double r, double H, double po)
{
    const double d = 0.62 * r;
    const QColor ink = rgba(kFigureInk);
    if (kind == HerdPerson::baby) {
        const double b = 0.85 * r;
        f1InkedBox(p, QRectF(c.x() - r, c.y() + 0.1 * H - 0.95 * H, 2 * r, 1.9 * H), {b, b, b, b},
                   rgba(0xFFF4D35E), po, ink);
        f1InkedEllipse(p, c + QPointF(0, -0.38 * H), d, d, rgba(0xFFF6D2B8), po);
        return;
    }
    const QRgb color = kind == HerdPerson::sick         ? kInfection
                       : kind == HerdPerson::vaccinated ? 0xFF3D7CC9
                                                        : 0xFFFFFFFF;
    const QPointF hc = c + QPointF(0, -H + d);
    const QRectF body(QPointF(c.x() - r, hc.y() + 1.05 * d), QPointF(c.x() + r, c.y() + H));
    f1InkedBox(p, body, {0.8 * r, 0.8 * r, 0.3 * r, 0.3 * r}, rgba(color), po, ink);
    f1InkedEllipse(p, hc, d, d, rgba(color), po);
}

}  // namespace

HerdPerson HerdTown::kind(int row, int col) const
{
    switch (rows[row][col]) {
    case 'V':
        return HerdPerson::vaccinated;
    case 'R':
    case 'I':
        return HerdPerson::sick;
    case 'B':
        return HerdPerson::baby;
    default:
        return HerdPerson::unvaccinated;
    }
}

HerdCell HerdTown::index() const
{
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            if (rows[row][col] == 'I')
                return {row, col};
    // The towns are constants; a test builds them all, so this never reaches a paint.
    throw std::logic_error(std::string(id) + ": эхний өвчтөнгүй");  // l10n: source only
}

std::vector<HerdLink> HerdTown::infections() const
{
    static constexpr HerdCell kSteps[] = {{0, 1}, {1, 0},  {0, -1}, {-1, 0},
                                          {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const HerdCell first = index();
    std::deque<HerdCell> queue = {first};
    std::set<std::pair<int, int>> reached = {{first.row, first.col}};
    std::vector<HerdLink> out;
    while (!queue.empty()) {
        const HerdCell c = queue.front();
        queue.pop_front();
        for (const HerdCell& step : kSteps) {
            const HerdCell n{c.row + step.row, c.col + step.col};
            if (n.row < 0 || n.row > 5 || n.col < 0 || n.col > 3)
                continue;
            if (reached.count({n.row, n.col}) || kind(n.row, n.col) != HerdPerson::sick)
                continue;
            reached.insert({n.row, n.col});
            queue.push_back(n);
            out.push_back({c, n});
        }
    }
    return out;
}

const std::vector<HerdTown>& herdTowns()
{
    static const std::vector<HerdTown> towns = {
        {"town-none", {"WRRW", "RRRR", "RRIR", "WRRR", "RRRW", "WRWW"}, {}},
        {"town-few",
         {"WVRW", "VRRW", "RIRV", "RRVW", "WRRV", "VWRW"},
         {{{1, 1}, {0, 1}},
          {{1, 1}, {1, 0}},
          {{2, 2}, {2, 3}},
          {{3, 1}, {3, 2}},
          {{4, 2}, {4, 3}}}},
        {"town-most",
         {"VVVB", "VVVV", "VVVV", "VVIV", "VVVV", "VWVV"},
         {{{3, 2}, {2, 1}},
          {{3, 2}, {2, 2}},
          {{3, 2}, {2, 3}},
          {{3, 2}, {3, 1}},
          {{3, 2}, {3, 3}},
          {{3, 2}, {4, 1}},
          {{3, 2}, {4, 2}},
          {{3, 2}, {4, 3}}}},
    };
    return towns;
}

QRectF HerdImmunityLayout::panel(int town) const
{
    const double w = m_size.width(), h = m_size.height();
    const double left = 0.012 * w + town * (panelW() + 0.015 * w);
    return QRectF(QPointF(left, 0.02 * h), QPointF(left + panelW(), 0.95 * h + 0.02 * h));
}

QPointF HerdImmunityLayout::person(int town, HerdCell cell) const
{
    const QRectF p = panel(town);
    return {p.left() + p.width() * (cell.col + 0.5) / 4,
            p.top() + p.height() * (cell.row + 0.52) / 6};
}

QLineF HerdImmunityLayout::link(int town, HerdCell from, HerdCell to) const
{
    const QPointF p = person(town, from);
    const QPointF q = person(town, to);
    const QPointF u = f2Unit(q - p);
    const double d = personHalfH() * 0.62 * 1.05;
    return QLineF(p + u * d, q - u * d);
}

std::vector<DiagramRegion> HerdImmunityFigure::regions(QSizeF size,
                                                       const std::optional<QString>&) const
{
    const HerdImmunityLayout l(size);
    constexpr QRgb kTownColors[] = {0xFFE9B3AE, 0xFFF2D9A0, 0xFFB9D3F0};
    const auto& towns = herdTowns();
    std::vector<DiagramRegion> out;
    for (int i = 0; i < int(towns.size()); ++i) {
        const QRectF p = l.panel(i);
        out.push_back(f2PolyRegion(QString::fromLatin1(towns[i].id), size, f2RectPts(p),
                                   kTownColors[i],
                                   QPointF(p.center().x(), p.top() + 0.97 * p.height())));
    }
    const double r = l.personHalfH() * 1.05;
    for (int i = 0; i < int(towns.size()); ++i) {
        if (qstrcmp(towns[i].id, "town-most") != 0)
            continue;
        // A later cell with the same letter replaces the region in its place.
        std::vector<DiagramRegion> marked;
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 4; ++col) {
                const char letter = towns[i].rows[row][col];
                if (letter != 'B' && letter != 'I')
                    continue;
                DiagramRegion region = letter == 'B'
                                           ? f2CircleRegion(QStringLiteral("baby"), size,
                                                            l.person(i, {row, col}), 0xFFF4D35E, r)
                                           : f2CircleRegion(QStringLiteral("patient"), size,
                                                            l.person(i, {row, col}), kInfection, r);
                const auto same = std::find_if(marked.begin(), marked.end(),
                                               [&](const auto& m) { return m.key == region.key; });
                if (same != marked.end())
                    *same = std::move(region);
                else
                    marked.push_back(std::move(region));
            }
        }
        for (DiagramRegion& m : marked)
            out.push_back(std::move(m));
    }
    return out;
}

void HerdImmunityFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    const HerdImmunityLayout l(size);
    const double h = size.height();
    const double ink = f2Ink(size);
    const double H = l.personHalfH();
    const double lw = std::max(0.9 * ink, 1.0);
    const double dl = std::max(0.012 * h, 1.5);
    const double bw = std::max(1.5 * ink, 1.4);
    const double po = std::min(ink, H * 0.62 * 0.2);
    const QPen dash = f2Stroke(rgba(kInfection), lw);
    const QPen bar = f2Stroke(rgba(kFigureInk), bw, Qt::FlatCap);

    constexpr int kKinds = 4;
    const double r = 0.62 * H;
    const QRectF box(-r - po, -H - po, 2 * r + 2 * po, 2.1 * H + 2 * po);
    std::optional<F1Stamp> stamps[kKinds];
    const auto stamp = [&](int kind) -> const F1Stamp& {
        if (!stamps[kind])
            stamps[kind].emplace(painter, box, [=](QPainter& p) {
                person(p, QPointF(), HerdPerson(kind), r, H, po);
            });
        return *stamps[kind];
    };

    // The links run in a few directions only, and every dash but a link's last is as long as
    // the next: one stamp of a dash per direction (a dash reversed is the same dash).
    std::vector<std::pair<QPointF, F1Stamp>> dashStamps;
    const double reach = dl / 2 + lw;
    const QRectF dashBox(-reach, -reach, 2 * reach, 2 * reach);
    const auto dashed = [&](const QLineF& s) {
        const QPointF u = f2Unit(s.p2() - s.p1());
        auto it = std::find_if(dashStamps.begin(), dashStamps.end(), [&](const auto& d) {
            return std::abs(QPointF::dotProduct(d.first, u)) > 1 - 1e-9;
        });
        if (it == dashStamps.end()) {
            dashStamps.emplace_back(u, F1Stamp(painter, dashBox, [=](QPainter& p) {
                                        p.setPen(dash);
                                        p.drawLine(-u * dl / 2, u * dl / 2);
                                    }));
            it = std::prev(dashStamps.end());
        }
        std::vector<QPointF> centres;
        for (const QLineF& piece : f1DashPieces(s.p1(), s.p2(), dl, 0.7 * dl)) {
            if (std::abs(piece.length() - dl) < 1e-6 * dl) {
                centres.push_back(piece.center());
            } else {
                painter.setPen(dash);
                painter.drawLine(piece);
            }
        }
        it->second.paint(painter, centres);
    };

    const auto& towns = herdTowns();
    for (int i = 0; i < int(towns.size()); ++i) {
        const HerdTown& town = towns[i];
        const double round = 0.04 * h;
        f1InkedBox(painter, l.panel(i), {round, round, round, round}, rgba(0xFFCDE6AE), ink,
                   rgba(0xFF7FA35A));
        for (const HerdLink& link : town.infections()) {
            const QLineF s = l.link(i, link.from, link.to);
            dashed(s);
            arrowHead(painter, s.p1(), s.p2(), H * 0.62 * 0.42);
        }
        for (const HerdLink& link : town.blocked) {
            const QLineF s = l.link(i, link.from, link.to);
            dashed(s);
            const QPointF n = f2Perp(f2Unit(s.p2() - s.p1())) * (H * 0.62 * 0.6);
            painter.setPen(bar);
            painter.drawLine(s.p2() + n, s.p2() - n);
        }
        // Four kinds of person fill the towns: each is drawn once and stamped.
        std::vector<QPointF> places[kKinds];
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
                places[int(town.kind(row, col))].push_back(l.person(i, {row, col}));
        for (int kind = 0; kind < kKinds; ++kind)
            if (!places[kind].empty())
                stamp(kind).paint(painter, places[kind]);
    }
}

}  // namespace zirvel
