#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/beers_law/model/beer_model.h"
#include "app/features/simulators/sims/beers_law/view/beer_painter.h"
#include "app/features/simulators/sims/beers_law/view/beers_law_screen.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::beer;
namespace ui = platform::ui;

namespace {

Simulator record()
{
    return Simulator::fromJson(
        boost::json::object{{"_id", "sim-beers-law"}, {"title", "Бэр"}, {"accent", "#7C2BA6"}},
        QStringLiteral("chem"));
}

QString readout(QGraphicsItem* root)
{
    auto* t = ui::findByKey<FitText>(root, QStringLiteral("beer-readout"));
    return t ? t->text() : QStringLiteral("<none>");
}

QImage paint(const BeerPainter& painter, QSize size = {400, 300})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, size);
    return image;
}

}  // namespace

TEST(BeersLawState, ReadoutSoluteChangesAndWavelengthModes)
{
    BeerState s;
    EXPECT_EQ(s.readout(), QStringLiteral("47.3%"));
    s.showAbs = true;
    EXPECT_EQ(s.readout(), QStringLiteral("0.325"));

    s.conc = 350;
    s.selectSolute(1);
    EXPECT_EQ(s.conc, 200) << "clamped to copper sulfate's range";
    EXPECT_EQ(s.wl, 620) << "tuned: the stored free wavelength follows the peak";
    s.conc = 100;
    s.selectSolute(2);
    EXPECT_EQ(s.conc, 100);
    EXPECT_TRUE(s.showAbs) << "the readout mode survives solute changes";

    s.selectSolute(7);
    s.showAbs = false;
    EXPECT_EQ(s.readout(), QStringLiteral("100.0%"));
    s.showAbs = true;
    EXPECT_EQ(s.readout(), QStringLiteral("0.000"));
    EXPECT_NE(s.liquid().rgba(), conc::kWaterColor) << "salt still takes its pale tint";
    s.conc = 0;
    EXPECT_EQ(s.liquid().rgba(), conc::kWaterColor);

    BeerState f;
    f.freeWl = true;
    f.wl = 600;
    f.freeWl = false;
    EXPECT_EQ(f.wavelength(), 508);
    f.freeWl = true;
    EXPECT_EQ(f.wavelength(), 600);
    f.selectSolute(3);
    EXPECT_EQ(f.wl, 600) << "free mode keeps its wavelength across solutes";

    EXPECT_EQ(BeerState{.width = 0.2}.widthFrac(), 0);
    EXPECT_EQ(BeerState{.width = 2}.widthFrac(), 1);
}

TEST(BeersLawScreen, DrivesTheBenchAndResetsEverySetting)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new BeersLawSimulator(record());
    scene.addItem(screen);
    screen->resize(1280, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(readout(screen), QStringLiteral("47.3%"));

    auto* wl = ui::findByKey<ui::Slider>(screen, QStringLiteral("beer-wl-slider"));
    ASSERT_TRUE(wl);
    EXPECT_FALSE(wl->isEnabled()) << "tuned: the wavelength slider is inert";
    EXPECT_DOUBLE_EQ(wl->opacity(), 0.4);

    screen->update([](BeerState& s) {
        s.soluteIndex = 4;
        s.conc = 250;
        s.width = 1.7;
        s.freeWl = true;
        s.wl = 600;
        s.showAbs = true;
    });
    EXPECT_EQ(readout(screen), QString::number(screen->state().absorbance(), 'f', 3));
    wl = ui::findByKey<ui::Slider>(screen, QStringLiteral("beer-wl-slider"));
    EXPECT_TRUE(wl->isEnabled());
    EXPECT_DOUBLE_EQ(wl->opacity(), 1);
    EXPECT_DOUBLE_EQ(ui::findByKey<ui::Slider>(screen, QStringLiteral("beer-conc-slider"))->maximum(),
                     300);

    screen->reset();
    EXPECT_EQ(screen->state(), BeerState{});
    EXPECT_EQ(readout(screen), QStringLiteral("47.3%"));
}

TEST(BeerPainter, CuvetteGrowsRightwardAndTheBeamFadesByTheTransmittance)
{
    const QSizeF size(400, 300);
    EXPECT_DOUBLE_EQ(BeerPainter::cuvette(size, 0).left(), 168);
    EXPECT_DOUBLE_EQ(BeerPainter::cuvette(size, 0).width(), 20);
    EXPECT_DOUBLE_EQ(BeerPainter::cuvette(size, 1).left(), 168);
    EXPECT_DOUBLE_EQ(BeerPainter::cuvette(size, 1).width(), 84);

    const QColor red(255, 0, 0);
    const QColor clear(255, 255, 255);
    // Just left of the detector, on the beam's centre line.
    const QPoint after(300, 126);
    const QImage full = paint(BeerPainter(red, clear, 1, 0.5));
    const QImage none = paint(BeerPainter(red, clear, 0, 0.5));
    EXPECT_GT(qRed(full.pixel(after)) - qGreen(full.pixel(after)), 200) << "beam at 0.88";
    EXPECT_EQ(none.pixel(after), QColor(Qt::white).rgb()) << "nothing comes through";
    // Before the cuvette both beams are the same.
    EXPECT_EQ(full.pixel(QPoint(120, 126)), none.pixel(QPoint(120, 126)));

    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&empty);
    BeerPainter(red, clear, 1, 0.5).paint(p, QSizeF(0, 0));  // no crash at zero size
}
