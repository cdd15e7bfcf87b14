#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "support/ui/layout_spy.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/kidney/model/kd_parts.h"
#include "app/features/simulators/sims/kidney/model/kd_screen_texts.h"
#include "app/features/simulators/sims/kidney/view/kd_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include <QCoreApplication>
#include <QTest>
#include <set>

using namespace zirvel;
using namespace zirvel::kidney;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct KdScreen : SimScreenOf<BioKidneySimulator> {
    KdController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts().join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    // Frames until the condition holds, at most a minute of shown time.
    template <class F>
    void until(F done)
    {
        for (int i = 0; i < 1200 && !done(); ++i)
            frames(50);
    }
};

struct ModeStart {
    const char* slug;
    KdMode mode;
    const char* main;      // the mode's main view
    const char* control;   // one of its controls
};

const ModeStart kModes[] = {
    {"bio-boor-nefron", KdMode::nephron, "kd-stage", "kd-follow-glucose"},
    {"bio-boor-tentsver", KdMode::water, "kd-loop", "kd-day"},
    {"bio-boor-shinjilgee", KdMode::analysis, "kd-strip", "kd-filter-bad"},
    {"bio-boor-dializ", KdMode::dialysis, "kd-dialyser", "kd-dial-run"},
};

}  // namespace

// The slug opens its mode with its main view and controls, at the wide and the small window;
// the pills reach every other mode and back. The layout turns compact below a body of 640 and
// the title stands on one line from 660.
TEST(KdScreenTest, EachSlugOpensItsModeAndThePillsReachTheOthers)
{
    for (const ModeStart& start : kModes) {
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
            SCOPED_TRACE(std::string(start.slug) + " at " + std::to_string(int(size.width())));
            KdScreen x;
            x.openSlug(start.slug, size);
            ASSERT_TRUE(x.screen);
            EXPECT_EQ(x.c().mode(), start.mode);
            EXPECT_TRUE(x.shows(start.main));
            EXPECT_TRUE(x.shows(start.control));
            for (const ModeStart& other : kModes) {
                x.tap(QStringLiteral("kd-mode-%1").arg(int(other.mode)));
                EXPECT_EQ(x.c().mode(), other.mode);
                EXPECT_TRUE(x.shows(other.main)) << other.main;
            }
        }
    }
    for (const auto& [body, compact, oneLine] :
         {std::tuple{639.0, true, false}, std::tuple{640.0, false, false}, std::tuple{660.0, false, true}}) {
        SCOPED_TRACE(body);
        KdScreen x;
        x.openSlug("bio-boor", QSizeF(body + kKdSideMargins, 720));
        EXPECT_EQ(x.screen->compact(), compact);
        EXPECT_EQ(kdTitleFor(body + kKdSideMargins).contains(QLatin1Char('\n')), !oneLine);
    }
}

// Each catalogue record opens through the dispatcher in the mode its slug names.
TEST(KdScreenTest, EachRecordOpensItsMode)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_kidney");
    ASSERT_EQ(records.size(), 4u);
    std::set<KdMode> modes;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        KdScreen x;
        x.openRecord(record, QSizeF(854, 480));
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), kdModeForSlug(record.slug));
        // The header names the entry opened, not the lab behind the four entries.
        QString title = static_cast<const BioLabScreen*>(x.screen)->title();
        EXPECT_EQ(title.replace(QLatin1Char('\n'), QLatin1Char(' ')), record.title);
        modes.insert(x.c().mode());
        EXPECT_EQ(x.cut(), "");
    }
    EXPECT_EQ(modes.size(), 4u);
}

