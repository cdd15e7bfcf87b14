#include "app/features/simulators/sims/molecules_light/view/ml_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ml;

namespace {

struct Host : SimScreenOf<MoleculesLightSimulator> {
    explicit Host(QSizeF size = QSizeF(1280, 720))
    {
        Simulator record;
        record.kind = QStringLiteral("molecules_light");
        record.title = QStringLiteral("Молекул ба гэрэл");
        record.accentHex = QStringLiteral("#E8863F");
        open(size, [record] { return new MoleculesLightSimulator(record); });
    }
    QString status() const { return textOf(QStringLiteral("ml-status")); }
    void chooseBand(Band band) { tap(QStringLiteral("ml-band-%1").arg(int(band))); }
    void chooseMolecule(int index) { tap(QStringLiteral("ml-mol-%1").arg(index)); }
};

// Until the first photon reaches CO the light passes; from then on, with a photon every 0.82 s,
// it keeps vibrating; another band shows the passing word again at once.
TEST(MoleculesLightScreen, CarbonMonoxideVibratesFromTheFirstPhotonOn)
{
    Host host;
    const QString passes = QStringLiteral("CO: Гэрэл нэвтэрч байна");
    const QString vibrates = QStringLiteral("CO: Доргиж байна");
    EXPECT_EQ(host.status(), passes);
    host.run(1600);
    EXPECT_EQ(host.status(), passes);
    host.run(200);
    EXPECT_EQ(host.status(), vibrates);
    host.run(4000);
    EXPECT_EQ(host.status(), vibrates);
    host.chooseBand(Band::Visible);
    EXPECT_EQ(host.status(), passes);
    EXPECT_TRUE(host.screen->model().photons().empty());
}

struct LightCase {
    int molecule;
    Band band;
    QString status;
};

// Each molecule and band the list and bar reach, and the word the chip shows once a photon has
// arrived.
TEST(MoleculesLightScreen, TheChosenMoleculeAndBandDecideTheStatus)
{
    const std::vector<LightCase> cases = {
        {1, Band::Infrared, QStringLiteral("N₂: Гэрэл нэвтэрч байна")},
        {3, Band::Microwave, QStringLiteral("CO₂: Гэрэл нэвтэрч байна")},
        {5, Band::Microwave, QStringLiteral("H₂O: Эргэж байна")},
        {5, Band::Ultraviolet, QStringLiteral("H₂O: Гэрэл нэвтэрч байна")},
        {6, Band::Visible, QStringLiteral("NO₂: Цацарч байна")},
        {6, Band::Ultraviolet, QStringLiteral("NO₂: Задарлаа!")},
        {7, Band::Ultraviolet, QStringLiteral("O₃: Задарлаа!")},
    };
    for (const LightCase& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        Host host;
        host.chooseMolecule(c.molecule);
        host.chooseBand(c.band);
        EXPECT_EQ(host.screen->model().molecule(), c.molecule);
        EXPECT_EQ(host.screen->model().band(), c.band);
        host.run(1900);
        EXPECT_EQ(host.status(), c.status);
    }
}

// A tap on the band already chosen clears the run too; reset goes back to CO under infrared.
TEST(MoleculesLightScreen, ATapOnTheChosenBandAndResetClearTheRun)
{
    Host host;
    host.chooseMolecule(7);
    host.chooseBand(Band::Ultraviolet);
    host.run(1900);
    ASSERT_TRUE(host.screen->model().broken());
    host.chooseBand(Band::Ultraviolet);
    EXPECT_FALSE(host.screen->model().broken());
    EXPECT_EQ(host.status(), QStringLiteral("O₃: Гэрэл нэвтэрч байна"));
    host.run(1000);
    ASSERT_FALSE(host.screen->model().photons().empty());
    host.tap(QStringLiteral("sim-reset"));
    EXPECT_EQ(host.screen->model().molecule(), 0);
    EXPECT_EQ(host.screen->model().band(), Band::Infrared);
    EXPECT_TRUE(host.screen->model().photons().empty());
    EXPECT_EQ(host.status(), QStringLiteral("CO: Гэрэл нэвтэрч байна"));
}

// Under 700 px the band names take two lines and shrink rather than being cut; every chip and
// the list stay inside the window.
TEST(MoleculesLightScreen, BandChipsFitASmallWindow)
{
    for (const QSizeF size : {QSizeF(560, 400), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        Host host(size);
        QCoreApplication::processEvents();
        host.run(50);
        for (Band band : kBands) {
            const QString key = QStringLiteral("ml-band-%1").arg(int(band));
            const QGraphicsWidget* chip = host.find(key);
            ASSERT_TRUE(chip);
            EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(chip->mapRectToScene(chip->rect())));
            const FitText* name = nullptr;
            for (QGraphicsItem* item :
                 chip->childItems().isEmpty() ? QList<QGraphicsItem*>{} : host.scene.items())
                if (auto* t = dynamic_cast<FitText*>(item);
                    t && t->text() == bandSourceName(band) && chip->isAncestorOf(t))
                    name = t;
            ASSERT_TRUE(name);
            EXPECT_FALSE(name->paragraphExceeded());
        }
    }
}

}  // namespace
