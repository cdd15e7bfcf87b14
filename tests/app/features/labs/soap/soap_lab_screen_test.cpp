#include "../lab_kit_fixture.h"

#include "app/features/labs/soap/view/soap_lab_screen.h"

using namespace zirvel;
using namespace zirvel::labs::soap;
using lab_kit_test::textIn;
using platform::media::Haptic;

namespace {

class SoapScreenTest : public lab_kit_test::LabScreenTest<SoapLabScreen> {
protected:
    SoapScreenTest()
        : LabScreenTest("/labs/soap", makeSoapLabScreen)
    {
    }
    SoapLabScreen* soap() const { return page(); }
    void toStir(bool gear, bool fromOil = true)
    {
        if (fromOil)
            tap("soap-next");
        if (gear) {
            tap("soap-gloves");
            tap("soap-goggles");
        }
        tap("soap-next");
        ASSERT_EQ(soap()->step(), SoapStep::stir);
        clearLogs();
    }
    void strokes(int n)
    {
        for (int i = 0; i < n; ++i)
            tap("soap-stir");
    }
};

}  // namespace

TEST_F(SoapScreenTest, OilRowsAndStepperSetTheLyeBackWithTheirFeedback)
{
    openLab();
    ASSERT_TRUE(soap());
    EXPECT_EQ(text("soap-oil-chip-caption"), QString::fromUtf8("1 г тосонд 0.135 г NaOH"));
    tap("soap-oil-olive");
    EXPECT_TRUE(labSounds().isEmpty()) << "the chosen oil again plays nothing";
    EXPECT_TRUE(haptics().empty());
    tap("soap-oil-coconut");
    EXPECT_EQ(soap()->lab().naohGrams(), 29);
    EXPECT_EQ(text("soap-oil-chip-caption"), QString::fromUtf8("1 г тосонд 0.183 г NaOH"));
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::SelectionClick});

    struct Press {
        const char* key;
        int grams;
        Haptic haptic;
        bool sound;
    };
    const Press presses[] = {{"soap-oil-plus", 250, Haptic::LightImpact, true},
                             {"soap-oil-plus", 300, Haptic::LightImpact, true},
                             {"soap-oil-plus", 300, Haptic::HeavyImpact, false},
                             {"soap-oil-minus", 250, Haptic::LightImpact, true},
                             {"soap-oil-minus", 200, Haptic::LightImpact, true},
                             {"soap-oil-minus", 150, Haptic::LightImpact, true},
                             {"soap-oil-minus", 100, Haptic::LightImpact, true},
                             {"soap-oil-minus", 100, Haptic::HeavyImpact, false}};
    for (const Press& p : presses) {
        clearLogs();
        tap(QString::fromLatin1(p.key));
        EXPECT_EQ(soap()->lab().oilGrams(), p.grams) << p.key;
        EXPECT_EQ(haptics(), std::vector<Haptic>{p.haptic}) << p.key << " to " << p.grams;
        EXPECT_EQ(labSounds().size(), p.sound ? 1 : 0);
    }
    EXPECT_EQ(text("soap-oil-value"), QString::fromUtf8("100 г тос"));
    EXPECT_EQ(soap()->lab().naohGrams(), 15);  // 100 g × 0.183 × 0.8
}

TEST_F(SoapScreenTest, LyeStepperPillAndPercentFollowTheAmount)
{
    openLab();
    tap("soap-next");
    ASSERT_EQ(soap()->step(), SoapStep::lye);
    EXPECT_EQ(text("soap-naoh-chip-title"), QString::fromUtf8("22 г NaOH"));
    EXPECT_EQ(text("soap-naoh-chip-caption"), QString::fromUtf8("200 г чидун тосонд"));
    struct Row {
        int grams;
        const char* left;
        const char* pill;
    };
    const Row rows[] = {{22, "тосны 19% үлдэнэ", "Шүлт дутуу — тослог, зөөлөн саван"},
                        {25, "тосны 7% үлдэнэ", "Яг таарлаа — арьсанд зөөлөн саван"},
                        {27, "тосны 0% үлдэнэ", "Тос бараг үлдсэнгүй — хуурай саван"},
                        {28, "тосны 0% үлдэнэ", "Шүлт илүүдлээ — арьс түлэнэ!"}};
    for (const Row& row : rows) {
        while (soap()->lab().naohGrams() < row.grams)
            tap("soap-naoh-plus");
        EXPECT_EQ(text("soap-status"), QString::fromUtf8(row.pill)) << row.grams;
        auto* value = find("soap-naoh-value");
        ASSERT_TRUE(value);
        QStringList texts;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* t = dynamic_cast<FitText*>(item))
                texts << t->text();
            for (auto* c : item->childItems())
                walk(c);
        };
        walk(value);
        EXPECT_EQ(texts, (QStringList{QString::number(row.grams) + QString::fromUtf8(" г"), QString::fromUtf8(row.left)}));
    }
    while (soap()->lab().naohGrams() < 32)
        tap("soap-naoh-plus");
    clearLogs();
    tap("soap-naoh-plus");
    EXPECT_EQ(soap()->lab().naohGrams(), 32);
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_TRUE(labSounds().isEmpty());

    // Back to the oil and to the lye again keeps the amount; a new oil amount weighs it again.
    ASSERT_TRUE(back());
    EXPECT_EQ(soap()->step(), SoapStep::oil);
    EXPECT_EQ(soap()->lab().naohGrams(), 32);
    tap("soap-oil-plus");
    EXPECT_EQ(soap()->lab().naohGrams(), 27);
}

TEST_F(SoapScreenTest, StrokesSwirlLongerAsTheBatterThickensAndTheFifthTraces)
{
    openLab();
    toStir(false);
    EXPECT_EQ(text("soap-stir-chip-title"), QString::fromUtf8("Шингэн"));
    const int swirl[] = {1320, 1840, 2360, 2880, 3400};
    for (int stroke = 1; stroke <= 5; ++stroke) {
        clearLogs();
        tap("soap-stir");
        EXPECT_EQ(soap()->swirlMs(), swirl[stroke - 1]);
        const bool trace = stroke == 5;
        EXPECT_EQ(labSounds(), QStringList{trace ? "bubble" : "whoosh"}) << stroke;
        EXPECT_EQ(haptics(), std::vector<Haptic>{trace ? Haptic::MediumImpact : Haptic::LightImpact}) << stroke;
        EXPECT_EQ(text("soap-stir-chip-title"), QString::fromUtf8(trace ? "Пудинг шиг" : "Өтгөрч байна"));
        EXPECT_EQ(text("soap-stir-chip-caption"), QString::number(stroke) + QString::fromUtf8(" удаа хутгасан"));
    }
    // Eight presses read as eight strokes, though the batter traced at the fifth.
    for (int stroke = 6; stroke <= 8; ++stroke) {
        clearLogs();
        tap("soap-stir");
        EXPECT_EQ(soap()->lab().stirs(), stroke);
        EXPECT_EQ(text("soap-stir-chip-title"), QString::fromUtf8("Пудинг шиг"));
        EXPECT_EQ(text("soap-stir-chip-caption"), QString::number(stroke) + QString::fromUtf8(" удаа хутгасан"));
        EXPECT_TRUE(labSounds().isEmpty());
        EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    }
}

TEST_F(SoapScreenTest, TheWhiskLiftsOutOnlyAfterTheTracingStrokeComesToRest)
{
    openLab();
    toStir(false);
    strokes(4);
    tap("soap-stir", 0);
    ASSERT_TRUE(soap()->stagePainter());
    settle(100);
    EXPECT_GE(soap()->stagePainter()->look().whisk, 0) << "the fifth stroke sways first";
    EXPECT_EQ(soap()->stagePainter()->look().lift, 0);
    settle(720);
    EXPECT_LT(soap()->stagePainter()->look().whisk, 0);
    EXPECT_GT(soap()->stagePainter()->look().lift, 0);
    settle(2000);
    EXPECT_EQ(soap()->stagePainter()->look().lift, 1);
}

TEST_F(SoapScreenTest, CastingBeforeTraceWarnsForItsTimeAndAStrokeClearsIt)
{
    openLab();
    toStir(false);
    strokes(4);
    clearLogs();
    tap("soap-next", 0);
    EXPECT_EQ(soap()->step(), SoapStep::stir);
    EXPECT_TRUE(soap()->warning());
    EXPECT_EQ(text("soap-status"), QString::fromUtf8("Эхлээд зураас үлдэх хүртэл хутга!"));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    settle(2100);
    EXPECT_TRUE(soap()->warning());
    settle(200);
    EXPECT_FALSE(soap()->warning());
    EXPECT_EQ(text("soap-status"), QString::fromUtf8("Сайн байна — үргэлжлүүл"));

    tap("soap-next", 0);
    ASSERT_TRUE(soap()->warning());
    tap("soap-stir", 0);
    EXPECT_FALSE(soap()->warning());
    EXPECT_EQ(text("soap-status"), QString::fromUtf8("Зураас үлдлээ! Үнэр сонго"));
    tap("soap-scent-mint");
    EXPECT_EQ(text("soap-status"), QString::fromUtf8("Бэлэн! Хэвэнд цутга"));
    clearLogs();
    tap("soap-next");
    EXPECT_EQ(soap()->step(), SoapStep::result);
    EXPECT_EQ(labSounds(), QStringList{"ding"});
}