// Following glucose: the chip shows it followed, the card follows its part, and once it has
// reached its end the table shows the glucose row's cells and no other. The particle moves in
// place: the part card follows the particle from part to part without a new layout.
TEST(KdScreenTest, AFollowedParticleFillsItsRowAndTheStageMovesInPlace)
{
    KdScreen x;
    x.openSlug("bio-boor", QSizeF(1280, 720));
    EXPECT_EQ(x.text("kd-cell-glucose-1"), s("?"));
    x.tap(QStringLiteral("kd-follow-glucose"));
    ASSERT_TRUE(x.c().followed());
    EXPECT_TRUE(x.shows("kd-part-title"));
    int builds = x.screen->buildCount();
    std::optional<KdPart> part = x.c().cardPart();
    int partChanges = 0;
    int worst = 0;
    x.frames(1);  // the tap's own layout
    test_support::LayoutSpy layouts;
    test_support::watchPageOf(x.find(QStringLiteral("kd-stage")), layouts);
    int layoutsOnTheWay = 0;
    for (int i = 0; i < 1200 && x.c().followed(); ++i) {
        const int before = layouts.requests;
        x.frames(50);
        if (x.c().followed())
            layoutsOnTheWay += layouts.requests - before;
        if (x.c().cardPart() != part) {
            part = x.c().cardPart();
            ++partChanges;
            // The card names the part the particle has entered, renewed where it stands.
            if (part)
                EXPECT_EQ(x.text("kd-part-title"), kdPartName(*part));
        }
        if (i % 40 == 0)
            worst = std::max(worst, x.levelsFromRepaint());
    }
    ASSERT_FALSE(x.c().followed());
    EXPECT_GE(partChanges, 4);
    // Laid out again only as the follow ends (the table's row and the chip's tick), not as the
    // particle moves from part to part.
    EXPECT_LE(x.screen->buildCount() - builds, 2) << "laid out again as the particle moved on";
    // The card's name, crossings and border are renewed inside it: the page is not laid out.
    EXPECT_EQ(layoutsOnTheWay, 0) << "a renewed text laid the page out";
    EXPECT_LE(worst, 2);
    EXPECT_TRUE(x.c().doneKinds().count(KdKind::glucose));
    EXPECT_NE(x.text("kd-cell-glucose-1"), s("?"));
    EXPECT_NE(x.text("kd-cell-glucose-2"), s("?"));
    EXPECT_EQ(x.text("kd-cell-salt-1"), s("?"));
    EXPECT_EQ(x.text("kd-cell-urea-2"), s("?"));
    EXPECT_TRUE(x.text("kd-follow-glucose").endsWith(s(" ✓")));
    EXPECT_EQ(x.text("kd-hint"), kdFollowResult(*x.c().lastRoute()));
}

// The urine test at the threshold: 10 mmol/L is not found, 10.5 is, with the volume line; a
// damaged filter lets protein through; "Анхны байдал" returns to 5 and an intact filter.
TEST(KdScreenTest, TheUrineStripReadsTheThresholdAndTheFilter)
{
    KdScreen x;
    x.openSlug("bio-boor-shinjilgee", QSizeF(1280, 720));
    x.c().setGlucose(10);
    x.frames(50);
    EXPECT_TRUE(x.text("kd-strip-glucose").endsWith(s("илрээгүй")));
    EXPECT_FALSE(x.shows("kd-strip-volume"));
    x.c().setGlucose(10.5);
    x.frames(50);
    EXPECT_TRUE(x.text("kd-strip-glucose").endsWith(s("илэрлээ")));
    EXPECT_TRUE(x.shows("kd-strip-volume"));
    EXPECT_TRUE(x.text("kd-strip-protein").endsWith(s("илрээгүй")));
    x.tap(QStringLiteral("kd-filter-bad"));
    EXPECT_TRUE(x.c().analysis().damaged);
    EXPECT_TRUE(x.text("kd-strip-protein").endsWith(s("илэрлээ")));
    x.tap(QStringLiteral("kd-reset"));
    EXPECT_EQ(x.c().analysis().glucose, 5);
    EXPECT_FALSE(x.c().analysis().damaged);
    EXPECT_FALSE(x.shows("kd-strip-volume"));
}

