#include "../lab_kit_fixture.h"

#include "app/core/widgets/fit_text.h"
#include "app/features/labs/soda/view/soda_lab_screen.h"

#include <QPainter>
#include <QPicture>
#include <map>

using namespace zirvel;
using namespace zirvel::labs::soda;
using lab_kit_test::textIn;
using platform::media::Haptic;

namespace {

class SodaScreenTest : public lab_kit_test::LabScreenTest<SodaLabScreen> {
protected:
    SodaScreenTest()
        : LabScreenTest("/labs/soda", makeSodaLabScreen)
    {
    }
    SodaLabScreen* soda() const { return page(); }
    void pumpTo(double atm)
    {
        while (soda()->run().lab.pressure < atm)
            tap("soda-pump", 20);
    }
    // To the open step with the pressure given, cold water, no flavours.
    void toOpenStep(double atm)
    {
        tap("soda-next");
        pumpTo(atm);
        tap("soda-next");
        tap("soda-next");
        ASSERT_EQ(soda()->run().step, SodaStep::open);
        clearLogs();
    }
};

}  // namespace

TEST_F(SodaScreenTest, AFullRunEarnsItsStarsAndLeavesToTheLabs)
{
    openLab();
    ASSERT_TRUE(soda());
    tap("soda-temp-room");
    tap("soda-temp-cold");
    EXPECT_EQ(labSounds(), (QStringList{"drip", "drip"}));
    tap("soda-next");
    EXPECT_EQ(soda()->run().step, SodaStep::gas);
    pumpTo(3.5);
    EXPECT_EQ(text("soda-pressure"), "3.5");
    EXPECT_EQ(textIn(find("soda-zone")), QString::fromUtf8("Ундааны яг тохирох даралт!"));
    tap("soda-next");
    for (const char* key : {"soda-ing-caramel", "soda-ing-lemon", "soda-ing-sugar"})
        tap(key);
    EXPECT_TRUE(shown("soda-cola"));
    tap("soda-next");
    tap("soda-shake");
    tap("soda-shake");
    EXPECT_EQ(textIn(find("soda-shakes")), QString::fromUtf8("Сэгсэрсэн: 2 удаа"));
    tap("soda-open");
    EXPECT_EQ(textIn(find("soda-foam-percent")), QString::fromUtf8("Хөөсрөлт 71%"));
    tap("soda-next");
    EXPECT_EQ(soda()->run().step, SodaStep::result);
    for (const char* key : {"soda-star-0-true", "soda-star-1-true", "soda-star-2-true"})
        EXPECT_TRUE(shown(key)) << key;
    EXPECT_EQ(text("soda-stars-title"), QString::fromUtf8("3 од авлаа!"));
    EXPECT_EQ(text("soda-stat-pressure"), QString::fromUtf8("3.5 атм"));
    EXPECT_EQ(text("soda-drink-name"), QString::fromUtf8("Чиний кола"));
    EXPECT_TRUE(labSounds().contains("ding"));
    tap("soda-other-labs");
    EXPECT_EQ(path(), "/");
}

TEST_F(SodaScreenTest, OtherLabsGoesToTheListWhenOpenedDirectly)
{
    open("/labs/soda", {1280, 720}, false);
    tap("soda-back");
    EXPECT_EQ(path(), "/labs");
}

TEST_F(SodaScreenTest, RefusedNextWarnsForItsTimeFromTheLastPress)
{
    openLab();
    tap("soda-next");
    tap("soda-next", 10);
    EXPECT_EQ(textIn(find("soda-warn")), QString::fromUtf8("Эхлээд CO₂ шах!"));
    settle(1500);
    tap("soda-next", 10);  // again: 2200 ms from now
    settle(1500);
    EXPECT_TRUE(shown("soda-warn")) << "the second press starts the time again";
    settle(800);
    EXPECT_FALSE(shown("soda-warn"));
    EXPECT_EQ(soda()->run().step, SodaStep::gas);
    // A new step clears a shown warning at once.
    tap("soda-next", 10);
    pumpTo(0.5);
    tap("soda-next", 10);
    EXPECT_EQ(soda()->run().step, SodaStep::flavor);
    EXPECT_FALSE(shown("soda-warn"));
}

