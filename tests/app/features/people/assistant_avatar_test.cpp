// The assistant emblem's atom, read from a recording.
#include "app/features/people/assistant_avatar.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>
#include <cmath>

namespace zirvel {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

TEST(AssistantAvatar, ThreeTurnedOrbitsAndADotScaleWithTheShorterSide)
{
    for (const QRectF box : {QRectF(0, 0, 46, 46), QRectF(10, 20, 120, 100), QRectF(0, 0, 20, 20)}) {
        RecordingDevice dev(QSize(200, 200));
        {
            QPainter p(&dev);
            paintAssistantAvatar(p, box);
        }
        const double s = std::min(box.width(), box.height());
        std::vector<const PaintRecord*> orbits;
        for (const PaintRecord* r : dev.ofKind(PaintRecord::Kind::Ellipse))
            if (r->stroked() && r->strokeColor() == QColor(Qt::white))
                orbits.push_back(r);
        ASSERT_EQ(orbits.size(), 3u) << dev.dump().toStdString();
        const double angles[] = {0, 60, 120};
        for (int i = 0; i < 3; ++i) {
            const PaintRecord& o = *orbits[i];
            EXPECT_NEAR(o.rect.width(), 0.72 * s, 1e-6);
            EXPECT_NEAR(o.rect.height(), 0.288 * s, 1e-6);
            EXPECT_NEAR(o.pen.widthF(), std::max(0.045 * s, 1.4), 1e-9);
            const QPointF centre = o.transform.map(o.rect.center());
            EXPECT_NEAR(centre.x(), box.center().x(), 1e-6);
            EXPECT_NEAR(centre.y(), box.center().y(), 1e-6);
            const QLineF axis = o.transform.map(QLineF(0, 0, 1, 0));
            EXPECT_NEAR(std::fmod(360.0 - axis.angle(), 360.0), angles[i], 1e-6);
        }
        bool dot = false;
        for (const PaintRecord* r : dev.ofKind(PaintRecord::Kind::Ellipse))
            if (r->filled() && r->fillColor() == QColor(Qt::white)
                && std::abs(r->rect.width() - 0.14 * s) < 1e-6)
                dot = true;
        EXPECT_TRUE(dot);
    }
}

TEST(AssistantAvatar, TheItemKeepsItsSizeAndPaintsTheEmblemInItsBox)
{
    AssistantAvatar item(46);
    item.resize(80, 80);
    EXPECT_EQ(item.size(), QSizeF(46, 46));
    RecordingDevice dev(QSize(100, 100));
    {
        QPainter p(&dev);
        item.paint(&p, nullptr, nullptr);
    }
    int orbits = 0;
    for (const PaintRecord* r : dev.ofKind(PaintRecord::Kind::Ellipse))
        if (r->stroked() && r->strokeColor() == QColor(Qt::white)) {
            ++orbits;
            EXPECT_NEAR(r->rect.width(), 0.72 * 46, 1e-6);
        }
    EXPECT_EQ(orbits, 3);
}

}  // namespace
}  // namespace zirvel
