#include "app/features/simulators/sims/separation/view/sep_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace zirvel::sep;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::unique_ptr<RecordingDevice> draw(SepTech tech, double t, QSizeF size = QSizeF(150, 100))
{
    auto device = std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2));
    QPainter p(device.get());
    SepPainter(tech, t).paint(p, size);
    p.end();
    return device;
}

int crystals(const RecordingDevice& d)
{
    int n = 0;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Rect))
        n += r->filled() && r->fillColor() == QColor(Qt::white) && std::abs(r->rect.width() - 1.6) < 1e-9;
    return n;
}

bool saltWater(const RecordingDevice& d)
{
    for (const PaintRecord& r : d.records())
        if (r.filled() && r.fillColor().rgb() == QColor::fromRgba(0xFF4DABF7).rgb()
            && std::abs(r.fillColor().alphaF() - 0.55) < 0.01)
            return true;
    return false;
}

TEST(SepPainter, TheDishDriesToNineCrystalsAndFillsAgain)
{
    struct Case {
        double t;
        int crystals;
        bool water;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0.8, 9, false}, Case{0.5, 6, true},
                          Case{0.9999, 0, true}}) {
        SCOPED_TRACE(c.t);
        const auto d = draw(SepTech::evaporate, c.t);
        EXPECT_EQ(crystals(*d), c.crystals);
        EXPECT_EQ(saltWater(*d), c.water);
    }
    // Only the evaporation scene has a dish.
    EXPECT_EQ(crystals(*draw(SepTech::filter, 0.8)), 0);
    EXPECT_FALSE(saltWater(*draw(SepTech::distill, 0.3)));
}

TEST(SepPainter, TheFrameStaysCentredAtThreeToTwo)
{
    // The bench line spans frame x 4..146; on a wide canvas it sits in the middle, scaled by the height.
    const auto benchOf = [](QSizeF size) {
        const auto d = draw(SepTech::filter, 0, size);
        const auto lines = d->ofKind(PaintRecord::Kind::Line);
        return lines.front()->deviceBounds();
    };
    const QRectF wide = benchOf(QSizeF(900, 200));
    EXPECT_NEAR(wide.center().x(), 450, 0.5);
    EXPECT_NEAR(wide.width(), 142 * 2, 1);
    const QRectF tall = benchOf(QSizeF(300, 900));
    EXPECT_NEAR(tall.center().y(), 450 + (96.2 - 50) * 2, 1);
    for (SepTech tech : kSepTechs)
        EXPECT_TRUE(draw(tech, 0.3, QSizeF(0, 0))->records().empty());
}

}  // namespace