TEST_F(SodaScreenTest, PumpingPastSixOnlyThuds)
{
    openLab();
    tap("soda-next");
    clearLogs();
    for (int i = 0; i < 13; ++i)
        tap("soda-pump", 20);
    EXPECT_EQ(soda()->run().lab.pressure, 6);
    EXPECT_EQ(labSounds().count("hiss"), 12);
    const auto h = haptics();
    ASSERT_EQ(h.size(), 13u);
    EXPECT_EQ(h.back(), Haptic::HeavyImpact);
    EXPECT_TRUE(shown("soda-over-pill"));
    tap("soda-release");
    EXPECT_EQ(labSounds().last(), "whoosh");
    EXPECT_FALSE(shown("soda-over-pill"));
}

TEST_F(SodaScreenTest, OpeningPopsAndHissesWithinAFrameOfTheDelay)
{
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        time->setFrameRate(hz);
        openLab();
        toOpenStep(3.5);
        auto* screen = soda();
        tap("soda-open", 0);
        const double openedAt = screen->run().openedAt;
        EXPECT_EQ(labSounds(), QStringList{"pop"});
        EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
        // Frame by frame until the hiss; it comes on the first tick past 0.24 s.
        double heardAt = -1;
        for (int frame = 0; frame < hz && heardAt < 0; ++frame) {
            time->advance(std::chrono::microseconds(1000000 / hz + 1));
            QCoreApplication::processEvents();
            if (labSounds().contains("hiss"))
                heardAt = screen->clock();
        }
        ASSERT_GT(heardAt, 0);
        EXPECT_GT(heardAt - openedAt, 0.24);
        EXPECT_LE(heardAt - openedAt, 0.24 + 1.0 / hz + 1e-3);
        EXPECT_EQ(labSounds().count("hiss"), 1);
        close();
    }
}

TEST_F(SodaScreenTest, OpeningWithoutExcessGasOnlyPops)
{
    openLab();
    toOpenStep(1);
    tap("soda-open", 1000);
    EXPECT_EQ(labSounds(), QStringList{"pop"});
    EXPECT_EQ(textIn(find("soda-foam-percent")), QString::fromUtf8("Хөөсрөлт 0%"));
}

TEST_F(SodaScreenTest, BackRequestsStepBackInsideAndLeaveAtTheEnds)
{
    openLab();
    tap("soda-next");
    pumpTo(2);
    tap("soda-next");
    EXPECT_TRUE(back());
    EXPECT_EQ(soda()->run().step, SodaStep::gas);
    EXPECT_EQ(path(), "/labs/soda");
    tap("soda-next");
    tap("soda-next");
    tap("soda-shake");
    tap("soda-open");
    tap("soda-back");
    EXPECT_EQ(soda()->run().step, SodaStep::flavor);
    EXPECT_FALSE(soda()->run().lab.opened);
    EXPECT_EQ(soda()->run().lab.shakes, 0);
    back();
    back();
    EXPECT_EQ(soda()->run().step, SodaStep::water);
    back();
    EXPECT_EQ(path(), "/") << "on the water step a back request leaves";
}

TEST_F(SodaScreenTest, ADeviceShakeCountsOnlyOnTheClosedOpenStep)
{
    openLab();
    soda()->onPhoneShake();
    EXPECT_EQ(soda()->run().lab.shakes, 0) << "water step";
    toOpenStep(3);
    EXPECT_TRUE(soda()->shaker().running());
    soda()->onPhoneShake();
    EXPECT_EQ(soda()->run().lab.shakes, 1);
    EXPECT_EQ(labSounds(), QStringList{"bubble"});
    tap("soda-open");
    EXPECT_FALSE(soda()->shaker().running());
    soda()->onPhoneShake();
    EXPECT_EQ(soda()->run().lab.shakes, 1) << "the bottle is open";
    tap("soda-again");
    EXPECT_TRUE(soda()->shaker().running());
    EXPECT_EQ(textIn(find("soda-shakes")), QString::fromUtf8("Сэгсэрсэн: 0 удаа"));
    soda()->hide();
    soda()->onPhoneShake();
    EXPECT_EQ(soda()->run().lab.shakes, 0) << "a hidden page takes no shake";
}

TEST_F(SodaScreenTest, ShakesStirTheStageAndOpeningStartsTheShow)
{
    openLab();
    toOpenStep(4);
    EXPECT_EQ(soda()->stagePainter()->show().agitation, 0);
    for (int i = 0; i < 5; ++i)
        tap("soda-shake", 20);
    EXPECT_EQ(soda()->stagePainter()->show().agitation, 16);
    tap("soda-open", 0);
    EXPECT_EQ(soda()->stagePainter()->show().agitation, 0);
    settle(1500);
    const auto show = soda()->stagePainter()->show();
    EXPECT_TRUE(show.foamHead);
    EXPECT_GT(show.drips, 0);
    EXPECT_GT(show.escaping, 0);
}

