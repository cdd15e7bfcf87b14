#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/beers_law/model/beer_model.h"
#include "app/features/simulators/sims/beers_law/view/beer_painter.h"
#include "app/features/simulators/sims/beers_law/view/beers_law_screen.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <cmath>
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
    EXPECT_EQ(s.readout(), QStringLiteral("29,1%"));
    s.showAbs = true;
    EXPECT_EQ(s.readout(), QStringLiteral("0,536"));

    // The concentration is kept in mol/L: a solute change keeps it where the new range allows.
    s.selectSolute(1);
    EXPECT_EQ(s.conc, 20e-6) << "20 µM is inside copper sulfate's 0–120 mM";
    EXPECT_EQ(s.wl, 800) << "tuned: the stored free wavelength follows the peak";
    s.conc = 0.1;
    s.selectSolute(2);
    EXPECT_EQ(s.conc, beerSolutes()[2].maxConc) << "100 mM clamped to permanganate's 600 µM";
    EXPECT_TRUE(s.showAbs) << "the readout mode survives solute changes";

    s.selectSolute(7);
    s.conc = 0.2;
    s.showAbs = false;
    EXPECT_EQ(s.readout(), QStringLiteral("100,0%"));
    s.showAbs = true;
    EXPECT_EQ(s.readout(), QStringLiteral("0,000"));
    EXPECT_NE(s.liquid().rgba(), conc::kWaterColor) << "salt still takes its pale tint";
    s.conc = 0;
    EXPECT_EQ(s.liquid().rgba(), conc::kWaterColor);

    BeerState f;
    f.freeWl = true;
    f.wl = 600;
    f.freeWl = false;
    EXPECT_EQ(f.wavelength(), 504);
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
    EXPECT_EQ(readout(screen), QStringLiteral("29,1%")) << "Mongolian decimals take a comma";
    auto* conc = ui::findByKey<FitText>(screen, QStringLiteral("beer-conc-value"));
    ASSERT_TRUE(conc);
    EXPECT_EQ(conc->text(), QString::fromUtf8("20 мкМ"));

    auto* wl = ui::findByKey<ui::Slider>(screen, QStringLiteral("beer-wl-slider"));
    ASSERT_TRUE(wl);
    EXPECT_FALSE(wl->isEnabled()) << "tuned: the wavelength slider is inert";
    EXPECT_DOUBLE_EQ(wl->opacity(), 0.4);

    screen->update([](BeerState& s) {
        s.soluteIndex = 4;
        s.conc = 250e-6;
        s.width = 1.7;
        s.freeWl = true;
        s.wl = 600;
        s.showAbs = true;
    });
    EXPECT_EQ(readout(screen), QString::number(screen->state().absorbance(), 'f', 3).replace(u'.', u','));
    wl = ui::findByKey<ui::Slider>(screen, QStringLiteral("beer-wl-slider"));
    EXPECT_TRUE(wl->isEnabled());
    EXPECT_DOUBLE_EQ(wl->opacity(), 1);
    EXPECT_DOUBLE_EQ(wl->minimum(), kWavelengthMin);
    EXPECT_DOUBLE_EQ(wl->maximum(), kWavelengthMax);
    EXPECT_DOUBLE_EQ(ui::findByKey<ui::Slider>(screen, QStringLiteral("beer-conc-slider"))->maximum(),
                     300e-6);
    EXPECT_EQ(ui::findByKey<FitText>(screen, QStringLiteral("beer-conc-value"))->text(),
              QString::fromUtf8("250 мкМ"));

    screen->reset();
    EXPECT_EQ(screen->state(), BeerState{});
    EXPECT_EQ(readout(screen), QStringLiteral("29,1%"));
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

// What the detector shows against published spectra: at the tuned light (shown to the whole
// nanometre) and half the slider's concentration through 1 cm, the absorbance read in "Шингээлт"
// is ε·c·l with the published ε, within 5 %.
TEST(BeersLawOutside, TunedReadingsMatchPublishedSpectra)
{
    test_support::TestEnv env;
    const struct {
        int index;
        double lambdaMax;  // nm
        double epsilon;    // L mol⁻¹ cm⁻¹
        const char* source;
    } cases[] = {
        // E 129 purity criteria (EU Regulation 231/2012): A 1 % 1 cm = 540 at 504 nm, M 496.4.
        {0, 504, 540 * 496.42 / 10, "Allura Red AC"},
        // Aqua ions: A. B. P. Lever, Inorganic Electronic Spectroscopy (2nd ed., 1984).
        {1, 800, 12, "[Cu(H2O)6]2+, 12 500 cm-1"},
        {5, 395, 5.2, "[Ni(H2O)6]2+, 25 300 cm-1"},
        {6, 510, 4.8, "[Co(H2O)6]2+, 19 600 cm-1"},
        // Permanganate's strongest visible band.
        {2, 525, 2400, "MnO4-"},
        // NIST SRM 935a: 10.66 kg/(g·cm) at 350 nm in 0.001 M HClO4, M 294.18.
        {3, 350, 10.66 * 294.18, "K2Cr2O7"},
        // NBS alkaline chromate standard (0.05 M KOH), 372 nm.
        {4, 372, 4815, "K2CrO4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        BeerState s;
        s.selectSolute(c.index);
        s.conc = beerSolutes()[size_t(c.index)].maxConc / 2;
        s.showAbs = true;
        EXPECT_EQ(std::lround(s.wavelength()), std::lround(c.lambdaMax));
        const double expected = c.epsilon * s.conc * s.width;
        const double shown = s.readout().replace(u',', u'.').toDouble();  // decimal comma
        EXPECT_NEAR(shown, expected, 0.05 * expected) << s.readout().toStdString();
    }
    BeerState salt;
    salt.selectSolute(7);
    salt.conc = beerSolutes()[7].maxConc;
    salt.showAbs = true;
    EXPECT_EQ(salt.readout(), QStringLiteral("0,000")) << "Na⁺ and Cl⁻ do not absorb visible light";
}
