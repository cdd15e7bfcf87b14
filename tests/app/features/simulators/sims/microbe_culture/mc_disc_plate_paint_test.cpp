#include "app/features/simulators/sims/microbe_culture/view/mc_disc_plate_paint.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_geom.h"
#include "platform/ui/paint/recording_device.h"
#include "../shipped_language.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <set>

namespace zirvel::microbe {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QSizeF kBox(200, 200);
constexpr QRgb kZone = 0xFFF1E6C2;

std::vector<PaintRecord> painted(const McDiscPlateView& plate, QSizeF size = kBox)
{
    RecordingDevice device(QSize(300, 300));
    {
        QPainter p(&device);
        paintMcDiscPlate(p, size, plate);
    }
    return device.records();
}

McDiscPlateView allFive(double lawn)
{
    McDiscPlateView plate;
    for (int i = 0; i < kMcDiscCount; ++i)
        plate.slots[size_t(i)] = McDisc(i);
    plate.lawn = lawn;
    plate.lid = true;
    return plate;
}

// The clear zones, largest first, as diameters in millimetres.
std::vector<double> zonesMm(const std::vector<PaintRecord>& records)
{
    std::vector<double> out;
    for (const PaintRecord& r : records) {
        if (r.filled() && r.kind != PaintRecord::Kind::Text
            && (r.fillColor().rgba() & 0xFFFFFF) == (kZone & 0xFFFFFF))
            out.push_back(r.deviceBounds().width() / mmToPx(kBox, 1));
    }
    std::sort(out.rbegin(), out.rend());
    return out;
}

// The ruler under the measured disc: its span and whether it leaves a gap under the letter.
struct Ruler {
    double mm = 0;
};

std::optional<Ruler> rulerOf(const std::vector<PaintRecord>& records)
{
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && r.pen.widthF() == 2
            && r.pen.capStyle() == Qt::RoundCap && r.strokeColor().rgba() == 0xFF2A1F1D) {
            const QRectF b = r.path.boundingRect();
            return Ruler{b.width() / mmToPx(kBox, 1)};
        }
    }
    return std::nullopt;
}

TEST(McDiscPlatePaint, DishGeometryOfA200PixelBox)
{
    EXPECT_NEAR(mcAgarRadiusPx(kBox), 87.22, 0.005);
    EXPECT_NEAR(slotCenter(kBox, 0).x(), 100, 1e-9);
    EXPECT_NEAR(slotCenter(kBox, 0).y(), 45.92, 0.005);
    EXPECT_NEAR(mmToPx(kBox, 6), 11.63, 0.005);
    EXPECT_TRUE(painted(allFive(1), {14, 14}).empty());
    EXPECT_FALSE(painted(allFive(1), {17, 17}).empty());
}

TEST(McDiscPlatePaint, ZonesAppearWithTheLawnAtTheirDiametersOnlyRoundWorkingDrugs)
{
    EXPECT_TRUE(zonesMm(painted(allFive(0.01))).empty());
    const std::vector<double> zones = zonesMm(painted(allFive(1)));
    ASSERT_EQ(zones.size(), 3u);  // penicillin and water make none
    EXPECT_NEAR(zones[0], 26, 0.05);
    EXPECT_NEAR(zones[1], 18, 0.05);
    EXPECT_NEAR(zones[2], 14, 0.05);
}

TEST(McDiscPlatePaint, EachDiscCarriesItsLetterSizedToTheDisc)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    RecordingDevice device(QSize(300, 300));
    {
        QPainter p(&device);
        paintMcDiscPlate(p, kBox, allFive(1));
    }
    EXPECT_EQ(device.texts(), QString::fromUtf8("П Т Э В У").split(' '));
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Text))
        EXPECT_NEAR(r->font.pixelSize() > 0 ? r->font.pixelSize() : r->font.pointSizeF(), 6.69, 0.5);

    McDiscPlateView two;
    two.slots[3] = McDisc::water;
    RecordingDevice other(QSize(300, 300));
    {
        QPainter p(&other);
        paintMcDiscPlate(p, kBox, two);
    }
    ASSERT_EQ(other.ofKind(PaintRecord::Kind::Text).size(), 1u);
    const PaintRecord* letter = other.ofKind(PaintRecord::Kind::Text).front();
    EXPECT_NEAR(letter->deviceBounds().center().x(), slotCenter(kBox, 3).x(), 0.5);
}

TEST(McDiscPlatePaint, TheFiveLettersStayApartInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        std::set<QString> letters;
        for (int i = 0; i < kMcDiscCount; ++i) {
            const QString letter = mcDiscLetter(McDisc(i));
            EXPECT_EQ(letter.size(), 1) << code << i;
            letters.insert(letter);
        }
        EXPECT_EQ(letters.size(), size_t(kMcDiscCount)) << code;
    }
}

TEST(McDiscPlatePaint, TheRulerSpansTheMeasuredZoneWithAGapOnlyWhenWide)
{
    struct Row {
        McDisc disc;
        double mm;
    };
    for (const Row row : {Row{McDisc::vancomycin, 26}, Row{McDisc::penicillin, 6},
                          Row{McDisc::water, 6}}) {
        McDiscPlateView plate = allFive(1);
        const int slot = int(row.disc);
        plate.measured = {slot};
        plate.highlight = slot;
        const auto ruler = rulerOf(painted(plate));
        ASSERT_TRUE(ruler) << int(row.disc);
        EXPECT_NEAR(ruler->mm, row.mm, 0.05) << int(row.disc);
    }
    McDiscPlateView wide = allFive(1);
    wide.measured = {3};
    wide.highlight = 3;
    const auto records = painted(wide);
    const auto ruler = rulerOf(records);
    ASSERT_TRUE(ruler);
    // The vancomycin ruler leaves the letter clear: the two halves do not meet under it.
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path && r.pen.widthF() == 2 && r.pen.capStyle() == Qt::RoundCap) {
            const auto lines = r.path.toSubpathPolygons();
            ASSERT_EQ(lines.size(), 4);
            EXPECT_GT(lines[1].front().x() - lines[0].back().x(), mmToPx(kBox, 6) * 0.8);
        }
    }
    McDiscPlateView narrow = allFive(1);
    narrow.measured = {0};
    narrow.highlight = 0;
    for (const PaintRecord& r : painted(narrow)) {
        if (r.kind == PaintRecord::Kind::Path && r.pen.widthF() == 2 && r.pen.capStyle() == Qt::RoundCap) {
            const auto lines = r.path.toSubpathPolygons();
            EXPECT_NEAR(lines[1].front().x(), lines[0].back().x(), 1e-9);
        }
    }
}

TEST(McDiscPlatePaint, NoRulerBeforeMeasuringOrOverAnEmptySlot)
{
    McDiscPlateView plate = allFive(1);
    plate.highlight = 2;
    EXPECT_FALSE(rulerOf(painted(plate)));
    McDiscPlateView empty;
    empty.lawn = 1;
    empty.measured = {2};
    empty.highlight = 2;
    EXPECT_FALSE(rulerOf(painted(empty)));
}

}  // namespace
}  // namespace zirvel::microbe
