#include "../common/reading_fixture.h"
#include "../shipped_language.h"
#include "app/core/l10n/l10n_quote.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"
#include "app/features/simulators/sims/hormones/view/hm_loop_parts.h"
#include "hm_screen_fixture.h"

#include <QImage>
#include <QPainter>

using namespace zirvel;
using namespace zirvel::hormones;

using namespace zirvel::hormones::test;

// From the normal loop, each setting runs 100 steps; the gauges read the levels the model
// reached, the thyroid's box grows with the gland, and the goitre chip shows only for the gland
// grown for want of iodine. A later run with enough iodine brings TSH and thyroxine back while
// the gland is still large, and the chip goes with the iodine.
TEST(HmLoopParts, TheGaugesBoxesAndGoitreChipFollowTheModel)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(712, 400)}) {
        SCOPED_TRACE(int(size.width()));
        HmScreen x;
        x.openLoop(size);
        const HmLoop& loop = x.c().loop();
        const double normalHeight = x.find(s("hm-node-thy"))->size().height();
        EXPECT_EQ(x.value("hm-gauge-size-value"), hmLevelName(HmLevel::normal));
        EXPECT_FALSE(x.visible("hm-goitre"));

        x.tap(s("hm-iodine-off"));
        x.tap(s("hm-tsh-%1").arg(int(HmDir::up)));
        x.runLoop();
        ASSERT_TRUE(x.c().loopRun() && x.c().loopRun()->finished());
        EXPECT_NEAR(loop.tsh, 3.0, 1e-3);
        EXPECT_NEAR(loop.t4, 0.35, 1e-3);
        EXPECT_NEAR(loop.size, 1.732, 1e-3);
        EXPECT_EQ(x.value("hm-gauge-tsh-value"), hmLevelName(HmLevel::high));
        EXPECT_EQ(x.value("hm-gauge-t4-value"), hmLevelName(HmLevel::low));
        EXPECT_EQ(x.value("hm-gauge-size-value"), s("Томорсон"));
        EXPECT_TRUE(x.visible("hm-goitre"));
        // (1.732 − 1) × 0.7 + 0.9 of the normal box, which is 0.9.
        EXPECT_NEAR(x.find(s("hm-node-thy"))->size().height() / normalHeight, 1.4124 / 0.9, 0.01);
        EXPECT_TRUE(x.find(s("hm-stage"))->sceneBoundingRect().contains(x.find(s("hm-node-thy"))->sceneBoundingRect()));

        x.tap(s("hm-iodine-on"));
        x.runLoop();
        EXPECT_EQ(x.value("hm-gauge-tsh-value"), hmLevelName(HmLevel::normal));
        EXPECT_EQ(x.value("hm-gauge-t4-value"), hmLevelName(HmLevel::normal));
        EXPECT_NEAR(loop.size, 1.185, 2e-3);
        EXPECT_EQ(x.value("hm-gauge-size-value"), hmLevelName(HmLevel::normal));
        EXPECT_FALSE(x.visible("hm-goitre"));

        // The feedback cut with iodine enough: TSH and thyroxine high, the gland enlarged, and
        // no goitre chip.
        x.tap(s("hm-loop-reset"));
        x.tap(s("hm-feedback-off"));
        x.runLoop();
        EXPECT_NEAR(loop.tsh, 3.0, 1e-3);
        EXPECT_NEAR(loop.t4, 2.6, 1e-3);
        EXPECT_NEAR(loop.size, 1.748, 1e-3);
        EXPECT_EQ(x.value("hm-gauge-t4-value"), hmLevelName(HmLevel::high));
        EXPECT_EQ(x.value("hm-gauge-size-value"), s("Томорсон"));
        EXPECT_FALSE(x.visible("hm-goitre"));
        EXPECT_EQ(simTextFaults(x.screen), QStringList());
    }
}

