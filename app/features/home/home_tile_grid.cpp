#include "app/features/home/home_tile_grid.h"

#include "app/core/l10n/l10n_string.h"
#include "app/data/catalogue/fun_labs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel {

namespace {

const HomeTile* findTile(const QString& route)
{
    for (const HomeTile& t : homeTiles())
        if (t.route == route)
            return &t;
    if (glossaryTile().route == route)
        return &glossaryTile();
    return nullptr;
}

}  // namespace

const std::vector<HomeTile>& homeTiles()
{
    static const std::vector<HomeTile> tiles = {
        {QStringLiteral("/groups"), "Бүлгүүд",
         QStringLiteral("assets/images/icons/content/flask.png"), 0xFF0D9D88},
        {QStringLiteral("/simulators"), "Симулятор",
         QStringLiteral("assets/images/icons/content/microscope.png"), 0xFF3D84C6},
        {QStringLiteral("/periodic"), "Үелэх хүснэгт",
         QStringLiteral("assets/images/icons/pics/periodic-table.png"), 0xFF8E5CD4},
        {QStringLiteral("/daily"), "Өдрийн сорилт",
         QStringLiteral("assets/images/icons/content/calendar.png"), 0xFFF0662B},
        {QStringLiteral("/progress"), "Ахиц, шагнал",
         QStringLiteral("assets/images/icons/content/gold-medal.png"), 0xFFFFD166},
        {QStringLiteral("/eesh"), "ЭЕШ",
         QStringLiteral("assets/images/icons/content/writing-hand.png"), 0xFFE95A8F},
        {QStringLiteral("/duel"), "Дуэль",
         QStringLiteral("assets/images/icons/content/crossed-swords.png"), 0xFFE97A2B},
        {QStringLiteral("/labs"), "Сонирхолтой лаб",
         QStringLiteral("assets/images/icons/pics/soda-vinegar-fizz.png"), 0xFF4DAEE5},
        {QStringLiteral("/leaderboard"), "Тэргүүлэгчид",
         QStringLiteral("assets/images/icons/content/trophy.png"), 0xFFEAB308},
        {QStringLiteral("/friends"), "Найзууд",
         QStringLiteral("assets/images/icons/content/handshake.png"), 0xFF4DAEE5},
        {QStringLiteral("/chats"), "Чат",
         QStringLiteral("assets/images/icons/content/chat-bubbles.png"), 0xFF0D9D88},
        {QStringLiteral("/me"), "Профайл",
         QStringLiteral("assets/images/icons/content/scientist.png"), 0xFF8E5CD4},
    };
    return tiles;
}

const HomeTile& glossaryTile()
{
    static const HomeTile tile = {QStringLiteral("/glossary"), "Нэр томьёо",
                                  QStringLiteral("assets/images/bio/icons/home/glossary.png"),
                                  0xFF8E5CD4};
    return tile;
}

const QStringList& socialRoutes()
{
    static const QStringList routes = {QStringLiteral("/chats"), QStringLiteral("/friends"),
                                       QStringLiteral("/leaderboard")};
    return routes;
}

const QStringList& sharedRoutes()
{
    static const QStringList routes = {QStringLiteral("/duel"),        QStringLiteral("/progress"),
                                       QStringLiteral("/leaderboard"), QStringLiteral("/friends"),
                                       QStringLiteral("/chats"),       QStringLiteral("/me")};
    return routes;
}

