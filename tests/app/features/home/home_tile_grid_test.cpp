// The home tile grid's choices: tiles per subject and age, grid shape, section columns and the
// placed rows, label fitting and badge text.
#include "app/features/home/home_tile_grid.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

// Every character is 10 px wide at size 10, growing with the size.
double fakeWidth(const QString& text, double size)
{
    return text.size() * size;
}

QStringList routesOf(const std::vector<HomeTile>& tiles)
{
    QStringList out;
    for (const HomeTile& t : tiles)
        out << t.route;
    return out;
}

std::vector<HomeTile> firstTiles(int n)
{
    return {homeTiles().begin(), homeTiles().begin() + n};
}

TEST(HomeTileGrid, ShapeKeepsTilesCloseToSquare)
{
    struct Case {
        double w, h;
        int count;
        GridShape shape;
    } cases[] = {
        {1140, 400, 12, {6, 2}},
        {600, 600, 12, {4, 3}},  // tie with 3 × 4: fewer rows win
        {600, 900, 12, {3, 4}},
        {1000, 100, 5, {3, 2}},  // one row is tried only for 4 tiles or fewer
        {1000, 100, 4, {4, 1}},
        {10, 10, 12, {12, 1}},  // no shape with positive tiles
    };
    for (const Case& c : cases)
        EXPECT_EQ(homeGridShape(c.w, c.h, c.count), c.shape) << c.w << "x" << c.h << " " << c.count;
}

TEST(HomeTileGrid, PlainGridStretchesFullRowsAndCentresTheLast)
{
    auto placed = layoutPlainGrid(firstTiles(12), 1140, 400, fakeWidth);
    ASSERT_EQ(placed.size(), 12u);
    EXPECT_EQ(placed[0].rect, QRectF(0, 0, 180, 194));
    EXPECT_EQ(placed[6].rect.top(), 206);

    // 11 tiles in 4 columns: 4, 4, 3, the last three at column width and centred.
    placed = layoutPlainGrid(firstTiles(11), 600, 600, fakeWidth);
    ASSERT_EQ(placed.size(), 11u);
    const double colW = (600 - 36) / 4.0;
    EXPECT_DOUBLE_EQ(placed[8].rect.width(), colW);
    const double used = 3 * colW + 24;
    EXPECT_DOUBLE_EQ(placed[8].rect.left(), (600 - used) / 2);
    EXPECT_DOUBLE_EQ(placed[10].rect.right(), 600 - (600 - used) / 2);
}

TEST(HomeTileGrid, SectionColumnsAvoidHoles)
{
    // Boxes whose twelve-tile shape has 6 and 4 columns.
    EXPECT_EQ(sectionColumns(1140, 400, 6, 6), 6);
    EXPECT_EQ(sectionColumns(600, 600, 6, 6), 3);
    EXPECT_EQ(sectionColumns(600, 600, 5, 6), 3);
    EXPECT_TRUE(sectionStretchTop(3, 5));
    EXPECT_FALSE(sectionStretchTop(3, 6));

    // 5 + 6 in 3 columns: one stretched row of 5, then two rows of 3.
    const auto placed = layoutSectionGrid(firstTiles(5), firstTiles(6), 600, 600, fakeWidth);
    ASSERT_EQ(placed.size(), 11u);
    const double h = (600 - 24) / 3.0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(placed[i].block, 0);
        EXPECT_DOUBLE_EQ(placed[i].rect.width(), (600 - 48) / 5.0);
        EXPECT_DOUBLE_EQ(placed[i].rect.height(), h);
    }
    EXPECT_EQ(placed[5].block, 1);
    EXPECT_DOUBLE_EQ(placed[5].rect.top(), h + 12);
    EXPECT_DOUBLE_EQ(placed[10].rect.top(), 2 * (h + 12));
}

TEST(HomeTileGrid, TilesFollowSubjectAgeAndExamPractice)
{
    HomeTileInputs one;
    one.eeshVisible = true;
    EXPECT_EQ(selectHomeTiles(one).plain.size(), 12u);
    one.eeshVisible = false;
    one.ageRestricted = true;
    const QStringList young = routesOf(selectHomeTiles(one).plain);
    EXPECT_EQ(young.size(), 8);
    for (const QString& r : socialRoutes())
        EXPECT_FALSE(young.contains(r));

    HomeTileInputs bio;
    bio.multiSubject = true;
    bio.eeshAvailable = true;
    bio.subjectId = QStringLiteral("bio");
    bio.subjectHomeRoutes = {"/groups", "/simulators", "/glossary", "/daily", "/labs", "/eesh"};
    bio.subjectIcon = QStringLiteral("bio.png");
    bio.subjectSign = QStringLiteral("🧬");
    bio.subjectColor = 0xFF112233;
    auto s = selectHomeTiles(bio);
    EXPECT_EQ(routesOf(s.section), bio.subjectHomeRoutes);
    EXPECT_EQ(s.section[0].icon, "bio.png");
    // Without its picture the subject's chapters tile stands in with the subject's emoji, never
    // the chemistry's test tube.
    EXPECT_EQ(s.section[0].emoji, QStringLiteral("🧬"));
    EXPECT_EQ(s.section[0].accent, 0xFF112233u);
    EXPECT_EQ(s.section[4].icon, "assets/images/bio/icons/labs/bio-yeast.png");
    EXPECT_EQ(routesOf(s.shared), sharedRoutes());

    HomeTileInputs other = bio;
    other.subjectId = QStringLiteral("phys");
    other.eeshAvailable = false;
    other.ageRestricted = true;
    s = selectHomeTiles(other);
    EXPECT_EQ(routesOf(s.section), (QStringList{"/groups", "/simulators", "/glossary", "/daily"}));
    EXPECT_EQ(routesOf(s.shared), (QStringList{"/duel", "/progress", "/me"}));
}

