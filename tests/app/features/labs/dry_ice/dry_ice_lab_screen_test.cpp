#include "../lab_kit_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/features/labs/dry_ice/view/dry_ice_lab_screen.h"
#include "platform/ui/paint/recording_device.h"
#include "support/run_task.h"

#include <QPainter>

using namespace zirvel;
using namespace zirvel::labs::dry_ice;
using platform::media::Haptic;

namespace {

class DryIceScreenTest : public lab_kit_test::LabScreenTest<DryIceLabScreen> {
protected:
    DryIceScreenTest()
        : LabScreenTest("/labs/dry-ice", makeDryIceLabScreen)
    {
    }
    DryIceLabScreen* lab() const { return page(); }
    QString pill() const { return text("dryice-status"); }
    const DryIceStageLook& look() const { return lab()->stagePainter()->look(); }
    // Gear on, a safe grab and on to the fog step.
    void toFog()
    {
        tap("dryice-gloves");
        tap("dryice-goggles");
        tap("dryice-grab");
        tap("dryice-next");
        ASSERT_EQ(lab()->step(), DryIceStep::fog);
        clearLogs();
    }
};

}  // namespace

TEST_F(DryIceScreenTest, FirstGrabWithoutGlovesLosesTheStarUntilRestart)
{
    openLab();
    ASSERT_TRUE(lab());
    EXPECT_EQ(lab()->step(), DryIceStep::safety);
    EXPECT_EQ(lab()->lab().water, DryIceWater::hot);
    EXPECT_EQ(lab()->lab().grams, 10);
    EXPECT_EQ(pill(), QString::fromUtf8("Бээлий, нүдний шилээ өмс"));
    // The muted next refuses with a heavy haptic only.
    tap("dryice-next");
    EXPECT_EQ(lab()->step(), DryIceStep::safety);
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});

    tap("dryice-goggles");
    clearLogs();
    tap("dryice-grab");
    EXPECT_EQ(lab()->lab().lastGrab, DryIceGrab::noGloves);
    EXPECT_EQ(pill(), QString::fromUtf8("Зогс! Нүцгэн гарыг −78.5\u00A0°C хөлдөөнө"));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_TRUE(labSounds().isEmpty());
    tap("dryice-gloves");
    EXPECT_EQ(pill(), QString::fromUtf8("Бээлий, нүдний шилээ өмс"));
    clearLogs();
    tap("dryice-grab");
    EXPECT_EQ(pill(), QString::fromUtf8("Авлаа! Ус руу хийхэд бэлэн"));
    EXPECT_EQ(labSounds(), QStringList{"pop"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    // The hand reaches over 650 ms.
    settle(300);
    EXPECT_GT(look().reach, 0.3);
    EXPECT_LT(look().reach, 1);
    settle(400);
    EXPECT_DOUBLE_EQ(look().reach, 1);
    tap("dryice-next");
    EXPECT_EQ(lab()->step(), DryIceStep::fog);
    EXPECT_FALSE(lab()->lab().stars()[0]);
}

TEST_F(DryIceScreenTest, PiecesFogAndTheReset)
{
    openLab();
    toFog();
    EXPECT_EQ(pill(), QString::fromUtf8("Хуурай мөсөө хий!"));
    tap("dryice-temp-cold");
    for (int i = 0; i < 3; ++i)
        tap("dryice-drop", 800);
    EXPECT_EQ(text("dryice-fog-chip-title"), QString::fromUtf8("Манан: бага"));
    EXPECT_EQ(text("dryice-fog-chip-caption"), QString::fromUtf8("3 хэсэг хуурай мөс · ус 10\u00A0°C"));
    EXPECT_EQ(pill(), QString::fromUtf8("Хүйтэн усанд манан бага — халуунаар туршаад үз"));
    EXPECT_NEAR(look().fog, 0.15 + 0.85 * 0.25, 1e-9);
    // The same pieces in hot water earn the fog star at once.
    tap("dryice-temp-hot");
    EXPECT_TRUE(lab()->lab().stars()[1]);
    EXPECT_EQ(pill(), QString::fromUtf8("Ийм их манан! Халуун ус хамгийн сайн"));
    tap("dryice-drop");
    clearLogs();
    tap("dryice-drop");
    EXPECT_EQ(lab()->lab().pieces, 4);
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_TRUE(labSounds().isEmpty());

    settle(800);
    clearLogs();
    tap("dryice-reset", 350);
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_EQ(lab()->lab().pieces, 0);
    EXPECT_EQ(look().splash, 1);
    // The fog fades out over 700 ms; the star stays.
    EXPECT_GT(look().fog, 0.01);
    EXPECT_LT(look().fog, 1);
    settle(400);
    EXPECT_DOUBLE_EQ(look().fog, 0);
    EXPECT_TRUE(lab()->lab().stars()[1]);
}

TEST_F(DryIceScreenTest, BalloonFillsWithTheGasAndNewGramsTakeItOff)
{
    openLab();
    toFog();
    tap("dryice-next");
    ASSERT_EQ(lab()->step(), DryIceStep::balloon);
    EXPECT_EQ(pill(), QString::fromUtf8("Бөмбөлгөө тавь!"));
    tap("dryice-grams-20");
    clearLogs();
    tap("dryice-balloon", 700);
    EXPECT_EQ(labSounds(), QStringList{"hiss"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    EXPECT_EQ(pill(), QString::fromUtf8("Хий бөмбөлгийг 10.9 л хүртэл хийллээ"));
    EXPECT_EQ(text("dryice-ratio"), QString::fromUtf8("≈ 850×"));
    // The chip counts up to the litres over 1400 ms.
    const double midway = lab()->gasShown();
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, 10.9);
    EXPECT_EQ(text("dryice-co2-title"),
              QString::fromUtf8("CO₂ ") + QString::number(midway, 'f', 1) + QString::fromUtf8(" л"));
    settle(900);
    EXPECT_EQ(text("dryice-co2-title"), QString::fromUtf8("CO₂ 10.9 л"));

    tap("dryice-grams-5", 400);
    EXPECT_FALSE(lab()->lab().inflated);
    EXPECT_EQ(pill(), QString::fromUtf8("Бөмбөлгөө тавь!"));
    EXPECT_EQ(text("dryice-co2-title"), QString::fromUtf8("CO₂ 0 л"));
    EXPECT_FALSE(shown("dryice-ratio"));
    EXPECT_EQ(look().balloon, 0);
    EXPECT_TRUE(lab()->lab().stars()[2]);
}

TEST_F(DryIceScreenTest, BackStepsInsideTheLabAndTheResultRestarts)
{
    openLab();
    toFog();
    EXPECT_TRUE(back());
    EXPECT_EQ(lab()->step(), DryIceStep::safety);
    tap("dryice-next");  // the safe grab still counts
    tap("dryice-next");
    tap("dryice-balloon");
    clearLogs();
    tap("dryice-next");
    ASSERT_EQ(lab()->step(), DryIceStep::result);
    EXPECT_EQ(labSounds(), QStringList{"ding"});
    EXPECT_EQ(text("dryice-stars-title"), QString::fromUtf8("2 од"));
    EXPECT_TRUE(shown("dryice-goal-0-true"));
    EXPECT_TRUE(shown("dryice-goal-1-false"));
    EXPECT_TRUE(shown("dryice-goal-2-true"));
    EXPECT_EQ(text("dryice-stat-gas"), QString::fromUtf8("10 г → 5.5 л"));
    clearLogs();
    tap("dryice-restart");
    EXPECT_EQ(lab()->step(), DryIceStep::safety);
    EXPECT_FALSE(lab()->lab().firstGrabSafe.has_value());
    EXPECT_EQ(lab()->gasShown(), 0);
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_TRUE(back());
    EXPECT_EQ(path(), QStringLiteral("/"));
}

// A temperature never wraps between its number and "°C": in the chip, the fog caption, the status
// and the result's figure, in Mongolian and in English.
TEST_F(DryIceScreenTest, TemperaturesKeepTheirDegreesOnTheirLine)
{
    using zirvel::appLocaleProvider;
    const auto shownOf = [this](const char* key) {
        const auto* t = dynamic_cast<const FitText*>(find(QString::fromLatin1(key)));
        return t ? t->shownText() : QString();
    };
    for (const char* language : {"mn", "en"}) {
        SCOPED_TRACE(language);
        openLab();
        zirvel::test::runTask(platform::state::service(appLocaleProvider).set(QString::fromLatin1(language)), 5000);
        tap("dryice-goggles");  // rebuilds the page in the language
        EXPECT_TRUE(shownOf("dryice-info-caption").contains(QString::fromUtf8("−78.5\u00A0°C")))
            << shownOf("dryice-info-caption").toStdString();
        tap("dryice-grab");
        EXPECT_TRUE(pill().contains(QString::fromUtf8("−78.5\u00A0°C"))) << pill().toStdString();
        tap("dryice-gloves");
        tap("dryice-grab");
        tap("dryice-next");
        ASSERT_EQ(lab()->step(), DryIceStep::fog);
        EXPECT_TRUE(shownOf("dryice-fog-chip-caption").contains(QString::fromUtf8("70\u00A0°C")))
            << shownOf("dryice-fog-chip-caption").toStdString();
        tap("dryice-next");
        tap("dryice-next");
        ASSERT_EQ(lab()->step(), DryIceStep::result);
        EXPECT_EQ(shownOf("dryice-stat-temp"), QString::fromUtf8("−78.5\u00A0°C"));
    }
    zirvel::test::runTask(platform::state::service(appLocaleProvider).set(QStringLiteral("mn")), 5000);
}

// The thermometer on the box reads the temperature the chip beside it gives, to the same tenth:
// dry ice turns to gas at −78.5 °C, and a learner reads no second figure for it on the stage, in
// the warning after a bare-handed grab or in the result.
TEST_F(DryIceScreenTest, TheThermometerReadsWhatTheChipSays)
{
    const auto shownOf = [this](const char* key) {
        const auto* t = dynamic_cast<const FitText*>(find(QString::fromLatin1(key)));
        return t ? t->shownText() : QString();
    };
    const auto thermometer = [this] {
        const QSizeF size(800, 560);
        platform::ui::RecordingDevice device(size.toSize());
        QPainter p(&device);
        DryIceStagePainter(DryIceGeo(size), look()).paint(p, size);
        p.end();
        // The label is one line; runs in other fonts (the minus sign) come as texts of their own.
        QString text;
        for (const platform::ui::PaintRecord* r : device.ofKind(platform::ui::PaintRecord::Kind::Text))
            text += r->text;
        return text;
    };
    const QString reading = QString::fromUtf8("−78.5\u00A0°C");
    openLab();
    EXPECT_EQ(thermometer(), reading);
    EXPECT_TRUE(shownOf("dryice-info-caption").contains(reading)) << shownOf("dryice-info-caption").toStdString();
    tap("dryice-grab");
    ASSERT_EQ(lab()->lab().lastGrab, DryIceGrab::noGloves);
    EXPECT_TRUE(pill().contains(reading)) << pill().toStdString();
    EXPECT_EQ(thermometer(), reading);
}

// The safety step keeps its words whole in every window the lab is drawn in, whether the gear is
// on or off: German's «Schutzbrille» beside its icon, and the Uzbek caption's
// «to‘g‘ridan-to‘g‘ri», which keeps the short syllable after its hyphen on the same line.
TEST_F(DryIceScreenTest, TheSafetyStepKeepsItsWordsWhole)
{
    for (const char* language : {"de", "uz"}) {
        useLanguage(language);
        for (const QSize size : {QSize(1280, 720), QSize(800, 450), QSize(667, 375)}) {
            SCOPED_TRACE(testing::Message() << language << " " << size.width() << "x" << size.height());
            openLab(size);
            EXPECT_NE(zirvel::tr(text("dryice-goggles")), text("dryice-goggles"));  // shown translated
            for (int on = 0; on < 2; ++on) {
                const QStringList broken = layoutFaults(false).filter(QStringLiteral("breaks a word"));
                EXPECT_TRUE(broken.isEmpty()) << broken.join("\n").toStdString();
                tap("dryice-goggles");
                tap("dryice-gloves");
            }
        }
    }
}