TEST_F(SodaScreenTest, OneClockValuePaintsOnePicture)
{
    openLab();
    toOpenStep(3.5);
    tap("soda-open", 0);
    settle(700);
    const auto painter = soda()->stagePainter();
    const auto record = [](const SodaStagePainter& p) {
        QPicture pic;
        QPainter painter(&pic);
        p.paint(painter, QSizeF(640, 400));
        painter.end();
        return QByteArray(pic.data(), int(pic.size()));
    };
    const QByteArray once = record(*painter);
    settle(900);
    EXPECT_EQ(record(*painter), once) << "the same painter paints the same, whatever came between";
}

TEST_F(SodaScreenTest, StageClockStepsAtMostATenthAndStandsStillWhileHidden)
{
    openLab();
    auto* screen = soda();
    const double before = screen->clock();
    EXPECT_GT(before, 0);
    screen->hide();
    settle(2000);
    EXPECT_EQ(screen->clock(), before) << "a hidden page's clock stands still";
    screen->show();
    // A long stall between two frames moves the stage on by a tenth of a second at most.
    QCoreApplication::processEvents();
    time->advanceMs(16);
    QCoreApplication::processEvents();
    EXPECT_LE(screen->clock() - before, 0.1 + 1e-9);
}

// The result's picture is the drink made: a glass filled in the drink's colour, with a straw only
// in a cola.
TEST_F(SodaScreenTest, TheResultShowsTheDrinkMadeInItsGlass)
{
    struct Case {
        const char* name;
        std::vector<const char*> flavours;
        SodaDrinkLook look;
        bool straw;
    } cases[] = {
        {"plain", {}, {0xFFBFE3F7, 0xFF7FBFE6}, false},
        {"honey", {"soda-ing-honey"}, {0xFFF3D27A, 0xFFD9B04A}, false},
        {"cola", {"soda-ing-caramel", "soda-ing-lemon", "soda-ing-sugar"}, {0xFFC7782F, 0xFFA85E1F}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openLab();
        tap("soda-next");
        pumpTo(3.5);
        tap("soda-next");
        ASSERT_EQ(soda()->run().step, SodaStep::flavor);
        for (const char* key : c.flavours)
            tap(key);
        tap("soda-next");
        tap("soda-open");
        tap("soda-next");
        ASSERT_EQ(soda()->run().step, SodaStep::result);

        auto* view = dynamic_cast<platform::ui::PainterView*>(find("soda-drink"));
        ASSERT_TRUE(view) << "no drink drawn";
        const auto* painter = dynamic_cast<const SodaGlassPainter*>(view->painter().get());
        ASSERT_TRUE(painter);
        EXPECT_EQ(painter->view().look, c.look);
        EXPECT_EQ(painter->view().straw, c.straw);
        EXPECT_GT(painter->view().bubbles, 0);

        // Most of the glass below the foam is the drink, not the empty glass's pale fill.
        const QSizeF size = view->size();
        ASSERT_GT(size.height(), 60);
        QImage image(size.toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            painter->paint(p, size);
        }
        const QRectF glass = SodaGlassPainter::glassRect(size);
        const QRectF lower(glass.left() + glass.width() * 0.25, glass.top() + glass.height() * 0.55,
                           glass.width() * 0.5, glass.height() * 0.3);
        // The drink is shaded from its colour to its deeper tone across the glass.
        const QColor light = QColor::fromRgba(c.look.liquid), deep = QColor::fromRgba(c.look.liquidDeep);
        const auto between = [&](const QColor& px) {
            for (double t = 0; t <= 1.0; t += 0.125) {
                const double r = light.red() + t * (deep.red() - light.red());
                const double g = light.green() + t * (deep.green() - light.green());
                const double b = light.blue() + t * (deep.blue() - light.blue());
                if (std::abs(px.red() - r) + std::abs(px.green() - g) + std::abs(px.blue() - b) < 40)
                    return true;
            }
            return false;
        };
        int drink = 0, all = 0;
        for (int y = int(lower.top()); y < int(lower.bottom()); ++y)
            for (int x = int(lower.left()); x < int(lower.right()); ++x, ++all)
                drink += between(image.pixelColor(x, y));
        EXPECT_GT(drink, all * 7 / 10) << drink << " of " << all;
    }
}
