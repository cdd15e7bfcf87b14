#include "../common/reading_fixture.h"
#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/hormones/model/hm_signal_texts.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"
#include "app/features/simulators/sims/hormones/view/hm_screen.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::hormones;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

HmSignalRun runAt(double clock)
{
    HmSignalRun run;
    run.advance(clock);
    return run;
}

// The screen's cut or outside texts, as simTextFaults() finds them, but only of the parts the
// screen holds now (the parts a new layout replaced wait for their deletion outside it).
QStringList faultsOf(const QGraphicsWidget* screen)
{
    QStringList out;
    const QRectF box = screen->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    const auto inPart = [screen](const QGraphicsItem* item) { return screen->isAncestorOf(item); };
    for (QGraphicsItem* item : screen->scene()->items()) {
        auto* text = dynamic_cast<FitText*>(item);
        if (!text || !text->isVisible() || text->shownText().isEmpty() || text->size().isEmpty() || !inPart(text))
            continue;
        const QString name = text->objectName().isEmpty() ? text->shownText() : text->objectName();
        if (text->paragraphExceeded())
            out << QStringLiteral("cut: ") + name;
        if (!box.contains(text->sceneBoundingRect()))
            out << QStringLiteral("outside: ") + name;
    }
    return out;
}

// The buttons of the screen whose labels are cut, clipped below or broken inside a word.
QStringList buttonFaults(const QGraphicsWidget* screen)
{
    QStringList out;
    for (QGraphicsItem* item : screen->scene()->items()) {
        auto* button = dynamic_cast<BioButton*>(item);
        // The shared header's task button is as wide as its one line and is checked with the header.
        if (!button || !button->isVisible() || !screen->isAncestorOf(button) ||
            button->objectName() == QLatin1String("hm-task"))
            continue;
        const QString name = button->objectName().isEmpty() ? firstTextIn(button) : button->objectName();
        if (!button->labelFitsAt(button->size()))
            out << QStringLiteral("not whole: ") + name;
        if (button->labelBreaksWordAt(button->size()))
            out << QStringLiteral("word broken: ") + name;
    }
    return out;
}

// The visible texts of the screen that `part` covers, its own texts aside.
QStringList textsUnder(const QGraphicsWidget* screen, const QGraphicsItem* part)
{
    QStringList out;
    const QRectF over = part->sceneBoundingRect();
    for (QGraphicsItem* item : screen->scene()->items()) {
        auto* text = dynamic_cast<FitText*>(item);
        if (!text || !text->isVisible() || text->shownText().isEmpty() || !screen->isAncestorOf(text) ||
            part->isAncestorOf(text))
            continue;
        if (text->sceneBoundingRect().intersects(over))
            out << text->shownText();
    }
    return out;
}

struct HmScreen : SimScreenOf<BioHormonesSimulator> {
    HmController& c() { return screen->controller(); }
    void openAt(QSizeF size, const char* slug)
    {
        open(size, [slug] {
            Simulator record;
            record.slug = s(slug);
            return new BioHormonesSimulator(record, [](LabSound) {});
        });
    }
    // Frames handed to the controller directly, then the events they posted.
    void frames(double seconds, double step = 0.1)
    {
        for (double t = 0; t < seconds - 1e-9; t += step)
            c().frame(step);
        settle();
    }
    // Releases a gland's hormone and lets it spread to its end.
    void release(HmGland gland, HmHormone hormone)
    {
        c().selectGland(gland);
        c().selectHormone(hormone);
        c().releaseNow();
        while (c().spreading())
            c().frame(0.1);
        settle();
    }
    // The events the frames posted.
    void settle()
    {
        QCoreApplication::processEvents();
    }
};

}  // namespace