TEST(HomeTileGrid, TilesWhosePageIsNotBuiltAreLeftOut)
{
    const auto builtBut = [](QString route) {
        return [route](const QString& r) { return r != route; };
    };
    HomeTileInputs one;
    one.eeshVisible = true;
    one.pageBuilt = builtBut(QStringLiteral("/labs"));
    const QStringList plain = routesOf(selectHomeTiles(one).plain);
    EXPECT_EQ(plain.size(), 11);
    EXPECT_FALSE(plain.contains("/labs"));

    HomeTileInputs chem;
    chem.multiSubject = true;
    chem.subjectId = QStringLiteral("chem");
    chem.subjectHomeRoutes = {"/groups", "/simulators", "/labs", "/periodic"};
    chem.pageBuilt = builtBut(QStringLiteral("/labs"));
    EXPECT_EQ(routesOf(selectHomeTiles(chem).section),
              (QStringList{"/groups", "/simulators", "/periodic"}));
    chem.pageBuilt = builtBut(QStringLiteral("/me"));
    EXPECT_FALSE(routesOf(selectHomeTiles(chem).shared).contains("/me"));

    // The labs page is there but none of the subject's labs is: no tile leads to an empty grid.
    HomeTileInputs bio = chem;
    bio.subjectId = QStringLiteral("bio");
    bio.pageBuilt = [](const QString& r) { return !r.startsWith(QLatin1String("/labs/")); };
    EXPECT_FALSE(routesOf(selectHomeTiles(bio).section).contains("/labs"));
    bio.pageBuilt = [](const QString& r) { return r != QLatin1String("/labs/bio-yeast"); };
    EXPECT_TRUE(routesOf(selectHomeTiles(bio).section).contains("/labs"));
}

TEST(HomeTileGrid, LabelsShrinkThenWrapAtTheLongestWord)
{
    // 160 × 160, inset 11.2: base size min(20.8, 19.2) = 19.2; width for text 160 − 27.4.
    const double a = 160 - 2 * (2.5 + 11.2);
    auto fit = fitHomeLabels({"abcd"}, false, 160, 160, 11.2, fakeWidth);
    EXPECT_DOUBLE_EQ(fit.size, 19.2);
    EXPECT_EQ(fit.lines, 1);
    // Too long for one line at 11 or more: two lines sized to the longest word.
    fit = fitHomeLabels({"abcdefghijkl mnopqrst"}, false, 160, 160, 11.2, fakeWidth);
    EXPECT_EQ(fit.lines, 2);
    EXPECT_DOUBLE_EQ(fit.size, 19.2 * a / (12 * 19.2));
    // Wide tiles wrap the same way beside their icon rather than shrink below 11.
    fit = fitHomeLabels({"abcdefghijkl mnopqrstuvwxyzabcde"}, true, 400, 100, 14, fakeWidth);
    EXPECT_EQ(fit.lines, 2);
    EXPECT_GE(fit.size, 11);
    EXPECT_EQ(fitHomeLabels({"abcd efgh"}, true, 400, 100, 14, fakeWidth).lines, 1);

    EXPECT_EQ(homeBadgeText(99), "99");
    EXPECT_EQ(homeBadgeText(100), "99+");
}

}  // namespace
}  // namespace zirvel

namespace zirvel {
namespace {

// The lines a title takes wrapped at its spaces in `room` at `size`; 99 when a word is wider.
int linesNeeded(const QString& title, double size, double room)
{
    int lines = 0;
    double line = 0;
    for (const QString& word : title.split(u' ', Qt::SkipEmptyParts)) {
        const double w = fakeWidth(word, size);
        if (w > room + 1e-6)
            return 99;
        const double joined = line + fakeWidth(QStringLiteral(" "), size) + w;
        if (lines == 0 || joined > room + 1e-6) {
            ++lines;
            line = w;
        } else {
            line = joined;
        }
    }
    return lines;
}

// Every section tile is laid out for its own box: its title beside the icon only where the tile
// is wide, and the title fits the room left at its size and lines. The stretched top row is
// narrower than the columns below in a window of 1280×800 (three columns under five tiles):
// given the columns' wide look, each top title had a few pixels beside its icon and ended in "…".
TEST(HomeTileGrid, EverySectionTileIsLaidOutForItsOwnBox)
{
    const std::vector<HomeTile> section = firstTiles(5);
    const std::vector<HomeTile> shared(homeTiles().begin() + 6, homeTiles().end());
    int stretchedNarrower = 0;
    for (double width = 600; width <= 1400; width += 40)
        for (double height = 300; height <= 800; height += 25) {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            const auto placed = layoutSectionGrid(section, shared, width, height, fakeWidth);
            for (const PlacedTile& t : placed) {
                const QRectF& r = t.rect;
                EXPECT_EQ(t.wide, r.width() > 1.9 * r.height()) << t.block << "/" << t.index;
                EXPECT_DOUBLE_EQ(t.inset, tileInset(r.width()));
                const auto& tiles = t.block == 0 ? section : shared;
                const QString title = QString::fromUtf8(tiles[size_t(t.index)].title);
                double room = r.width() - 2 * (2.5 + t.inset);
                if (t.wide)
                    room -= r.height() - 2 * (2.5 + t.inset) + 0.7 * t.inset;
                EXPECT_LE(linesNeeded(title, t.label.size, room), t.label.lines) << title.toStdString();
            }
            if (placed.size() > 6 && placed[0].rect.width() < placed[5].rect.width() && placed[5].wide)
                ++stretchedNarrower;
        }
    EXPECT_GT(stretchedNarrower, 0) << "a stretched top row narrower than wide columns below was met";
}

}  // namespace
}  // namespace zirvel
