#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_preview.h"
#include "app/features/simulators/sims/virtual_lab/view/vl_beaker_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;
using namespace zirvel::vl;

namespace {
rl::RlSub painterSub(const char* formula)
{
    for (const rl::RlSub& s : vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}

QImage render(VirtualLabState& state, double now)
{
    static std::map<QRgb, FlamePaints> cache;
    QImage image(240, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    VlBeakerPainter(state.frame(now), now, 0.3, [](const QColor& c) -> const FlamePaints& {
        auto it = cache.find(c.rgba());
        if (it == cache.end())
            it = cache.emplace(c.rgba(), buildFlamePaints(c)).first;
        return it->second;
    }).paint(p, image.size());
    return image;
}

int bluish(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.alpha() > 200 && c.blue() > 200 && c.red() > 150 && c.red() < 215;
        }
    return n;
}
}  // namespace

TEST(VlBeakerPainter, LiquidShowsOnlyWhenTheBeakerHoldsSome)
{
    VirtualLabState state;
    const int dry = bluish(render(state, 0));
    state.add(painterSub("H2O"), 0);
    render(state, 0);
    EXPECT_GT(bluish(render(state, 1)), dry + 500);
}

TEST(VlBeakerPainter, DrawsAReactionStepThroughout)
{
    VirtualLabState state;
    state.add(painterSub("H2O"), 0);
    state.setTemp(80, 0);
    state.add(painterSub("Na"), 1);
    state.add(painterSub("AgNO3"), 1);
    state.add(painterSub("NaCl"), 2);
    for (double t : {2.0, 2.5, 4.0, 6.9, 8.0}) {
        const QImage image = render(state, t);
        EXPECT_FALSE(image.isNull());
    }
}

TEST(VirtualLabPreview, FixedDrawingCentredInItsSpace)
{
    VirtualLabPreview preview;
    preview.resize(400, 300);
    ASSERT_EQ(preview.childItems().size(), 1);
    auto* face = static_cast<QGraphicsWidget*>(preview.childItems().front());
    EXPECT_EQ(face->size(), QSizeF(210, 120));
    EXPECT_EQ(face->geometry().center(), QPointF(200, 150));

    QImage image(210, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    VirtualLabPreviewPainter().paint(p, image.size());
    p.end();
    EXPECT_GT(bluish(image), 200);
}