// The comparison opens the nerve's column when the nerve arrives (shown 0.956 s, body 1/120 s)
// and the hormone's when the heart answers (shown 3.658 s); the speed and duration rows carry
// the run's own times, and a closed column reads "?" on the row's page too.
TEST(HmSignalTexts, TheComparisonOpensEachColumnAsItsSignalArrives)
{
    EXPECT_EQ(hmCompareRow(2, nullptr).nerve, s("?"));
    struct Case {
        double clock;
        bool nerve;
        bool hormone;
    };
    for (const Case k : {Case{0, false, false}, Case{0.955, false, false}, Case{0.957, true, false},
                         Case{3.657, true, false}, Case{3.659, true, true}, Case{6, true, true}}) {
        SCOPED_TRACE(k.clock);
        const HmSignalRun run = runAt(k.clock);
        EXPECT_EQ(hmNerveShown(&run), k.nerve);
        EXPECT_EQ(hmHormoneShown(&run), k.hormone);
        const HmCompareRow row = hmCompareRow(0, &run);
        EXPECT_EQ(row.label, s("Дохио"));
        EXPECT_EQ(row.nerve, k.nerve ? s("цахилгаан импульс") : s("?"));
        EXPECT_EQ(row.hormone, k.hormone ? s("химийн бодис") : s("?"));
    }
    const HmSignalRun done = runAt(6);
    const auto timed = [](const char* entry, const char* time) -> QString {
        return s(entry) + QChar(0x00A0) + s("· ") + s(time).replace(QChar(' '), QChar(0x00A0));
    };
    EXPECT_EQ(hmCompareRow(2, &done).nerve, timed("миллисекундэд", "0,008 с"));
    EXPECT_EQ(hmCompareRow(2, &done).hormone, timed("секунд, минут, цагаар", "3 с"));
    EXPECT_EQ(hmCompareRow(4, &done).nerve, timed("богино", "0,2 с"));
    EXPECT_EQ(hmCompareRow(4, &done).hormone, timed("удаан", "3 мин"));
    EXPECT_EQ(hmCompareRow(2, &done, false).nerve, s("миллисекундэд"));
    const HmSignalRun early = runAt(1.5);
    EXPECT_EQ(hmComparePage(1, &early), (QStringList{s("Мэдрэлийн: нейрон."), s("Дааврын: ?.")}));
}

// The effects switch on in the order heart, lungs, liver, gut, skin, muscle, pupil: the heart at
// shown 3.658 s, the muscle at 6 s of body time, the pupil last, from 6.333 s; once on, an effect
// stays on to the end of the run.
TEST(HmSignalTexts, TheEffectsSwitchOnInTheirOrderAndStayOn)
{
    EXPECT_FALSE(hmEffectReached(HmEffect::heart, nullptr));
    const HmSignalRun beforeHeart = runAt(3.657), heart = runAt(3.659);
    EXPECT_FALSE(hmEffectReached(HmEffect::heart, &beforeHeart));
    EXPECT_TRUE(hmEffectReached(HmEffect::heart, &heart));
    EXPECT_FALSE(hmEffectReached(HmEffect::lungs, &heart));
    HmSignalRun body;
    body.t = 6.333;
    EXPECT_TRUE(hmEffectReached(HmEffect::muscle, &body));
    EXPECT_FALSE(hmEffectReached(HmEffect::pupil, &body));
    body.t = 6.334;
    EXPECT_TRUE(hmEffectReached(HmEffect::pupil, &body));

    std::vector<HmEffect> order;
    HmSignalRun run;
    while (!run.finished()) {
        run.advance(1.0 / 120);
        for (int e = 0; e < kHmEffects; ++e)
            if (hmEffectReached(HmEffect(e), &run) &&
                std::find(order.begin(), order.end(), HmEffect(e)) == order.end())
                order.push_back(HmEffect(e));
    }
    EXPECT_EQ(order, (std::vector<HmEffect>{HmEffect::heart, HmEffect::lungs, HmEffect::liver, HmEffect::gut,
                                            HmEffect::skin, HmEffect::muscle, HmEffect::pupil}));
    for (int e = 0; e < kHmEffects; ++e)
        EXPECT_TRUE(hmEffectReached(HmEffect(e), &run));
    EXPECT_EQ(hmEffectShown(HmEffect::heart, false), s("Зүрх"));
    EXPECT_EQ(hmEffectShown(HmEffect::heart, true), s("Зүрх: зүрх түргэснэ"));
}