HomeTileSelection selectHomeTiles(const HomeTileInputs& in)
{
    HomeTileSelection out;
    const auto built = [&](const QString& route) { return !in.pageBuilt || in.pageBuilt(route); };
    if (!in.multiSubject) {
        for (const HomeTile& t : homeTiles()) {
            if (!built(t.route))
                continue;
            if (in.ageRestricted && socialRoutes().contains(t.route))
                continue;
            if (t.route == QLatin1String("/eesh") && !in.eeshVisible)
                continue;
            out.plain.push_back(t);
        }
        return out;
    }
    out.sections = true;
    const auto shown = [&](const QString& route) {
        if (!built(route))
            return false;
        if (in.ageRestricted && socialRoutes().contains(route))
            return false;
        if (route == QLatin1String("/eesh") && !in.eeshAvailable)
            return false;
        // The labs tile needs at least one lab of the subject that opens.
        if (route == QLatin1String("/labs") && openableFunLabs(in.subjectId, built).empty())
            return false;
        return true;
    };
    QStringList taken;
    for (const QString& route : in.subjectHomeRoutes) {
        const HomeTile* found = shown(route) ? findTile(route) : nullptr;
        if (!found)
            continue;
        HomeTile tile = *found;
        if (route == QLatin1String("/groups")) {
            tile.icon = in.subjectIcon;
            tile.emoji = in.subjectSign;
            tile.accent = in.subjectColor;
        } else if (route == QLatin1String("/labs")) {
            if (const auto icon = funLabsIconFor(in.subjectId))
                tile.icon = *icon;
        }
        taken << route;
        out.section.push_back(tile);
    }
    for (const QString& route : sharedRoutes())
        if (shown(route) && !taken.contains(route))
            if (const HomeTile* t = findTile(route))
                out.shared.push_back(*t);
    return out;
}

GridShape homeGridShape(double width, double height, int count)
{
    GridShape best{count, 1};
    double bestScore = std::numeric_limits<double>::infinity();
    for (int r = 1; r <= 4; ++r) {
        if (count < r || (r == 1 && count > 4))
            continue;
        const int c = (count + r - 1) / r;
        if ((r - 1) * c >= count)
            continue;
        const double w = (width - (c - 1) * kTileGap) / c;
        const double h = (height - (r - 1) * kTileGap) / r;
        if (!(w > 0 && h > 0))
            continue;
        const double score = std::abs(std::log(w / h));
        // Mirrored shapes score the same up to rounding; the one with fewer rows keeps a tie.
        if (score < bestScore - 1e-9) {
            bestScore = score;
            best = {c, r};
        }
    }
    return best;
}

bool sectionStretchTop(int columns, int n)
{
    return n > 0 && (n < columns || (columns < n && n <= 5));
}

int sectionHoles(int columns, int n, int m)
{
    const int top =
        (n < columns || sectionStretchTop(columns, n)) ? 0 : (columns - n % columns) % columns;
    return top + (columns - m % columns) % columns;
}

int sectionColumns(double width, double height, int n, int m)
{
    const int c0 = homeGridShape(width, height, 12).columns;
    if (sectionHoles(c0, n, m) == 0)
        return c0;
    for (int c = c0 - 1; c >= 3; --c)
        if (sectionHoles(c, n, m) == 0)
            return c;
    return c0;
}

double tileInset(double tileWidth)
{
    return std::clamp(0.07 * tileWidth, 6.0, 14.0);
}

LabelFit fitHomeLabels(const QStringList& titles, bool wide, double w, double h, double p,
                       const TextWidth& measure)
{
    double f = wide ? std::min(0.09 * w, 0.22 * h) : std::min(0.13 * w, 0.12 * h);
    f = std::clamp(f, 12.0, 20.0);
    double a = w - 2 * (2.5 + p);
    if (wide)
        a -= (h - 2 * (2.5 + p)) + 0.7 * p;
    double longest = 0;
    double longestWord = 0;
    for (const QString& title : titles) {
        longest = std::max(longest, measure(title, f));
        for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, measure(word, f));
    }
    // A title that would shrink below 11 on one line takes two, beside the icon as under it.
    const double s = longest > a ? f * a / longest : f;
    if (s >= 11)
        return {s, 1};
    return {longestWord > a ? f * a / longestWord : f, 2};
}

namespace {

QStringList titlesOf(const std::vector<HomeTile>& tiles)
{
    QStringList out;
    for (const HomeTile& t : tiles)
        out << tr(QString::fromUtf8(t.title));
    return out;
}

// Cuts `count` tiles into rows of `columns` starting at `top`: full rows stretch to the width,
// an incomplete last row keeps the column width and is centred.
void placeRows(std::vector<PlacedTile>& out, int block, int count, int columns, double width,
               double colWidth, double top, double rowHeight, const PlacedTile& look)
{
    for (int start = 0, row = 0; start < count; start += columns, ++row) {
        const int inRow = std::min(columns, count - start);
        const double y = top + row * (rowHeight + kTileGap);
        double tileW = colWidth;
        double x = 0;
        if (inRow == columns) {
            tileW = (width - (inRow - 1) * kTileGap) / inRow;
        } else {
            const double used = inRow * colWidth + (inRow - 1) * kTileGap;
            x = (width - used) / 2;
        }
        for (int i = 0; i < inRow; ++i) {
            PlacedTile tile = look;
            tile.block = block;
            tile.index = start + i;
            tile.rect = QRectF(x + i * (tileW + kTileGap), y, tileW, rowHeight);
            out.push_back(tile);
        }
    }
}

}  // namespace

std::vector<PlacedTile> layoutPlainGrid(const std::vector<HomeTile>& tiles, double width,
                                        double height, const TextWidth& measure)
{
    std::vector<PlacedTile> out;
    if (tiles.empty())
        return out;
    const GridShape shape = homeGridShape(width, height, int(tiles.size()));
    const double w = (width - (shape.columns - 1) * kTileGap) / shape.columns;
    const double h = (height - (shape.rows - 1) * kTileGap) / shape.rows;
    PlacedTile look;
    look.inset = tileInset(w);
    look.wide = w > 1.9 * h;
    look.label = fitHomeLabels(titlesOf(tiles), look.wide, w, h, look.inset, measure);
    placeRows(out, 0, int(tiles.size()), shape.columns, width, w, 0, h, look);
    return out;
}

std::vector<PlacedTile> layoutSectionGrid(const std::vector<HomeTile>& section,
                                          const std::vector<HomeTile>& shared, double width,
                                          double height, const TextWidth& measure)
{
    std::vector<PlacedTile> out;
    const int n = int(section.size());
    const int m = int(shared.size());
    const int c = sectionColumns(width, height, n, m);
    const bool stretched = sectionStretchTop(c, n);
    const int sectionRows = n == 0 ? 0 : (stretched ? 1 : (n + c - 1) / c);
    const int sharedRows = (m + c - 1) / c;
    const int rows = std::max(1, sectionRows + sharedRows);
    const double h = (height - (rows - 1) * kTileGap) / rows;
    const double w = (width - (c - 1) * kTileGap) / c;

    PlacedTile look;
    look.inset = tileInset(w);
    look.wide = w > 1.9 * h;
    const double g = stretched ? (width - (n - 1) * kTileGap) / n : 0;

    QStringList ordinary = titlesOf(shared);
    if (!stretched)
        ordinary = titlesOf(section) + ordinary;
    look.label = fitHomeLabels(ordinary, look.wide, w, h, look.inset, measure);

    if (stretched) {
        // The stretched top row has tiles of its own width, wider or narrower than the columns
        // below: each look (icon beside or above the title) and label fit is for that width.
        // Where the top row shows its titles under the icons, the grid reads at one size: the
        // smaller of the two fits.
        PlacedTile top = look;
        top.inset = tileInset(g);
        top.wide = g > 1.9 * h;
        top.label = fitHomeLabels(titlesOf(section), top.wide, g, h, top.inset, measure);
        if (!top.wide) {
            const double common = std::min(top.label.size, look.label.size);
            top.label.size = common;
            look.label.size = common;
        }
        for (int i = 0; i < n; ++i) {
            PlacedTile tile = top;
            tile.index = i;
            tile.rect = QRectF(i * (g + kTileGap), 0, g, h);
            out.push_back(tile);
        }
    } else {
        placeRows(out, 0, n, c, width, w, 0, h, look);
    }
    const double sharedTop = sectionRows * (h + kTileGap);
    placeRows(out, 1, m, c, width, w, sharedTop, h, look);
    return out;
}

QString homeBadgeText(int count)
{
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

int homeBadgeCount(const QString& route, const HomeUnread& unread)
{
    if (route == QLatin1String("/friends"))
        return unread.direct + (unread.signedIn ? unread.assistant : 0);
    if (route == QLatin1String("/chats"))
        return unread.signedIn ? unread.classRooms : 0;
    return 0;
}

bool homeDot(const QString& route, const HomeUnread& unread)
{
    return route == QLatin1String("/chats") && unread.signedIn && unread.publicRooms;
}

}  // namespace zirvel