// The filter's chips say whether the filter is intact or damaged, in every language: never a word
// that means a full exam or list elsewhere in the app.
TEST(KdScreenTest, TheFilterChipsSayIntactOrDamaged)
{
    const struct {
        const char* code;
        const char* intact;
        const char* damaged;
    } cases[] = {{"mn", "Гэмтээгүй", "Гэмтсэн"},
                 {"en", "Intact", "Damaged"},
                 {"ru", "Не повреждён", "Повреждён"},
                 {"de", "Intakt", "Geschädigt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ShippedLanguage language(c.code);
        KdScreen x;
        x.openSlug("bio-boor-shinjilgee", QSizeF(1280, 720));
        x.frames(10);
        EXPECT_EQ(x.text("kd-filter-ok"), s(c.intact));
        EXPECT_EQ(x.text("kd-filter-bad"), s(c.damaged));
    }
}

// A hot day with little water played from the day button: the hour and the urine line move in
// place, the day ends with the thirst line and the strong-ADH line, and the button offers a new
// day. A condition change starts a fresh day with no result lines.
TEST(KdScreenTest, AHotDryDayPlaysToItsResultsAndAChangeStartsAfresh)
{
    KdScreen x;
    x.openSlug("bio-boor-tentsver", QSizeF(1280, 720));
    x.tap(QStringLiteral("kd-drink-little"));
    x.tap(QStringLiteral("kd-hot"));
    EXPECT_EQ(x.text("kd-urine-volume"), kdUrineLine(x.c().day()));
    EXPECT_FALSE(x.shows("kd-result-0"));
    x.tap(QStringLiteral("kd-day"));
    ASSERT_TRUE(x.c().dayRunning());
    EXPECT_EQ(x.text("kd-day"), kdDayButton(x.c().day(), true));
    x.frames(2000);
    EXPECT_EQ(x.text("kd-hour"), QString::number(int(x.c().day().hour())) + s("/24"));
    EXPECT_EQ(x.text("kd-urine-volume"), kdUrineLine(x.c().day()));
    x.until([&] { return !x.c().dayRunning(); });
    ASSERT_TRUE(x.c().day().over());
    EXPECT_EQ(x.text("kd-hour"), s("24/24"));
    const QStringList lines = kdResultLines(x.c().day());
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(x.textOf(QStringLiteral("kd-result-%1").arg(i)), lines[i]);
    EXPECT_EQ(x.text("kd-adh-level"), kdAdhLevel(x.c().day().adh()));
    EXPECT_EQ(x.text("kd-day"), kdDayButton(x.c().day(), false));
    x.tap(QStringLiteral("kd-salty"));
    EXPECT_FALSE(x.c().day().started());
    EXPECT_FALSE(x.shows("kd-result-0"));
}

// Dialysis runs to four hours by itself; the slider follows the clock in place, and "Дахин"
// starts again from the beginning. "Байхгүй" takes the glucose out with the urea.
TEST(KdScreenTest, DialysisRunsToFourHoursAndStartsAgain)
{
    KdScreen x;
    x.openSlug("bio-boor-dializ", QSizeF(1280, 720));
    x.tap(QStringLiteral("kd-dial-none"));
    EXPECT_FALSE(x.c().dialysis().matched());
    x.tap(QStringLiteral("kd-dial-run"));
    ASSERT_TRUE(x.c().dialysisRunning());
    const int builds = x.screen->buildCount();
    x.frames(2000);
    // Once, when the first hour gives the result its tick.
    EXPECT_LE(x.screen->buildCount(), builds + 1) << "laid out again during the run";
    EXPECT_EQ(x.text("kd-dial-hours"), bioSayArgs("{0} цаг", {bioNum(x.c().dialysis().hours(), 1)}));
    x.until([&] { return !x.c().dialysisRunning(); });
    EXPECT_EQ(x.c().dialysis().hours(), 4);
    EXPECT_LT(x.c().dialysis().bloodLeft(KdKind::glucose), 0.9);
    EXPECT_EQ(x.text("kd-dial-run"), kdDialysisButton(x.c().dialysis(), false));
    x.tap(QStringLiteral("kd-dial-run"));
    EXPECT_TRUE(x.c().dialysisRunning());
    EXPECT_LT(x.c().dialysis().hours(), 0.5);
}

// Every mode reads whole in every shipped language at the wide, the small and the smallest
// window: at the start, and in a state that shows its longer texts.
TEST(KdScreenTest, EveryModeReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)}) {
            for (const ModeStart& start : kModes) {
                SCOPED_TRACE(std::string(code) + " " + start.slug + " at " + std::to_string(int(size.width())));
                KdScreen x;
                x.openSlug(start.slug, size);
                EXPECT_EQ(x.cut(), "") << "at the start";
                switch (start.mode) {
                case KdMode::nephron:
                    x.tap(QStringLiteral("kd-follow-urea"));
                    x.frames(1500);
                    break;
                case KdMode::water:
                    x.tap(QStringLiteral("kd-drink-little"));
                    x.tap(QStringLiteral("kd-hot"));
                    x.tap(QStringLiteral("kd-salty"));
                    x.c().dayAction();
                    x.until([&] { return !x.c().dayRunning(); });
                    break;
                case KdMode::analysis:
                    x.c().setGlucose(12);
                    x.c().setDamaged(true);
                    break;
                case KdMode::dialysis:
                    x.c().dialysisAction();
                    x.frames(1000);
                    break;
                }
                x.frames(50);
                EXPECT_EQ(x.cut(), "") << "in use";
                // Texts asked to keep their words whole never break one; in the smallest window
                // this holds for the follow chips (with their glyphs) and the two-choice pills.
                if (size.width() > 700)
                    EXPECT_EQ(x.brokenWords().join(QStringLiteral(" | ")).toStdString(), "") << "words broken";
                for (QGraphicsItem* item : x.scene.items()) {
                    auto* text = dynamic_cast<FitText*>(item);
                    if (!text || !text->isVisible() || !text->wordBroken())
                        continue;
                    for (QGraphicsItem* up = text->parentItem(); up; up = up->parentItem())
                        if (auto* w = dynamic_cast<QGraphicsWidget*>(up);
                            w && (w->objectName().startsWith(QStringLiteral("kd-follow-"))
                                  || w->objectName().startsWith(QStringLiteral("kd-filter-"))
                                  || w->objectName().startsWith(QStringLiteral("kd-dial-"))))
                            ADD_FAILURE() << "a word broken in " << w->objectName().toStdString() << ": "
                                          << text->text().toStdString();
                }
            }
        }
    }
}

