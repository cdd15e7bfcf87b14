#include "app/features/simulators/sims/substance_intro/view/lens_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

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
        const QPointF centre(size.width() / 2, size.height() / 2);
        const double lensR = side / 2 - 9;  // the rim's inner edge
        for (const PaintRecord* r : particles) {
            EXPECT_NEAR(r->rect.width() / 2, 0.045 * side, 1e-9);
            EXPECT_NEAR(r->strokeColor().alphaF(), 0.5, 1e-3);
            // Nothing of a particle shows outside the lens: it lies inside it, or it is clipped
            // to it.
            const QPointF c = r->rect.center();
            const bool inside = std::hypot(c.x() - centre.x(), c.y() - centre.y()) + r->rect.width() / 2 + 0.75 < lensR;
            EXPECT_TRUE(inside || (r->clipped && r->clip.boundingRect().width() <= 2 * lensR + 1)) << r->describe().toStdString();
        }
        EXPECT_FALSE(particles[0]->clipped);  // the one in the middle needs no clip
        EXPECT_TRUE(particles[1]->clipped);   // the one at the rim does
        EXPECT_NEAR(particles[1]->rect.center().x(), 0.1 * size.width(), 1e-9);
        ASSERT_EQ(rims.size(), 1u);
        EXPECT_NEAR(rims[0]->rect.width() / 2, side / 2 - 6, 1e-9);
        EXPECT_FALSE(rims[0]->clipped);
        // The lens and rim come first, so later frames blit them as the still face.
        const auto all = device.ofKind(PaintRecord::Kind::Ellipse);
        EXPECT_EQ(all[1], rims[0]);
    }
}

}  // namespace
