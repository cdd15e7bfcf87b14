#include "app/features/simulators/sims/bio_common/view/bio_halo_text.h"

#include "platform/ui/paint/recording_device.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

platform::ui::TextStyle style(double size)
{
    platform::ui::TextStyle s;
    s.size = size;
    return s;
}

double advance(const QString& text, double size)
{
    return QFontMetricsF(style(size).resolvedFont()).horizontalAdvance(text);
}

TEST(BioHaloTextTest, LinesBreakOnlyAtPlainSpaces)
{
    const QString nb(QChar(0x00A0)), wj(QChar(0x2060));
    struct Row {
        const char* name;
        QString text;
        QStringList lines;
    };
    const QString number = "35" + nb + "000" + nb + "000";
    const QString unit = "80" + wj + "/100" + nb + "km²";
    // Each line is sized to hold exactly its own words.
    const Row rows[] = {
        {"a grouped number stays whole", "about " + number, {"about", number}},
        {"a joined unit stays whole", "count " + unit, {"count", unit}},
        {"an explicit break", "wolf\neagle", {"wolf", "eagle"}},
    };
    for (const Row& r : rows) {
        double width = 0;
        for (const QString& l : r.lines)
            width = std::max(width, advance(l, 10));
        const BioHaloLayout got = bioHaloLayout(r.text, style(10), width + 0.5, 3, 10);
        EXPECT_EQ(got.lines, r.lines) << r.name;
        EXPECT_TRUE(got.whole) << r.name;
    }
}

TEST(BioHaloTextTest, ShrinksToFitThenReportsACut)
{
    const QString word = QStringLiteral("Grasshopper");
    const double at8 = advance(word, 8);
    const BioHaloLayout fits = bioHaloLayout(word, style(12), at8 + 0.1, 1, 6);
    // The largest quarter-pixel size at which the word fits.
    EXPECT_LE(advance(word, fits.size), at8 + 0.1);
    EXPECT_GT(advance(word, fits.size + 0.25), at8 + 0.1);
    EXPECT_LT(fits.size, 12);
    EXPECT_TRUE(fits.whole);
    const BioHaloLayout cut = bioHaloLayout(word, style(12), advance(word, 6) - 5, 1, 6);
    EXPECT_FALSE(cut.whole);
    EXPECT_EQ(cut.size, 6);
}

TEST(BioHaloTextTest, EachLineIsStrokedWithRoundJoinsUnderItsFill)
{
    RecordingDevice device(QSize(200, 100));
    {
        QPainter p(&device);
        const BioHaloLayout layout = bioHaloLayout(QStringLiteral("wolf\neagle"), style(10), 100, 2, 8);
        bioPaintHaloText(p, QRectF(0, 0, 200, 100), layout, style(10), Qt::black);
    }
    std::vector<const PaintRecord*> paths = device.ofKind(PaintRecord::Kind::Path);
    ASSERT_EQ(paths.size(), 4u);  // halo, fill; halo, fill
    for (int i : {0, 2}) {
        EXPECT_EQ(paths[size_t(i)]->pen.joinStyle(), Qt::RoundJoin);
        EXPECT_EQ(paths[size_t(i)]->pen.color(), QColor(0xFF, 0xFD, 0xF8));
        EXPECT_EQ(paths[size_t(i)]->brush.style(), Qt::NoBrush);
    }
    EXPECT_EQ(paths[1]->brush.color(), QColor(Qt::black));
    EXPECT_LT(paths[0]->path.boundingRect().top(), paths[2]->path.boundingRect().top());
}

}  // namespace
