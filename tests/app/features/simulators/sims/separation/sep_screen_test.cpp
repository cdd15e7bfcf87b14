#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/separation/view/sep_painter.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/separation/view/sep_screen.h"
#include "platform/ui/paint/painter_view.h"

using namespace zirvel::sep;

namespace {

using Host = zirvel::SimScreenOf<SeparationSimulator>;

TEST(SepScreen, OpensOnFilteringAndATapRestartsThatTechniquesLoop)
{
    Host host;
    host.open(QSizeF(1280, 720));
    EXPECT_EQ(host.textOf(QStringLiteral("sep-title")), QStringLiteral("Бодис гарган авах — Шүүх"));
    EXPECT_EQ(host.textOf(QStringLiteral("sep-caption")), sepCaption(SepTech::filter));
    auto* filter = host.find<zirvel::StickerButton>(QStringLiteral("sep-filter"));
    auto* evaporate = host.find<zirvel::StickerButton>(QStringLiteral("sep-evaporate"));
    ASSERT_TRUE(filter && evaporate);
    EXPECT_EQ(filter->depth(), 5);
    EXPECT_EQ(evaporate->depth(), 3);
    EXPECT_TRUE(host.screen->loop().isRepeating());

    host.time.advanceMs(2500);
    EXPECT_GT(host.screen->loop().value(), 0.3);
    host.tap(QStringLiteral("sep-evaporate"));
    EXPECT_EQ(host.screen->tech(), SepTech::evaporate);
    EXPECT_LT(host.screen->loop().value(), 0.01);
    EXPECT_TRUE(host.screen->loop().isRepeating());
    EXPECT_EQ(host.textOf(QStringLiteral("sep-title")), QStringLiteral("Бодис гарган авах — Ууршуулах"));
    const auto* painter = dynamic_cast<const SepPainter*>(host.screen->stage()->painter().get());
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->tech(), SepTech::evaporate);
    // The chosen one again starts its scene over.
    host.time.advanceMs(3000);
    host.tap(QStringLiteral("sep-evaporate"));
    EXPECT_LT(host.screen->loop().value(), 0.01);
}

}  // namespace