// The bar's marker stands at its level's place and never leaves the bar: TSH 0 at the left end,
// 3 and more at the right; the zones lie where the level bands are.
TEST(HmLoopParts, TheGaugeBarDrawsItsMarkerAndZonesInPlace)
{
    const auto darkColumns = [](const QImage& image) {
        std::vector<int> out;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, image.height() / 2)) < 80)
                out.push_back(x);
        return out;
    };
    struct Case {
        double level;
        int from, to;  // the marker's columns on a bar 200 wide
    };
    for (const Case& k : {Case{0, 0, 3}, Case{3, 196, 199}, Case{4.5, 196, 199}, Case{1.5, 98, 101}}) {
        SCOPED_TRACE(k.level);
        QImage image(200, 8, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        HmGaugeBarPainter(false, k.level / 3).paint(p, QSizeF(200, 8));
        p.end();
        const std::vector<int> dark = darkColumns(image);
        ASSERT_FALSE(dark.empty());
        EXPECT_GE(dark.front(), k.from);
        EXPECT_LE(dark.back(), k.to);
        // Low, normal and high at 25 : 18 : 57.
        EXPECT_EQ(image.pixel(20, 4), QColor::fromRgba(0xFFBFD8EE).rgb());
        EXPECT_EQ(image.pixel(68, 4), QColor::fromRgba(0xFFDDEFE4).rgb());
        EXPECT_EQ(image.pixel(160, 4), QColor::fromRgba(0xFFFAD7C8).rgb());
    }
    EXPECT_TRUE(HmGaugeBarPainter(true, 0.2).shouldRepaint(HmGaugeBarPainter(true, 0.1)));
    EXPECT_FALSE(HmGaugeBarPainter(true, 0.2).shouldRepaint(HmGaugeBarPainter(true, 0.2)));
}

// No text of the loop mode is cut or outside the window in any language, in the window's
// least size unzoomed and zoomed to 120 %, and in a large one: before a run, after the
// iodine-low run guessed (the goitre chip, the grown thyroid, the notice) and after the feedback
// was cut.
TEST(HmLoopParts, TheLoopModeReadsWholeInEveryLanguageAndSize)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(1067, 600), QSizeF(854, 480), QSizeF(712, 400)}) {
            for (const bool tasks : {true, false}) {
                HmScreen x;
                x.openLoop(size, tasks);
                QStringList faults;
                const auto check = [&](const char* state) {
                    for (const QString& fault : simTextFaults(x.screen))
                        faults << QStringLiteral("%1: %2").arg(QLatin1String(state), fault);
                };
                check("start");
                x.tap(s("hm-iodine-off"));
                x.tap(s("hm-tsh-%1").arg(int(HmDir::up)));
                x.runLoop();
                EXPECT_TRUE(x.visible("hm-notice"));
                check("iodine");
                x.tap(s("hm-loop-reset"));
                x.tap(s("hm-feedback-off"));
                x.runLoop();
                check("cut");
                faults.removeDuplicates();
                EXPECT_EQ(faults.join(QStringLiteral(" | ")).toStdString(), "")
                    << code << " at " << size.width() << (tasks ? " with tasks" : "");
            }
        }
    }
}

// The labels the hints quote are the labels on the buttons, in every language.
TEST(HmLoopParts, TheHintsQuoteTheLoopButtonsAsTheyRead)
{
    const std::pair<const char*, const char*> quotes[] = {
        {"«−» сумыг «Бүрэн бүтэн» болго.", "Бүрэн бүтэн"},
        {"«−» сум — «Тасалсан»-ыг сонго.", "Тасалсан"},
        {"«Хоолонд иод» — «Дутуу»-г сонго.", "Дутуу"},
        {"«Хоолонд иод» — «Хангалттай»-г сонго.", "Хангалттай"},
    };
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const auto& [hint, label] : quotes)
            EXPECT_TRUE(tr(s(hint)).contains(quotedIn(QString::fromLatin1(code), tr(s(label)))))
                << code << ": " << tr(s(hint)).toStdString() << " / " << tr(s(label)).toStdString();
    }
}

