#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "platform/app/random.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::plant;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct LeafScreen : SimScreenOf<BioPlantTransportSimulator> {
    PtController& c() { return screen->controller(); }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    bool shows(const char* key) const { return shown(QString::fromLatin1(key)); }
    void press(const char* key) { tap(QString::fromLatin1(key)); }
    void open(const char* slug, QSizeF size = {1280, 720})
    {
        openSlug(slug, size);
        c().setRandom(std::make_unique<platform::app::ScriptedRandom>(std::vector<double>{0.5}));
    }
    void watch()
    {
        press("pt-cobalt-run");
        for (int i = 0; i < 40 && c().leafLabs().cobaltRunning; ++i)
            frames(500);
    }
    void weigh()
    {
        press("pt-weigh");
        for (int i = 0; i < 40 && c().leafLabs().weighing; ++i)
            frames(200);
    }
    void settle()
    {
        for (int i = 0; i < 40 && c().poreFlow() != 0; ++i)
            frames(200);
    }
};

}  // namespace

TEST(PtLeafScreenTest, TheCobaltPapersAreWatchedAndTheirTimesTabled)
{
    LeafScreen x;
    x.open("bio-zoovorlolt-kobalt");
    ASSERT_EQ(x.c().mode(), PtMode::leaf);
    EXPECT_EQ(x.text("pt-status"), s("Цаас бүгд цэнхэр"));
    EXPECT_EQ(x.text("pt-sub"), s("Навч: 0/3"));
    EXPECT_EQ(x.text("pt-cobalt-row-0"), s("1"));
    EXPECT_FALSE(x.shows("pt-cobalt-result"));

    x.press("pt-cobalt-run");
    EXPECT_EQ(x.text("pt-cobalt-run"), s("Хүлээж байна…"));
    const int builds = x.screen->buildCount();
    x.frames(2500);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the minutes and the papers move in place";
    EXPECT_EQ(x.text("pt-time"), s("10 мин"));
    EXPECT_EQ(x.text("pt-status"), s("Доод тал ягаарлаа"));
    x.press("pt-cobalt-new");
    EXPECT_EQ(x.c().leafLabs().cobalt.factor, 1.0) << "no new leaf while the paper is watched";
    for (int i = 0; i < 40 && x.c().leafLabs().cobaltRunning; ++i)
        x.frames(500);
    EXPECT_EQ(x.text("pt-notice"), s("Доод тал 4 мин, дээд тал 27 мин-д ягаарлаа."));
    EXPECT_EQ(x.text("pt-status"), s("Хоёр тал ягаарлаа"));
    EXPECT_EQ(x.text("pt-sub"), s("Навч: 1/3"));
    EXPECT_TRUE(x.shows("pt-cobalt-result"));
    const QStringList row = x.textsIn(QStringLiteral("pt-cobalt-row-0"));
    EXPECT_EQ(row, (QStringList{s("1"), s("4 мин"), s("27 мин"), s("—")}));
    EXPECT_EQ(x.sounds, std::vector<LabSound>{LabSound::ding});
    // The densities under the table.
    const QStringList all = x.textsIn(QStringLiteral("pt-results"));
    EXPECT_TRUE(all.contains(s("≈ 198")));
    EXPECT_TRUE(all.contains(s("≈ 24")));
}

TEST(PtLeafScreenTest, TheLeavesAreWeighedHourByHourAndTheQuestionComesOnItsTask)
{
    LeafScreen x;
    x.open("bio-zoovorlolt-vazelin");
    ASSERT_EQ(x.c().currentTask(), PtTask::leaves);
    EXPECT_EQ(x.text("pt-status"), s("Навч бүрийг жигнэсэн"));
    EXPECT_EQ(x.textsIn(QStringLiteral("pt-leaf-row-upper")),
              (QStringList{s("В"), s("2,52"), s("0%")}));
    for (int h = 1; h <= 4; ++h)
        x.weigh();
    EXPECT_EQ(x.text("pt-time"), s("4 цаг"));
    EXPECT_EQ(x.text("pt-status"), s("Г навч хамгийн их хорчийлоо"));
    EXPECT_EQ(x.textsIn(QStringLiteral("pt-leaf-row-upper")),
              (QStringList{s("В"), s("2,52"), s("2,23"), s("2,00"), s("21%")}));
    ASSERT_TRUE(x.shows("pt-answer-lower")) << "the question after the fourth hour";
    EXPECT_FALSE(x.shows("pt-weigh"));
    x.press("pt-answer-upper");
    EXPECT_EQ(x.text("pt-notice"), s("Б ба В навчийг харьцуул: доод тал нь ил В навч их ус алдсан."));
    ASSERT_TRUE(x.shows("pt-answer-lower"));
    x.press("pt-answer-lower");
    EXPECT_TRUE(x.c().tasks().taskDone());
    EXPECT_TRUE(x.shows("pt-task-success"));

    // The fifth hour, then the button says so and does nothing.
    x.weigh();
    EXPECT_EQ(x.text("pt-weigh"), s("5 цаг болсон"));
    x.press("pt-weigh");
    EXPECT_FALSE(x.c().leafLabs().weighing);
    EXPECT_EQ(x.textsIn(QStringLiteral("pt-leaf-row-none")),
              (QStringList{s("Г"), s("2,38"), s("2,07"), s("1,72"), s("28%")}));
    x.press("pt-leaves-new");
    EXPECT_EQ(x.c().hoursWeighed(), 0);
    EXPECT_EQ(x.text("pt-weigh"), s("1 цаг хүлээж жигнэх"));
}

