#include "app/features/simulators/sims/pollination/view/po_meadow_painter.h"

#include "app/features/simulators/sims/pollination/model/po_meadow_geom.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kSize(900, 300);

std::unique_ptr<RecordingDevice> record(const PoMeadowPainter& painter, QSize size = kSize)
{
    auto device = std::make_unique<RecordingDevice>(size);
    QPainter p(device.get());
    painter.paint(p, QSizeF(size));
    return device;
}

// The green rings of the pollinated marks, by their centres on the canvas.
std::vector<QPointF> rings(const RecordingDevice& d)
{
    std::vector<QPointF> out;
    for (const PaintRecord& r : d.records()) {
        if (r.stroked() && r.strokeColor().rgba() == kPoMarkGreen)
            out.push_back(r.transform.map(r.path).boundingRect().center());
    }
    return out;
}

int grainsOfRadius(const RecordingDevice& d, QRgb colour, double radius)
{
    int n = 0;
    for (const PaintRecord& r : d.records()) {
        if (r.filled() && r.fillColor().rgba() == colour && std::abs(r.path.boundingRect().width() - 2 * radius) < 1e-6)
            ++n;
    }
    return n;
}

TEST(PoMeadowPainter, MarksAppearOnTheFlowersTheBeeHasReached)
{
    const PoFlower insect;
    const auto run = std::make_shared<const PoRun>(insect, PoAgent::bee);
    const int order[] = {4, 1, 7, 2, 9, 5, 0, 8, 3, 6};
    for (int k = 0; k <= 10; ++k) {
        const auto d = record(PoMeadowPainter(insect, PoAgent::bee, run, k / 11.0 + 1e-9, 0));
        const auto found = rings(*d);
        ASSERT_EQ(int(found.size()), k) << k << "/11";
        for (int j = 0; j < k; ++j) {
            const QPointF stigma =
                poStigmaAt(poAt(QSizeF(kSize), kPoSpots[size_t(order[j])]), insect, kPoSpotSize * kSize.height());
            const bool there = std::any_of(found.begin(), found.end(), [&](QPointF c) {
                return std::abs(c.x() - stigma.x()) < 0.5 && std::abs(c.y() - stigma.y()) < 0.5;
            });
            EXPECT_TRUE(there) << "spot " << order[j] << " at " << k << "/11";
        }
    }
    EXPECT_TRUE(rings(*record(PoMeadowPainter(insect, PoAgent::bee, nullptr, 1, 0))).empty());
}

TEST(PoMeadowPainter, TheWindCarriesAsManyGrainsAsItsPollenAndAnthersGive)
{
    using T = PoTrait;
    struct Row {
        std::initializer_list<T> wind;
        int grains;
        QRgb colour;
        double radius;
    };
    const Row rows[] = {{{T::pollen, T::anthers}, 40, 0xFFEEE3A0, 1.8},
                        {{T::pollen}, 14, 0xFFEEE3A0, 1.8},
                        {{T::anthers}, 6, 0xFFF4C430, 2.4},
                        {{}, 2, 0xFFF4C430, 2.4}};
    for (const Row& row : rows) {
        PoFlower f;
        for (T t : row.wind)
            f = f.toggled(t, true);
        const auto run = std::make_shared<const PoRun>(f, PoAgent::wind);
        EXPECT_EQ(grainsOfRadius(*record(PoMeadowPainter(f, PoAgent::wind, run, 1, 0.3)), row.colour, row.radius),
                  row.grains)
            << f.mask() << ": at the end every cloud grain is out and none is still flying";
    }
}

TEST(PoMeadowPainter, RepaintsForAnotherRunButNotForAnEqualDesign)
{
    const auto run = std::make_shared<const PoRun>(PoFlower(), PoAgent::bee);
    const PoFlower a = PoFlower().toggled(PoTrait::stigma, true).toggled(PoTrait::scent, true);
    const PoFlower b = PoFlower().toggled(PoTrait::scent, true).toggled(PoTrait::stigma, true);
    const PoMeadowPainter base(a, PoAgent::bee, run, 0.5, 0.2);
    EXPECT_FALSE(PoMeadowPainter(b, PoAgent::bee, run, 0.5, 0.2).shouldRepaint(base));
    EXPECT_TRUE(PoMeadowPainter(a, PoAgent::bee, std::make_shared<const PoRun>(*run), 0.5, 0.2).shouldRepaint(base));
    EXPECT_TRUE(PoMeadowPainter(a, PoAgent::wind, run, 0.5, 0.2).shouldRepaint(base));
    EXPECT_TRUE(PoMeadowPainter(a, PoAgent::bee, run, 0.6, 0.2).shouldRepaint(base));
    EXPECT_TRUE(PoMeadowPainter(a, PoAgent::bee, run, 0.5, 0.3).shouldRepaint(base));

    for (QSize empty : {QSize(0, 300), QSize(900, 0)})
        EXPECT_TRUE(record(PoMeadowPainter(a, PoAgent::wind, run, 0.5, 0), empty)->records().empty());
}

}  // namespace
}  // namespace zirvel::pollination