// The enlarged reading views: the hint strip opens the mode's hint, a table row its whole
// sentence (hidden cells stay hidden until the kind has been followed), and the part card the
// part's name and every crossing there with the legend of their signs.
TEST(KdScreenTest, TheHintTheTableRowsAndThePartCardOpenTheirReadingViews)
{
    KdScreen x;
    x.openSlug("bio-boor", QSizeF(1280, 720));
    const auto page = [&](const QString& key) {
        auto* tap = dynamic_cast<SimReadableTap*>(x.find(key));
        EXPECT_TRUE(tap) << key.toStdString();
        return tap ? tap->content() : SimReadableContent{};
    };
    EXPECT_EQ(page(QStringLiteral("kd-hint-open")).paragraphs, QStringList{x.c().modeHint()});

    const KdTableRow& glucose = *std::find_if(std::begin(kKdTableRows), std::end(kKdTableRows),
                                              [](const KdTableRow& r) { return r.kind == KdKind::glucose; });
    const SimReadableContent before = page(QStringLiteral("kd-row-glucose-open"));
    EXPECT_EQ(before.heading, bioSay("СИЙВЭН → АНХДАГЧ ШЭЭС → ЭЦСИЙН ШЭЭС"));
    EXPECT_EQ(before.paragraphs, QStringList{kdTableRowText(glucose, false)});

    // Without a part the card opens its note; with the glomerulus tapped, the part and its
    // crossings.
    EXPECT_EQ(page(QStringLiteral("kd-part-open")).paragraphs,
              QStringList{s("Нефроны хэсгийг дарж, тэнд юу нэвтэрдгийг үзээрэй.")});
    // The learner's click on the glomerulus, through the window.
    const auto* stageTap = x.find(QStringLiteral("kd-stage-tap"));
    ASSERT_TRUE(stageTap);
    const QPointF glomerulus = KdFit::of(stageTap->boundingRect().size()).to({0.52, 0.24});
    QTest::mouseClick(x.view.viewport(), Qt::LeftButton, {},
                      x.view.mapFromScene(stageTap->mapToScene(glomerulus)));
    x.frames(2);
    ASSERT_EQ(x.c().selected(), KdPart::glomerulus);
    const SimReadableContent part = page(QStringLiteral("kd-part-open"));
    EXPECT_EQ(part.heading, bioSay("ДАРСАН ХЭСЭГ"));
    const std::vector<KdCross> crossings = kdPartCrossings(KdPart::glomerulus);
    ASSERT_EQ(part.paragraphs.size(), qsizetype(crossings.size() + 1));
    EXPECT_EQ(part.paragraphs.front(), kdPartName(KdPart::glomerulus));
    EXPECT_EQ(part.paragraphs.back(), crossings.back().symbol + QLatin1Char(' ') + crossings.back().text);
    EXPECT_EQ(part.hint, bioSay("↓ цуснаас шүүгдэнэ · ↺ цус руу буцна · ✕ нэвтрэхгүй"));

    x.c().follow(KdKind::glucose);
    x.until([&] { return !x.c().followed(); });
    EXPECT_EQ(page(QStringLiteral("kd-row-glucose-open")).paragraphs, QStringList{kdTableRowText(glucose, true)});
}

// In every language, at the small window and zoomed in twice: the water balance chart's title and
// the nephron's follow chips ("Амин хүчил" in two lines) show every line.
TEST(KdScreenTest, TheChartTitleAndFollowChipsShowAllTheirLinesOnTheSmallWindows)
{
    expectEveryLineShown<KdScreen>({"bio-nefron", "bio-nefron-tentsver"});
}

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// follow chips and the table keep «Аминокислота» whole at a readable size, the filter chip shows
// every line of «Не повреждён», and the dialysis chart's head reads at 9 px.
TEST(KdScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults =
        entryFaultsOfKind<BioKidneySimulator>("bio_kidney", {"en", "ru", "ky", "de"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in Uzbek at the small window and zoomed in twice: the cortex's chip keeps 9 px.
TEST(KdScreenTest, TheLessonsReadWholeInUzbek)
{
    const QStringList faults = entryFaultsOfKind<BioKidneySimulator>("bio_kidney", {"uz"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