// A loop run renews the diagram, the gauges and the graph in place: nothing is laid out while it
// goes, the goitre chip appears and the thyroid's box grows mid-run, and every frame leaves the
// window as a fresh repaint would.
TEST(HmLoopParts, ARunRenewsTheStageInPlaceAndLooksAsAFreshRepaint)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(712, 400)}) {
        SCOPED_TRACE(int(size.width()));
        HmScreen x;
        x.openLoop(size, false);
        x.tap(s("hm-iodine-off"));
        x.tap(s("hm-loop-run"));
        x.run(100);
        ASSERT_TRUE(x.c().loopRunning());
        const int builds = x.screen->buildCount();
        const double height = x.find(s("hm-node-thy"))->size().height();
        bool goitreSeen = false;
        for (int second = 0; second < 4; ++second) {
            x.run(1000);
            ASSERT_TRUE(x.c().loopRunning());
            goitreSeen = goitreSeen || x.visible("hm-goitre");
            EXPECT_LE(x.levelsFromRepaint(), 2) << "after " << second + 1 << " s";
        }
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out while running";
        EXPECT_TRUE(goitreSeen);
        EXPECT_GT(x.find(s("hm-node-thy"))->size().height(), height + 5);
        x.run(1200);
        ASSERT_FALSE(x.c().loopRunning());
        EXPECT_LE(x.levelsFromRepaint(), 2) << "after the run";
    }
}

namespace {

class HmHintPage : public reading_test::ReadingScene {
protected:
    void open()
    {
        screen = new BioHormonesSimulator(Simulator{}, [](LabSound) {});
        host->setContent(screen);
        scene.setSceneRect(0, 0, 1280, 720);
        view.resize(1280, 720);
        host->resize(QSizeF(1280, 720));
        settle();
    }
    BioHormonesSimulator* screen = nullptr;
};

}  // namespace

// A tap on the hint strip reads the whole hint with the mode's further paragraph; the page stays
// open over the layouts that replace the strip and follows the hint of the mode now shown.
TEST_F(HmHintPage, TheHintStripOpensTheWholeHintAndFollowsIt)
{
    open();
    HmController& c = screen->controller();
    tapItem(s("hm-hint-open"));
    settle();
    ASSERT_EQ(openOverlays(), 1);
    QStringList expected{c.hint().text};
    expected << c.hintMore();
    ASSERT_EQ(expected.size(), 2);
    EXPECT_EQ(openPageParagraphs(), expected);

    c.setMode(HmMode::loop);
    settle();
    EXPECT_EQ(openOverlays(), 1);
    EXPECT_EQ(openPageParagraphs(), QStringList{c.hint().text});
    host->topOverlay()->close();
    settle();
    EXPECT_EQ(openOverlays(), 0);
}

// The hormone table's rows hold their text clear of their border: three lines of a long Polish
// row («Podwzgórze · Hormon uwalniający → ?») once started on the top border itself. Each row's
// text box keeps the border's width and a gap of 1 above and below, and its lines fit that box.
TEST(HmLoopParts, TheHormoneTableRowsKeepTheirTextOffTheBorder)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(800, 450), QSizeF(854, 480), QSizeF(1280, 720)}) {
            HmScreen x;
            x.openAt(size);
            for (int h = 0; h < kHmHormones; ++h) {
                auto* text = x.find<FitText>(QStringLiteral("hm-row-%1-text").arg(h));
                ASSERT_TRUE(text) << code << " " << h;
                const auto* row = text->parentWidget();
                ASSERT_TRUE(row);
                const QRectF at = text->geometry();
                const std::string where = std::string(code) + " at " + std::to_string(int(size.width())) + ": «"
                                          + text->shownText().toStdString() + "»";
                constexpr double clear = 1.6 + 1;  // the known row's border and a gap
                EXPECT_GE(at.top(), clear) << where << " starts on the row's top border";
                EXPECT_LE(at.bottom(), row->size().height() - clear) << where << " reaches the bottom border";
                EXPECT_FALSE(text->cutByBox()) << where;
            }
        }
    }
}