// A run on the screen renews the comparison and the effects list where they stand: the nerve's
// cells open after 0.956 s, the heart's row after 3.658 s, nothing is laid out again until the
// run ends, and what the frames leave in the window equals the window painted anew.
TEST(HmSignalScreen, ARunRenewsTheCardAndTheEffectsInPlaceAsAFreshRepaint)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        HmScreen x;
        x.openAt(size, "bio-daavar-medrel");
        ASSERT_EQ(x.c().mode(), HmMode::signal);
        for (const char* key : {"hm-sigbody", "hm-timeline", "hm-compare", "hm-effects", "hm-eff-6", "hm-cmp-4"})
            EXPECT_TRUE(x.shown(s(key))) << key;
        x.tap(QStringLiteral("hm-first-%1").arg(int(HmFirst::nerve)));
        x.tap(QStringLiteral("hm-send"));
        ASSERT_TRUE(x.c().signalRunning());
        const int builds = x.screen->buildCount();
        struct Check {
            double clock;
            const char* nerve;
            const char* heart;
        };
        const Check checks[] = {{0.9, "?", "Зүрх"},
                                {0.97, "цахилгаан импульс", "Зүрх"},
                                {3.6, "цахилгаан импульс", "Зүрх"},
                                {3.7, "цахилгаан импульс", "Зүрх: зүрх түргэснэ"}};
        for (const Check& k : checks) {
            SCOPED_TRACE(k.clock);
            while (x.c().signalRun()->clock < k.clock - 1e-9)
                x.c().frame(std::min(0.05, k.clock - x.c().signalRun()->clock));
            QCoreApplication::processEvents();
            EXPECT_EQ(x.textOf(QStringLiteral("hm-cmp-0-nerve")), s(k.nerve));
            EXPECT_EQ(x.textOf(QStringLiteral("hm-eff-0-text")), s(k.heart));
            EXPECT_EQ(x.screen->buildCount(), builds);
            EXPECT_LE(x.levelsFromRepaint(), 2);
        }
        EXPECT_EQ(x.textOf(QStringLiteral("hm-cmp-0-hormone")), s("химийн бодис"));
        EXPECT_EQ(x.textOf(QStringLiteral("hm-eff-6-text")), s("Хүүхэн хараа"));
        x.frames(2.4);
        ASSERT_FALSE(x.c().signalRunning());
        EXPECT_EQ(x.textOf(QStringLiteral("hm-eff-6-text")), s("Хүүхэн хараа: томорно"));
        EXPECT_EQ(simTextFaults(x.screen), QStringList());
        EXPECT_LE(x.levelsFromRepaint(), 2);
    }
}