TEST(PtLeafScreenTest, TheStomaFollowsLightAndWater)
{
    LeafScreen x;
    x.open("bio-zoovorlolt-amsar");
    EXPECT_EQ(x.text("pt-pore"), s("Сүв нээлттэй"));
    EXPECT_FALSE(x.shows("pt-flow"));
    x.press("pt-s-dark");
    // The results follow the conditions at once; the chips follow the pore.
    EXPECT_EQ(x.text("pt-chain-0"), s("1. Харанхуйд шахуурга зогсоно"));
    EXPECT_EQ(x.text("pt-pore"), s("Сүв нээлттэй"));
    EXPECT_EQ(x.text("pt-flow"), s("Ус гарч байна"));
    x.settle();
    EXPECT_EQ(x.text("pt-pore"), s("Сүв хаалттай"));
    EXPECT_EQ(x.text("pt-turgor"), s("Тургор бага"));
    EXPECT_FALSE(x.shows("pt-flow"));
    x.press("pt-s-light");
    EXPECT_EQ(x.text("pt-flow"), s("Ус орж байна"));
    x.settle();
    x.press("pt-s-dry");
    EXPECT_EQ(x.text("pt-chain-0"), s("1. Ус дутахад абсциз хүчил үүснэ"));
    x.settle();
    EXPECT_TRUE(x.c().tasks().taskDone());
}

namespace {

class PtLeafEveryLanguage : public ::testing::TestWithParam<const char*> {};

}  // namespace

// Each leaf lab keeps its texts whole, apart and inside the window in every language, on the
// large window, the small one, the smallest and 854×480 zoomed in twice, in the states that
// show most: a trial tabled, five hours weighed, the question open, the stoma closing.
TEST_P(PtLeafEveryLanguage, EachLeafLabLaysOutOnEveryWindow)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window : {Window{{1280, 720}, 1.0}, Window{{854, 480}, 1.0},
                                Window{{667, 375}, 1.0}, Window{{854, 480}, 1.28}}) {
        const std::string at = std::to_string(window.size.width()) + " ×" + std::to_string(window.zoom);
        const auto check = [&](LeafScreen& x, const char* state) {
            SCOPED_TRACE(at + " " + state);
            // The screen's title belongs to the frame, which its own test lays out.
            const QString titles[] = {bioText(s("Ургамлын зөөвөрлөлт")),
                                      bioText(s("Ургамлын\nзөөвөрлөлт")).replace(u'\n', u' ')};
            QStringList faults = x.layoutFaults();
            faults.removeIf([&](const QString& f) {
                return f.contains(u'«' + titles[0] + u'»') || f.contains(u'«' + titles[1] + u'»');
            });
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(x.strayItems().join(u' ').toStdString(), "");
        };
        const auto open = [&](LeafScreen& x, const char* slug) {
            x.open(slug, QSizeF(window.size) / window.zoom);
            if (window.zoom != 1.0)
                x.zoom(x.screen, window.size, window.zoom);
        };
        {
            LeafScreen x;
            open(x, "bio-zoovorlolt-kobalt");
            x.watch();
            x.press("pt-cobalt-run");
            x.frames(1000);
            check(x, "cobalt");
        }
        {
            LeafScreen x;
            open(x, "bio-zoovorlolt-vazelin");
            for (int h = 1; h <= 4; ++h)
                x.weigh();
            check(x, "question");
            x.press("pt-task");  // the tasks closed
            x.weigh();
            check(x, "five hours");
        }
        {
            LeafScreen x;
            open(x, "bio-zoovorlolt-amsar");
            x.press("pt-s-dark");
            x.frames(200);
            check(x, "stoma closing");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PtLeafScreenTest, PtLeafEveryLanguage,
                         ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });
