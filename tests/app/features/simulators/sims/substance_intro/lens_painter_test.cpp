#include "app/features/simulators/sims/substance_intro/view/lens_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace zirvel::si;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

TEST(LensPainter, ParticlesFollowTheShorterSideAndStayInsideTheRim)
{
    const QColor grey = QColor::fromRgba(0xFF868E96);
    for (QSizeF size : {QSizeF(400, 400), QSizeF(600, 300)}) {
        RecordingDevice device(size.toSize());
        QPainter p(&device);
        LensPainter({{0.5, 0.5}, {0.1, 0.9}}, grey, 0.045).paint(p, size);
        p.end();
        const double side = std::min(size.width(), size.height());
        std::vector<const PaintRecord*> particles, rims;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse)) {
            if (r->filled() && r->fillColor() == grey)
                particles.push_back(r);
            else if (r->stroked() && r->pen.widthF() == 6)
                rims.push_back(r);
        }
        ASSERT_EQ(particles.size(), 2u);
        for (const PaintRecord* r : particles) {
            EXPECT_NEAR(r->rect.width() / 2, 0.045 * side, 1e-9);
            EXPECT_TRUE(r->clipped);
            EXPECT_NEAR(r->strokeColor().alphaF(), 0.5, 1e-3);
        }
        EXPECT_NEAR(particles[1]->rect.center().x(), 0.1 * size.width(), 1e-9);
        ASSERT_EQ(rims.size(), 1u);
        EXPECT_NEAR(rims[0]->rect.width() / 2, side / 2 - 6, 1e-9);
        EXPECT_FALSE(rims[0]->clipped);
    }
}

}  // namespace