// Every text of the signal mode after a run, and of the target mode with a table of released
// hormones, stands whole and inside the window in every language, in both window sizes and at the
// 667×375 a 1280×720 or 854×480 window is laid out at when zoomed in fully (there the release
// button stood below the window before).
// One case per language, so no case runs long.
class HmSignalEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(HmSignalEveryLanguage, TheComparisonEffectsAndTableReadWhole)
{
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)}) {
        SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width())));
        HmScreen x;
        x.openAt(size, "");
        for (const auto& [gland, hormone] : {std::pair{HmGland::adrenal, HmHormone::adrenaline},
                                             std::pair{HmGland::thyroid, HmHormone::thyroxine},
                                             std::pair{HmGland::hypothalamus, HmHormone::releasing},
                                             std::pair{HmGland::pituitary, HmHormone::tsh}}) {
            x.release(gland, hormone);
        }
        EXPECT_EQ(faultsOf(x.screen).join(QStringLiteral(" | ")).toStdString(), "") << "targets";
        EXPECT_EQ(x.brokenWords().join(QStringLiteral(" | ")).toStdString(), "") << "targets";
        EXPECT_EQ(buttonFaults(x.screen).join(QStringLiteral(" | ")).toStdString(), "") << "targets";
        // However short the card (a long header on its own row), the release button stands
        // whole inside it, under the choices.
        const QGraphicsWidget* releaseButton = x.find(QStringLiteral("hm-release"));
        ASSERT_TRUE(releaseButton);
        const QGraphicsItem* releaseCard = releaseButton->parentItem();
        while (releaseCard && !dynamic_cast<const BioCard*>(releaseCard))
            releaseCard = releaseCard->parentItem();
        ASSERT_TRUE(releaseCard);
        EXPECT_TRUE(releaseCard->sceneBoundingRect().adjusted(-1, -1, 1, 1).contains(releaseButton->sceneBoundingRect()));
        x.c().setMode(HmMode::signal);
        x.c().setFirstGuess(HmFirst::hormone);
        x.c().send();
        x.frames(6);
        x.settle();
        ASSERT_TRUE(x.shown(QStringLiteral("hm-compare")));
        EXPECT_EQ(faultsOf(x.screen).join(QStringLiteral(" | ")).toStdString(), "") << "signal";
        EXPECT_EQ(x.brokenWords().join(QStringLiteral(" | ")).toStdString(), "") << "signal";
        EXPECT_EQ(buttonFaults(x.screen).join(QStringLiteral(" | ")).toStdString(), "") << "signal";
        // The timeline's times are the model's: its chip says so inside the card, over no text.
        const QGraphicsWidget* chip = x.find(QStringLiteral("hm-timeline-model"));
        const QGraphicsWidget* card = x.find(QStringLiteral("hm-timeline-card"));
        ASSERT_TRUE(chip && card);
        EXPECT_TRUE(card->sceneBoundingRect().contains(chip->sceneBoundingRect()));
        EXPECT_EQ(textsUnder(x.screen, chip).join(QStringLiteral(" | ")).toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(HmSignalScreen, HmSignalEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Thyroxine reaches all eight organs, whose tags stack beside the body. In the short body card of
// a small window with the task shown, every tag stays inside the picture, clear of the others,
// in every language (the tags once ran past the card's foot, one under the task box).
TEST(HmSignalScreen, ThyroxineOrganTagsStayInsideTheBodyInSmallWindows)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(667, 375), QSizeF(854, 480)}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width())));
            HmScreen x;
            x.openAt(size, "bio-daavar-zorilt");
            x.release(HmGland::thyroid, HmHormone::thyroxine);
            const QGraphicsWidget* body = x.find(QStringLiteral("hm-body"));
            ASSERT_TRUE(body);
            const QRectF picture = body->sceneBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
            std::vector<QRectF> tags;
            for (int o = 0; o < kHmOrgans; ++o) {
                if (const QGraphicsWidget* tag = x.find(QStringLiteral("hm-tag-%1").arg(o))) {
                    const QRectF box = tag->sceneBoundingRect();
                    EXPECT_TRUE(picture.contains(box)) << "organ " << o << " at " << box.top() << ".."
                                                       << box.bottom() << ", body " << picture.top() << ".."
                                                       << picture.bottom();
                    tags.push_back(box);
                }
            }
            EXPECT_EQ(tags.size(), 8u);
            for (size_t i = 0; i < tags.size(); ++i)
                for (size_t j = i + 1; j < tags.size(); ++j)
                    EXPECT_FALSE(tags[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(tags[j]))
                        << i << " " << j << " in a body " << picture.width() << " wide: " << tags[i].left() << ","
                        << tags[i].top() << " " << tags[i].width() << "x" << tags[i].height() << " and "
                        << tags[j].left() << "," << tags[j].top();
        }
    }
}

namespace {

class HmReadingPage : public reading_test::ReadingScene {
protected:
    void open(const char* slug)
    {
        Simulator record;
        record.slug = s(slug);
        screen = new BioHormonesSimulator(record, [](LabSound) {});
        host->setContent(screen);
        scene.setSceneRect(0, 0, 1280, 720);
        view.resize(1280, 720);
        host->resize(QSizeF(1280, 720));
        settle();
    }
    void frames(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            screen->controller().frame(0.1);
        QCoreApplication::processEvents();
        time.advanceMs(20);
    }
    void tapShown(const QString& key)
    {
        for (QGraphicsItem* i : scene.items()) {
            const QGraphicsObject* o = i->toGraphicsObject();
            if (o && o->objectName() == key && i->isVisible()) {
                click(i->sceneBoundingRect().center());
                return;
            }
        }
        ADD_FAILURE() << "no shown " << key.toStdString();
    }
    BioHormonesSimulator* screen = nullptr;
};

}  // namespace

// A table row's page, opened while its hormone spreads, tells how to find the targets; it stays
// open while the release lays the screen out again (tags appear), keeps its very text items while
// its words stay the same, and shows the hormone's targets once the release has finished.
TEST_F(HmReadingPage, ATableRowsPageFollowsItsReleaseAndIsRebuiltOnlyWhenItChanges)
{
    open("");
    HmController& c = screen->controller();
    tapShown(QStringLiteral("hm-gland-%1").arg(int(HmGland::pituitary)));
    ASSERT_EQ(c.hormone(), HmHormone::tsh);
    tapShown(QStringLiteral("hm-release"));
    ASSERT_TRUE(c.spreading());
    tapShown(QStringLiteral("hm-row-%1").arg(int(HmHormone::tsh)));
    settle();
    ASSERT_EQ(openOverlays(), 1);
    EXPECT_EQ(textOf(QStringLiteral("bio-readable-text-0")), hmRowUnknownText(HmHormone::tsh));
    ASSERT_NE(item(QStringLiteral("bio-readable-text-0")), nullptr);
    item(QStringLiteral("bio-readable-text-0"))->setData(0, QStringLiteral("kept"));
    const int builds = screen->buildCount();
    frames(1.5);
    ASSERT_TRUE(c.spreading());
    settle();
    EXPECT_GT(screen->buildCount(), builds);  // the thyroid's tag laid the stage out again
    EXPECT_EQ(openOverlays(), 1);
    ASSERT_NE(item(QStringLiteral("bio-readable-text-0")), nullptr);
    EXPECT_EQ(item(QStringLiteral("bio-readable-text-0"))->data(0).toString(), QStringLiteral("kept"));
    frames(4);
    ASSERT_FALSE(c.spreading());
    settle();
    EXPECT_EQ(openOverlays(), 1);
    EXPECT_EQ(textOf(QStringLiteral("bio-readable-text-0")), hmRowText(HmHormone::tsh));
    host->topOverlay()->close();
    settle();
    EXPECT_EQ(openOverlays(), 0);
    // The row itself now names the targets.
    EXPECT_EQ(firstTextIn(item(QStringLiteral("hm-row-%1-text").arg(int(HmHormone::tsh)))),
              hmTableRowText(HmHormone::tsh, true).replace(s(" → "), QChar(0x00A0) + s("→ ")));
}

// An effect row and a comparison row open their own pages: the effect's whole explanation, and
// the two columns as the run has revealed them.
TEST_F(HmReadingPage, TheEffectAndComparisonRowsOpenTheirPages)
{
    open("bio-daavar-medrel");
    tapShown(QStringLiteral("hm-eff-%1").arg(int(HmEffect::pupil)));
    settle();
    ASSERT_EQ(openOverlays(), 1);
    EXPECT_EQ(textOf(QStringLiteral("bio-readable-text-0")), s("Хүүхэн хараа томорно."));
    host->topOverlay()->close();
    settle();
    screen->controller().send();
    frames(1.5);
    tapShown(QStringLiteral("hm-cmp-1"));
    settle();
    ASSERT_EQ(openOverlays(), 1);
    EXPECT_EQ(textOf(QStringLiteral("bio-readable-text-0")), s("Мэдрэлийн: нейрон."));
    EXPECT_EQ(textOf(QStringLiteral("bio-readable-text-1")), s("Дааврын: ?."));
    frames(3);
    settle();
    EXPECT_EQ(textOf(QStringLiteral("bio-readable-text-1")), s("Дааврын: цус."));
    host->topOverlay()->close();
    settle();
}