TEST_F(SoapScreenTest, TheGearStarIsDecidedWhenTheLyeIsPoured)
{
    openLab();
    toStir(false);
    EXPECT_FALSE(soap()->lab().pouredSafely());
    strokes(2);
    // Back to the lye: the strokes are gone; gear on and pour again earns the star.
    ASSERT_TRUE(back());
    EXPECT_EQ(soap()->step(), SoapStep::lye);
    EXPECT_EQ(soap()->lab().stirs(), 0);
    tap("soap-gloves");
    tap("soap-goggles");
    clearLogs();
    tap("soap-next");
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_TRUE(soap()->lab().pouredSafely());
    // Going back and taking the gear off before pouring loses it again.
    tap("soap-back");
    tap("soap-goggles");
    tap("soap-next");
    EXPECT_FALSE(soap()->lab().pouredSafely());
}

TEST_F(SoapScreenTest, ResultTitleRecipeGoalsAndRestart)
{
    openLab();
    tap("soap-next");
    for (int i = 0; i < 3; ++i)
        tap("soap-naoh-plus");
    toStir(true, false);
    strokes(5);
    tap("soap-scent-lavender");
    tap("soap-next");
    ASSERT_EQ(soap()->step(), SoapStep::result);
    EXPECT_EQ(text("soap-stars-title"), QString::fromUtf8("Гурван од!"));
    EXPECT_EQ(text("soap-recipe"), QString::fromUtf8("200 г чидун тос + 25 г NaOH"));
    // The result is no step of the making: the header shows no step pill ("✓ Дүн") over it.
    EXPECT_FALSE(shown("lab-step-0"));
    for (const char* key : {"soap-star-0-true", "soap-star-1-true", "soap-star-2-true", "soap-goal-0-true",
                            "soap-goal-1-true", "soap-goal-2-true"})
        EXPECT_TRUE(shown(QString::fromLatin1(key))) << key;
    EXPECT_EQ(soap()->barColour(), QColor::fromRgba(0xFFB9A2DE));

    clearLogs();
    tap("soap-restart");
    EXPECT_EQ(soap()->step(), SoapStep::oil);
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    const SoapLab& lab = soap()->lab();
    EXPECT_EQ(lab.oil(), SoapOil::olive);
    EXPECT_EQ(lab.oilGrams(), 200);
    EXPECT_EQ(lab.naohGrams(), 22);
    EXPECT_FALSE(lab.gloves || lab.goggles || lab.pouredSafely());
    EXPECT_FALSE(lab.scent.has_value());
    EXPECT_EQ(lab.stirs(), 0);

    // Weak lye with the gear: two stars, and the title counts them.
    toStir(true);
    strokes(5);
    tap("soap-next");
    EXPECT_EQ(text("soap-stars-title"), QString::fromUtf8("2 од авлаа!"));
    EXPECT_TRUE(shown(QStringLiteral("soap-goal-0-false")));
    EXPECT_EQ(soap()->barColour(), soapColours().batter);
}

TEST_F(SoapScreenTest, SystemBackStepsBackInsideAndLeavesFromTheEnds)
{
    openLab();
    tap("soap-next");
    ASSERT_TRUE(back());
    EXPECT_EQ(soap()->step(), SoapStep::oil);
    EXPECT_EQ(path(), QStringLiteral("/labs/soap"));
    back();
    EXPECT_EQ(path(), QStringLiteral("/"));

    openLab();
    toStir(false);
    strokes(5);
    tap("soap-next");
    tap("soap-other-labs");
    EXPECT_EQ(path(), QStringLiteral("/labs"));
}

// The result reads whole in English at the usual and the small window: its last line is in view
// or the panel shows that it scrolls, every line of it reachable.
TEST_F(SoapScreenTest, TheResultReadsWholeInEnglish)
{
    useLanguage("en");
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        openLab(size);
        toStir(true);
        strokes(6);
        tap("soap-scent-mint");
        tap("soap-next");
        ASSERT_EQ(soap()->step(), SoapStep::result);
        const QStringList faults = layoutFaults();
        EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    }
}
