#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_preview.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_screen.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_geom.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/render_image.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::dl;
namespace ui = platform::ui;

namespace {

Simulator record(const char* kind)
{
    return Simulator::fromJson(boost::json::object{{"_id", "sim-diffusion-lab"},
                                                   {"title", "Диффузийн лаборатори"},
                                                   {"kind", kind},
                                                   {"accent", "#F0662B"}},
                               QStringLiteral("chem"));
}

QString text(QGraphicsItem* root, const char* key)
{
    auto* t = ui::findByKey<FitText>(root, QString::fromUtf8(key));
    return t ? t->text() : QStringLiteral("<none>");
}

bool has(QGraphicsItem* root, const char* key)
{
    return ui::findByKey(root, QString::fromUtf8(key)) != nullptr;
}

struct Screen {
    explicit Screen(const char* kind) : screen(new DiffusionLabSimulator(record(kind)))
    {
        scene.addItem(screen);
        screen->resize(1280, 720);
        QCoreApplication::processEvents();
    }
    // Frames at 60 Hz until the run is done.
    void runToDone()
    {
        for (int i = 0; i < 60 * 120 && screen->run().phase() != DlPhase::done; ++i)
            screen->tick(platform::time::Micros((++frames) * 16'667));
        QCoreApplication::processEvents();
    }
    test_support::TestEnv env;
    QGraphicsScene scene;
    DiffusionLabSimulator* screen;
    long long frames = 0;
};

}  // namespace

TEST(DlScreen, TheRecordsKindPicksTheModeAndEachModeShowsItsPanels)
{
    Screen rate("diffusion_lab_rate");
    EXPECT_TRUE(rate.screen->run().rate());
    EXPECT_TRUE(has(rate.screen, "dl-slider-t-slider"));
    EXPECT_TRUE(has(rate.screen, "dl-gauge-rate"));
    EXPECT_FALSE(has(rate.screen, "dl-results")) << "no results card in the rate mode";
    EXPECT_FALSE(has(rate.screen, "dl-temp-hot")) << "no hot and cold in the rate mode";

    for (const char* kind : {"diffusion_lab", "diffusion", "nope"}) {
        Screen basic(kind);
        EXPECT_FALSE(basic.screen->run().rate()) << kind;
        EXPECT_TRUE(has(basic.screen, "dl-results")) << kind;
        EXPECT_TRUE(has(basic.screen, "dl-temp-hot")) << kind;
        EXPECT_FALSE(has(basic.screen, "dl-slider-t-slider")) << kind << ": no sliders";
        EXPECT_FALSE(has(basic.screen, "dl-gauge-rate")) << kind << ": no gauge card";
    }

    rate.screen->run().setMode(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(has(rate.screen, "dl-results")) << "the mode pill switches the panels";
    EXPECT_FALSE(has(rate.screen, "dl-slider-t-slider"));
}

TEST(DlScreen, TheGaugeCardPredictsAndWaterLocksThePressure)
{
    Screen s("diffusion_lab_rate");
    EXPECT_EQ(s.screen->rateText(), QStringLiteral("×1,0"));
    EXPECT_EQ(s.screen->predictedText(), QStringLiteral("≈ 28,5 с")) << "ink at 20 °C, 1 L";
    EXPECT_EQ(text(s.screen, "dl-slider-p-value"), QStringLiteral("—"));
    auto* pressure = ui::findByKey<ui::Slider>(s.screen, QStringLiteral("dl-slider-p-slider"));
    ASSERT_TRUE(pressure);
    EXPECT_FALSE(pressure->isEnabled()) << "the pressure slider cannot move in water";
    EXPECT_TRUE(ui::findByKey<ui::Slider>(s.screen, QStringLiteral("dl-slider-t-slider"))->isEnabled());

    s.screen->run().pickMedium(DlMedium::air);
    s.screen->run().pickSubstance(QStringLiteral("br2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(s.screen->predictedText(), QStringLiteral("≈ 9,0 с")) << "bromine at 20 °C, 1 atm, 1 L";
    EXPECT_EQ(text(s.screen, "dl-slider-p-value"), QStringLiteral("1,0 атм"));
    EXPECT_TRUE(ui::findByKey<ui::Slider>(s.screen, QStringLiteral("dl-slider-p-slider"))->isEnabled());
    s.screen->run().setPressure(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.screen->rateText(), QStringLiteral("×0,5")) << "twice the pressure, half the rate";
}

// The note that a liquid hardly compresses explains the locked slider in water; in air the
// pressure slider works and changes the rate, so the note goes with the lock.
TEST(DlScreen, ThePressureNoteStandsOnlyWhileWaterLocksTheSlider)
{
    Screen s("diffusion_lab_rate");
    EXPECT_TRUE(has(s.screen, "dl-pressure-note")) << "water";
    s.screen->run().pickMedium(DlMedium::air);
    QCoreApplication::processEvents();
    EXPECT_FALSE(has(s.screen, "dl-pressure-note")) << "air";
    s.screen->run().pickMedium(DlMedium::water);
    QCoreApplication::processEvents();
    EXPECT_TRUE(has(s.screen, "dl-pressure-note")) << "water again";
}

TEST(DlScreen, TheStartButtonNamesEachSourcesAction)
{
    Screen s("diffusion_lab");
    struct Case {
        const char* sub;
        const char* label;
    } cases[] = {{"ink", "Дусаах"},          {"dye", "Дусаах"},
                 {"kmno4", "Талст хийх"},    {"cuso4", "Талст хийх"},
                 {"tea", "Цайны уут хийх"},  {"i2", "Халааж ууршуулах"},
                 {"br2", "Таглааг авах"},    {"perfume", "Таглааг авах"},
                 {"nh3", "Таглааг авах"},    {"cl2", "Таглааг авах"}};
    for (const Case& c : cases) {
        const DlSubstance& sub = dlSubstance(QString::fromLatin1(c.sub));
        s.screen->run().pickMedium(sub.medium);
        s.screen->run().pickSubstance(QString::fromLatin1(c.sub));
        QCoreApplication::processEvents();
        EXPECT_EQ(text(s.screen, "dl-start-text"), QString::fromUtf8(c.label)) << c.sub;
        EXPECT_TRUE(has(s.screen, (QStringLiteral("dl-sub-") + QLatin1String(c.sub)).toUtf8().constData()))
            << c.sub << " is listed for its medium";
    }
}

TEST(DlScreen, ARunShowsItsProgressAndItsResultKeepsItsSettings)
{
    Screen s("diffusion_lab_rate");
    EXPECT_EQ(s.screen->evennessText(), QStringLiteral("Жигдрэлт 0%")) << "no field yet";
    DlRun& run = s.screen->run();
    run.pickMedium(DlMedium::air);
    run.pickSubstance(QStringLiteral("br2"));
    run.setVolume(0.5);
    run.setPressure(1.5);
    run.start();
    QCoreApplication::processEvents();
    EXPECT_EQ(text(s.screen, "dl-start-text"), QStringLiteral("Ажиглаж байна…"));
    EXPECT_FALSE(ui::findByKey(s.screen, QStringLiteral("dl-start"))->isEnabled());
    s.runToDone();
    ASSERT_EQ(run.phase(), DlPhase::done);
    EXPECT_EQ(text(s.screen, "dl-start-text"), QStringLiteral("Дахин"));
    EXPECT_TRUE(has(s.screen, "dl-even")) << "the even-spread badge";
    EXPECT_NE(s.screen->evennessText(), QStringLiteral("Жигдрэлт 0%"));

    run.setMode(false);
    QCoreApplication::processEvents();
    const QString detail = text(s.screen, "dl-result-detail");
    EXPECT_TRUE(detail.contains(QStringLiteral("0,5 л"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("1,5 атм"))) << detail.toStdString();
    EXPECT_TRUE(detail.startsWith(QStringLiteral("агаар · 20°C"))) << detail.toStdString();
}

TEST(DlScreen, OnlyPerfumeShowsTheNoseAndTheSmellBadgeGivesWayToTheEvenOne)
{
    Screen s("diffusion_lab");
    DlRun& run = s.screen->run();
    run.pickMedium(DlMedium::air);
    run.pickSubstance(QStringLiteral("perfume"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(has(s.screen, "dl-nose"));
    run.start();
    bool smelled = false;
    for (int i = 0; i < 60 * 120 && run.phase() != DlPhase::done; ++i) {
        s.screen->tick(platform::time::Micros((++s.frames) * 16'667));
        if (run.smellAt() && !smelled) {
            QCoreApplication::processEvents();
            smelled = true;
            EXPECT_TRUE(has(s.screen, "dl-smell"));
            EXPECT_TRUE(has(s.screen, "dl-nose-smell"));
        }
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(smelled);
    EXPECT_FALSE(has(s.screen, "dl-smell")) << "gone once the spread is even";
    EXPECT_TRUE(has(s.screen, "dl-even"));
    run.pickSubstance(QStringLiteral("br2"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(has(s.screen, "dl-nose"));
}

TEST(DlPreview, TheBeakerFitsTheBoxAndTheDropStaysVisible)
{
    EXPECT_DOUBLE_EQ(DlPreviewPainter::beaker({400, 100}).width(), 95) << "wide: 0.95 H";
    EXPECT_DOUBLE_EQ(DlPreviewPainter::beaker({100, 400}).width(), 56) << "tall: 0.56 W";
    EXPECT_DOUBLE_EQ(DlPreviewPainter::dropRadius({40, 30}), 2.5);
    EXPECT_DOUBLE_EQ(DlPreviewPainter::dropRadius({400, 300}), 5.4);
    // The ink cloud shows in the water below the surface.
    QImage image(QSize(300, 200), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    DlPreviewPainter().paint(p, QSizeF(300, 200));
    p.end();
    const QColor cloud = image.pixelColor(150, int(0.3 * 200 + 0.048 * 200 + 0.192 * 200));
    EXPECT_GT(cloud.blue(), cloud.red() + 60) << "ink blue at the cloud's centre";
}

// The name chips of a substance the eye cannot see stay whole and clear of the chips on the
// right (particles, temperature) in every language, in the large and the small window.
TEST(DlScreen, TheNameChipsAreWholeAndClearOfTheRightChips)
{
    for (const char* language : {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        Screen basic("diffusion_lab");
        test::runTask(L10n::current().load(QString::fromLatin1(language)));
        basic.screen->run().pickSubstance(QStringLiteral("perfume"));
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(int(size.width())));
            basic.screen->resize(size);
            QCoreApplication::processEvents();
            auto* hidden = ui::findByKey<QGraphicsWidget>(basic.screen, QStringLiteral("dl-invisible"));
            ASSERT_TRUE(hidden);
            const auto rectOf = [](QGraphicsWidget* w) { return w->mapRectToScene(w->rect()); };
            for (auto* name : {hidden, ui::findByKey<QGraphicsWidget>(basic.screen, QStringLiteral("dl-name"))}) {
                ASSERT_TRUE(name);
                for (const char* right : {"dl-particles", "dl-temp-chip"}) {
                    auto* other = ui::findByKey<QGraphicsWidget>(basic.screen, QString::fromLatin1(right));
                    ASSERT_TRUE(other) << right;
                    EXPECT_FALSE(rectOf(name).intersects(rectOf(other))) << right;
                }
            }
            std::vector<FitText*> texts;
            for (QGraphicsItem* child : hidden->childItems())
                if (auto* t = qobject_cast<FitText*>(child->toGraphicsObject()))
                    texts.push_back(t);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_FALSE(texts.front()->paragraphExceeded()) << texts.front()->shownText().toStdString();
            // With ZIRVEL_SIM_SHOTS naming a folder, the small window is saved there for a look.
            const QString shots = qEnvironmentVariable("ZIRVEL_SIM_SHOTS");
            if (!shots.isEmpty() && size.width() < 1000 && QStringList({"mn", "en", "ru"}).contains(language))
                ui::saveScenePng(&basic.scene, QRectF(QPointF(), size),
                                 shots + QStringLiteral("/dl-chips-%1.png").arg(language), 1.0);
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// In air the rate run draws its pressure gauge over the vessel's left shoulder: the name and its
// «invisible to the eye» hint wrap beside it and never cover its dial, in any language.
TEST(DlScreen, TheNameChipsKeepClearOfThePressureGauge)
{
    for (const char* language : {"mn", "ru", "en", "de", "fr", "es", "pl", "sv", "uz"}) {
        Screen rate("diffusion_lab_rate");
        test::runTask(L10n::current().load(QString::fromLatin1(language)));
        rate.screen->run().pickMedium(DlMedium::air);
        rate.screen->run().pickSubstance(QStringLiteral("perfume"));
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(int(size.width())));
            rate.screen->resize(size);
            QCoreApplication::processEvents();
            auto* stage = ui::findByKey<QGraphicsWidget>(rate.screen, QStringLiteral("dl-stage"));
            ASSERT_TRUE(stage);
            const DlGeom g = dlStageGeom(stage->size(), DlMedium::air, rate.screen->run().volL());
            const QRectF dial = stage->mapRectToScene(
                QRectF(g.gauge - QPointF(g.gaugeR, g.gaugeR), QSizeF(2 * g.gaugeR, 2 * g.gaugeR)));
            for (const char* key : {"dl-name", "dl-invisible"}) {
                auto* chip = ui::findByKey<QGraphicsWidget>(rate.screen, QString::fromLatin1(key));
                ASSERT_TRUE(chip) << key;
                EXPECT_FALSE(chip->mapRectToScene(chip->rect()).intersects(dial)) << key;
            }
            // Beside the gauge the hint still reads whole («invisible to the eye», not
            // «invisibl…»).
            auto* hidden =
                ui::findByKey<QGraphicsWidget>(rate.screen, QStringLiteral("dl-invisible"));
            for (QGraphicsItem* child : hidden->childItems())
                if (auto* t = qobject_cast<FitText*>(child->toGraphicsObject()))
                    EXPECT_FALSE(t->paragraphExceeded()) << t->shownText().toStdString();
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}
