#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/dna_protein/view/dp_expression_paint.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include <QImage>
#include <QPainter>
#include <cmath>
#include "app/features/simulators/sims/dna_protein/view/dp_screen.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"
#include "support/run_task.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/painter_view.h"

#include <QFile>
#include <QGraphicsScene>
#include <QSet>
#include <boost/json/parse.hpp>
#include "zirvel_source_dir.h"

using namespace zirvel;
using namespace zirvel::dp;

namespace {

struct DpScreen : SimScreenOf<BioDnaProteinSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720})
    {
        SimScreenOf::open(size, [this] {
            return new BioDnaProteinSimulator(simTestRecord("sim-bio-dna-protein", "bio_dna_protein",
                                                            "#5B7DB1"),
                                              [this](LabSound s) { sounds.push_back(s); });
        });
    }
    DpController& c() { return screen->controller(); }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    QString title() const
    {
        for (QGraphicsItem* item : scene.items())
            if (auto* t = dynamic_cast<platform::ui::TextBlock*>(item);
                t && t->isVisible() && t->text().contains(QStringLiteral("ДНХ-ээс")))
                return t->text();
        return {};
    }
    // Picks the base the fork wants next from the palette, as the learner would.
    void pickWanted()
    {
        tap(QStringLiteral("dp-base-") + dpBaseKey(c().rep().wantedBase()));
    }
    // Runs frames until the unzipping is over, at most 2 s.
    void unzip()
    {
        for (int i = 0; i < 200 && c().openT() < 1; ++i)
            run(10);
        ASSERT_EQ(c().openT(), 1);
    }
};

}  // namespace

// The lab writes its title on two lines below 760; the frame shows it on one line wherever that
// line reads beside the header at 10 px or more, as at 640 and 759.9.
TEST(DpScreenTest, TheTitleBreaksBelowSevenHundredSixtyPixelsWhereItsLineDoesNotRead)
{
    struct Case {
        double width;
        bool labTwoLines;
        bool shownTwoLines;
    } cases[] = {{760, false, false}, {759.9, true, false}, {1280, false, false}, {640, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(dpTitleFor(c.width).contains(u'\n'), c.labTwoLines);
        DpScreen s;
        s.open({c.width, 480});
        EXPECT_EQ(s.title().contains(u'\n'), c.shownTwoLines) << s.title().toStdString();
    }
}

TEST(DpScreenTest, UnzippingRepaintsTheForkWithoutLayingTheScreenOutAndIdleFramesDoNothing)
{
    DpScreen s;
    s.open();
    s.tap(QStringLiteral("dp-open"));
    EXPECT_EQ(s.count(LabSound::whoosh), 1);
    auto* fork = s.find<platform::ui::PainterView>(QStringLiteral("dp-fork"));
    ASSERT_TRUE(fork);
    const int builds = s.screen->buildCount();
    const int paints = fork->paintCount();
    s.run(500);
    EXPECT_GT(s.c().openT(), 0.3);
    EXPECT_LT(s.c().openT(), 1);
    EXPECT_EQ(s.screen->buildCount(), builds) << "only the picture moved";
    QCoreApplication::processEvents();
    EXPECT_GT(fork->paintCount(), paints);
    s.unzip();
    // The end of the unzipping shows the polymerase and the hint of strand 1: one build.
    EXPECT_EQ(s.screen->buildCount(), builds + 1);
    const int settled = s.screen->buildCount();
    s.run(1000);
    EXPECT_EQ(s.screen->buildCount(), settled) << "an idle screen is not rebuilt";
    EXPECT_FALSE(s.c().ticking());
}

// A fork frame repaints only the positions the helicase is opening, and builds only those: the
// window the frames leave is the window painted anew, while the strands unzip and after a base
// is placed, at both sizes.
TEST(DpScreenTest, AForkRepaintedInPartsLooksAsTheForkPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        DpScreen s;
        s.open(size);
        s.tap(QStringLiteral("dp-open"));
        for (int frame = 0; frame < 6; ++frame) {
            s.run(170);
            SCOPED_TRACE(s.c().openT());
            EXPECT_LE(s.levelsFromRepaint(), 1);
        }
        s.unzip();
        s.pickWanted();
        s.run(100);
        EXPECT_LE(s.levelsFromRepaint(), 1) << "after a base is placed";
    }
}

TEST(DpScreenTest, SixteenPicksBuildTwoMoleculesEachHalfOld)
{
    DpScreen s;
    s.open();
    s.tap(QStringLiteral("dp-base-c"));
    ASSERT_TRUE(s.shown(QStringLiteral("dp-notice"))) << "a pick before separating explains why";
    EXPECT_EQ(s.c().rep().filledOne(), 0);
    s.tap(QStringLiteral("dp-open"));
    s.unzip();
    EXPECT_EQ(s.c().rep().wantedBase(), QStringLiteral("Ц"));
    EXPECT_EQ(s.c().rep().nextIndex(), 7);
    s.tap(QStringLiteral("dp-base-u"));
    EXPECT_FALSE(s.c().noticeGood());
    EXPECT_TRUE(s.textOf(QStringLiteral("dp-notice")).startsWith(QStringLiteral("ДНХ-д У байхгүй")))
        << s.textOf(QStringLiteral("dp-notice")).toStdString();
    for (int i = 0; i < 8; ++i)
        s.pickWanted();
    EXPECT_EQ(s.textOf(QStringLiteral("dp-rep-chip")), QStringLiteral("2-р шинэ гинж 0/8"));
    EXPECT_EQ(s.c().rep().wantedBase(), QStringLiteral("Г"));
    EXPECT_EQ(s.c().rep().nextIndex(), 0);
    for (int i = 0; i < 8; ++i)
        s.pickWanted();
    EXPECT_TRUE(s.c().rep().complete());
    EXPECT_EQ(s.count(LabSound::pop), 16);
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_EQ(s.textOf(QStringLiteral("dp-rep-chip")), QStringLiteral("2 ДНХ молекул"));
    EXPECT_TRUE(s.shown(QStringLiteral("dp-mol-1")));
    EXPECT_TRUE(s.shown(QStringLiteral("dp-mol-2")));
    // Each daughter is one old strand and one new one, the new one the old one's complement.
    const DpReplication& rep = s.c().rep();
    QString one, two;
    for (int i = 0; i < rep.length(); ++i) {
        one += rep.newOne()[std::size_t(i)];
        two += rep.newTwo()[std::size_t(i)];
    }
    EXPECT_EQ(one, dpComplement(rep.strand()));
    EXPECT_EQ(two, dpComplement(rep.partner()));
}

TEST(DpScreenTest, TheMoleculeChipsStandClearOfTheForkAndOfEachOther)
{
    // Large, the smallest window the frame lays out unshrunk, and shrunk (larger texts).
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(740, 360), QSizeF(560, 380)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        DpScreen s;
        s.open(size);
        s.tap(QStringLiteral("dp-open"));
        s.unzip();
        for (int i = 0; i < 16; ++i)
            s.pickWanted();
        ASSERT_TRUE(s.c().rep().complete());
        auto* fork = s.find<QGraphicsWidget>(QStringLiteral("dp-fork"));
        ASSERT_TRUE(fork);
        const QRectF picture = fork->sceneBoundingRect();
        const QStringList chips = {QStringLiteral("dp-mol-1"), QStringLiteral("dp-mol-2"),
                                   QStringLiteral("dp-rep-chip")};
        std::vector<QRectF> rects;
        for (const QString& key : chips) {
            auto* chip = s.find<QGraphicsWidget>(key);
            ASSERT_TRUE(chip) << key.toStdString();
            rects.push_back(chip->sceneBoundingRect());
            EXPECT_FALSE(rects.back().intersects(picture)) << key.toStdString() << " covers the fork";
            EXPECT_TRUE(fork->parentWidget()->sceneBoundingRect().contains(rects.back()))
                << key.toStdString();
        }
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j]))
                    << chips[int(i)].toStdString() << " and " << chips[int(j)].toStdString();
    }
}

TEST(DpScreenTest, EveryModeHasItsOwnStageAndTheForkIsKept)
{
    DpScreen s;
    s.open();
    s.tap(QStringLiteral("dp-open"));
    s.unzip();
    s.pickWanted();
    s.pickWanted();
    const QString chip = s.textOf(QStringLiteral("dp-rep-chip"));
    const char* stages[] = {"dp-transcription", "dp-translation", "dp-mutation"};
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        s.tap(QStringLiteral("dp-mode-%1").arg(mode));
        EXPECT_TRUE(s.shown(QString::fromUtf8(stages[mode - 1])));
        EXPECT_FALSE(s.shown(QStringLiteral("bio-not-yet")));
        EXPECT_FALSE(s.shown(QStringLiteral("dp-fork")));
    }
    s.tap(QStringLiteral("dp-mode-0"));
    EXPECT_FALSE(s.shown(QStringLiteral("bio-not-yet")));
    EXPECT_TRUE(s.shown(QStringLiteral("dp-fork")));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-rep-chip")), chip) << "the half-built fork is still there";
    EXPECT_EQ(s.c().rep().filledOne(), 2);

    // The task switch opens the first task on a fresh fork.
    s.tap(QStringLiteral("dp-task"));
    EXPECT_TRUE(s.c().tasksOn());
    EXPECT_EQ(s.c().taskPillText(), QStringLiteral("Даалгавар 1/5"));
    EXPECT_FALSE(s.c().rep().opened());
    EXPECT_TRUE(s.shown(QStringLiteral("dp-fork")));
}

// The density words beside the Meselson–Stahl tubes stand whole in their narrow column in every
// language ("medium" and «тяжёлая» were cut at its left edge).
TEST(DpScreenTest, TheDensityWordsStandWholeInTheirColumnInEveryLanguage)
{
    DpScreen s;
    s.open();
    s.c().setRepView(DpRepView::meselson);
    QCoreApplication::processEvents();
    for (const QString& language : AppLocale::supportedCodes()) {
        SCOPED_TRACE(language.toStdString());
        zirvel::test::runTask(L10n::current().load(language));
        auto* scale = s.find<platform::ui::PainterView>(QStringLiteral("dp-scale"));
        ASSERT_TRUE(scale);
        platform::ui::RecordingDevice device(scale->size().toSize() + QSize(2, 2));
        {
            QPainter p(&device);
            scale->painter()->paint(p, scale->size());
        }
        const auto texts = device.ofKind(platform::ui::PaintRecord::Kind::Text);
        ASSERT_EQ(texts.size(), 3u);
        for (const auto* t : texts) {
            EXPECT_GE(t->position.x(), 0) << t->text.toStdString();
            EXPECT_LE(t->position.x() + t->textWidth, scale->size().width()) << t->text.toStdString();
        }
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// At 854×480 and zoomed in twice at 1334×750, in every language, the replication page shows
// every line of its fitted texts: the experiment's tab of two lines shows both.
TEST(DpScreenTest, TheReplicationTabsShowAllTheirLinesOnTheSmallWindows)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSize window : {QSize(854, 480), QSize(1334, 750)}) {
            const double zoom = window.width() > 1000 ? 2.0 : 1.0;
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(window.width()));
            DpScreen s;
            s.open(QSizeF(window) / zoom);
            s.zoom(s.screen, window, zoom);
            const QStringList hidden =
                s.layoutFaults(false).filter(QStringLiteral("more lines than its box shows"));
            EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(DpScreenTest, MeselsonStahlShowsWhichHypothesesFit)
{
    struct Case {
        int generation;
        std::vector<const char*> guess;
        bool right;
        bool semi, conservative, dispersive;
    } cases[] = {
        {0, {"heavy"}, true, true, true, true},
        {1, {"mid"}, true, true, false, true},
        {2, {"light"}, false, true, false, false},
        {3, {"mid", "light"}, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        DpScreen s;
        s.open();
        s.tap(QStringLiteral("dp-rep-1"));
        s.tap(QStringLiteral("dp-gen-%1").arg(c.generation));
        s.tap(QStringLiteral("dp-spin"));
        EXPECT_FALSE(s.c().spun()) << "nothing guessed: nothing spun";
        EXPECT_FALSE(s.c().noticeGood());
        EXPECT_FALSE(s.shown(QStringLiteral("dp-molecules")));
        for (const char* kind : c.guess)
            s.tap(QStringLiteral("dp-band-") + QString::fromUtf8(kind));
        s.tap(QStringLiteral("dp-spin"));
        ASSERT_TRUE(s.c().spun());
        EXPECT_EQ(s.c().noticeGood(), c.right);
        EXPECT_TRUE(s.shown(QStringLiteral("dp-molecules")));
        EXPECT_EQ(s.shown(QStringLiteral("dp-tube-semi-fits")), c.semi);
        EXPECT_EQ(s.shown(QStringLiteral("dp-tube-conservative-fits")), c.conservative);
        EXPECT_EQ(s.shown(QStringLiteral("dp-tube-dispersive-fits")), c.dispersive);
        EXPECT_EQ(s.shown(QStringLiteral("dp-tube-conservative-no")), !c.conservative);
        const QString chip = s.textOf(QStringLiteral("dp-gen-chip"));
        EXPECT_TRUE(chip.startsWith(QString::number(c.generation))) << chip.toStdString();
        // A band toggled while the result shows starts a new guess of that band alone.
        s.tap(QStringLiteral("dp-band-heavy"));
        EXPECT_FALSE(s.c().spun());
        EXPECT_EQ(s.c().bandGuess(), (DpBandKindSet{DpBandKind::heavy}));
        EXPECT_FALSE(s.shown(QStringLiteral("dp-molecules")));
    }
}

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

// Fifteen picks build the example mRNA; the export takes its 1.4 s with the button disabled, ends
// with the whoosh and leads on to translation on the learner's own mRNA.
TEST(DpScreenTest, TranscriptionBuildsExportsAndCarriesOnToTranslation)
{
    DpScreen s;
    s.open();
    s.tap(QStringLiteral("dp-mode-1"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-tr-chip")), u8("мРНХ 0/15"));
    EXPECT_FALSE(s.shown(QStringLiteral("dp-export")));
    s.tap(QStringLiteral("dp-base-t"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-notice")), u8("мРНХ-д Т байхгүй. Эх гинжний Т-гийн эсрэг А тавина."));
    for (const QChar c : s.c().transcription().gene().templateStrand())
        s.tap(QStringLiteral("dp-base-") + dpBaseKey(dpRnaPartnerOfDna(QString(c))));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-tr-chip")), u8("мРНХ 15/15"));
    EXPECT_EQ(s.c().transcription().mrna(), u8("АУГГЦУГАААЦГУАА"));
    s.sounds.clear();
    s.tap(QStringLiteral("dp-export"));
    ASSERT_TRUE(s.c().exporting());
    EXPECT_FALSE(s.find<BioButton>(QStringLiteral("dp-export"))->isEnabled());
    const int builds = s.screen->buildCount();
    for (int i = 0; i < 300 && !s.c().exported(); ++i)
        s.run(10);
    EXPECT_TRUE(s.c().exported());
    // The export only repainted the picture until it ended.
    EXPECT_LE(s.screen->buildCount(), builds + 2);
    EXPECT_EQ(s.count(LabSound::whoosh), 1);
    EXPECT_EQ(s.textOf(QStringLiteral("dp-cyto")), u8("мРНХ цитоплазмд"));
    s.tap(QStringLiteral("dp-to-transl"));
    EXPECT_EQ(s.c().mode(), DpMode::translation);
    EXPECT_TRUE(s.c().ownMrna());
    EXPECT_TRUE(s.shown(QStringLiteral("dp-translation")));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-tl-chip")), u8("Кодон 1/5"));
}

TEST(DpScreenTest, TranslationPicksStepTheRibosomeAndStopReleasesTheChain)
{
    DpScreen s;
    s.open();
    s.tap(QStringLiteral("dp-mode-2"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-opt-3")), u8("УАЦ"));
    s.tap(QStringLiteral("dp-opt-0"));  // УАУ: wrong in its third letter
    EXPECT_EQ(s.textOf(QStringLiteral("dp-notice")),
              u8("Антикодон УАУ — кодон АУГ: Г-гийн эсрэг Ц байх ёстой."));
    EXPECT_EQ(s.c().run().step(), 0);
    s.tap(QStringLiteral("dp-opt-3"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-tl-chip")), u8("Кодон 2/5"));
    EXPECT_FALSE(s.find<BioButton>(QStringLiteral("dp-opt-0"))->isEnabled());
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 100 && !s.c().picksEnabled(); ++i)
            s.run(10);
        const QString right = dpAnticodon(s.c().run().codon());
        for (int o = 0; o < 4; ++o)
            if (s.textOf(QStringLiteral("dp-opt-%1").arg(o)) == right) {
                s.tap(QStringLiteral("dp-opt-%1").arg(o));
                break;
            }
    }
    for (int i = 0; i < 100 && !s.c().picksEnabled(); ++i)
        s.run(10);
    s.tap(QStringLiteral("dp-stop"));
    EXPECT_TRUE(s.c().run().done());
    EXPECT_EQ(s.textOf(QStringLiteral("dp-notice")), u8("Полипептид суллагдлаа: 4 амин хүчил!"));
    for (int i = 0; i < 200 && s.c().releaseT() < 1; ++i)
        s.run(10);
    EXPECT_EQ(s.textOf(QStringLiteral("dp-tl-chip")), u8("4 амин хүчил"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-opt-0")), u8("·"));
}

TEST(DpScreenTest, MutationStageShowsLockedCodonsLabelsAndTheSickleChange)
{
    DpScreen s;
    s.open();
    s.tap(QStringLiteral("dp-mode-3"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-mu-chip")), u8("Гемоглобины генийн хэсэг"));
    const char* labels[] = {"эхлэх", "4", "5", "6", "7", "8", "зогсох"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(s.shown(QStringLiteral("dp-codon-%1").arg(i))) << i;
        EXPECT_EQ(s.textOf(QStringLiteral("dp-codon-label-%1").arg(i)), u8(labels[i])) << i;
    }
    s.tap(QStringLiteral("dp-codon-0"));
    EXPECT_FALSE(s.c().muCodon());
    s.tap(QStringLiteral("dp-codon-3"));
    s.tap(QStringLiteral("dp-mbase-1"));
    s.tap(QStringLiteral("dp-mnew-t"));
    s.tap(QStringLiteral("dp-apply"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-mu-text")), u8("Орлох: 6 дахь кодон, 2-р суурь А → Т"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-mu-chip")), u8("Уураг юу болох вэ? Таамагла."));
    s.tap(QStringLiteral("dp-pred-missense"));
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_FALSE(s.shown(QStringLiteral("dp-mu-chip")));
    EXPECT_TRUE(s.textOf(QStringLiteral("dp-hint")).endsWith(u8("Ийм гемоглобин хадуур эст цус багадалт үүсгэнэ.")));

    // A deletion in the example gene empties the label row; an insertion adds a sixth column.
    s.tap(QStringLiteral("dp-original"));
    s.tap(QStringLiteral("dp-gene-0"));
    s.tap(QStringLiteral("dp-codon-1"));
    s.tap(QStringLiteral("dp-mbase-1"));
    s.tap(QStringLiteral("dp-mtype-del"));
    s.tap(QStringLiteral("dp-apply"));
    ASSERT_NE(s.c().muResult(), nullptr);
    EXPECT_EQ(s.textOf(QStringLiteral("dp-codon-label-0")), QString());
    s.tap(QStringLiteral("dp-codon-1"));
    s.tap(QStringLiteral("dp-mbase-0"));
    s.tap(QStringLiteral("dp-mtype-ins"));
    s.tap(QStringLiteral("dp-mnew-a"));
    s.tap(QStringLiteral("dp-apply"));
    EXPECT_EQ(s.c().muResult()->mutated().size(), 16);
    EXPECT_TRUE(s.shown(QStringLiteral("dp-codon-5")));
    EXPECT_FALSE(s.shown(QStringLiteral("dp-codon-6")));
}

TEST(DpScreenTest, CodonTableListsTheSixtyFourCodonsAndHighlightsOne)
{
    const SimReadableContent page = dpCodonTableContent(u8("ГУГ"), false);
    ASSERT_NE(page.extra, nullptr);
    QGraphicsScene scene;
    scene.addItem(page.extra);
    int lines = 0, highlighted = 0;
    for (QGraphicsItem* item : scene.items()) {
        auto* w = dynamic_cast<QGraphicsWidget*>(item);
        if (!w)
            continue;
        if (w->objectName().startsWith(QStringLiteral("dp-line-")))
            ++lines;
        if (w->objectName() == QStringLiteral("dp-table-hi")) {
            ++highlighted;
            EXPECT_EQ(firstTextIn(w), u8("ГУГ Вал"));
        }
    }
    EXPECT_EQ(lines, 64);
    EXPECT_EQ(highlighted, 1);
    const SimReadableContent none = dpCodonTableContent(QString(), false);
    QGraphicsScene other;
    other.addItem(none.extra);
    for (QGraphicsItem* item : other.items())
        if (auto* w = dynamic_cast<QGraphicsWidget*>(item))
            EXPECT_NE(w->objectName(), QStringLiteral("dp-table-hi"));
}

TEST(DpScreenTest, TaskBoxSkipsToTheEndAndRestarts)
{
    DpScreen s;
    s.open();
    s.tap(QStringLiteral("dp-task"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-task-badge")), u8("1/5"));
    EXPECT_TRUE(s.shown(QStringLiteral("dp-task-hint")));
    for (int i = 0; i < 5; ++i)
        s.tap(QStringLiteral("dp-task-skip"));
    EXPECT_TRUE(s.c().tasksDone());
    EXPECT_EQ(s.textOf(QStringLiteral("dp-task-text")), u8("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
    s.tap(QStringLiteral("dp-task-restart"));
    EXPECT_EQ(s.textOf(QStringLiteral("dp-task-badge")), u8("1/5"));
    EXPECT_EQ(s.c().mode(), DpMode::replication);
}

// The translation picture paints without a fault on a canvas narrower than 18 px per codon,
// where the tRNA scale has no valid range.
TEST(DpDrawingExtra, TranslationPaintsOnATinyCanvasAndTheTrnaScaleStaysInItsRange)
{
    EXPECT_EQ(DpTranslationPainter::trnaScale(5, 0.2), 0.3);
    EXPECT_EQ(DpTranslationPainter::trnaScale(0.1, 1.3), 0.3);
    EXPECT_EQ(DpTranslationPainter::trnaScale(0.8, 1.3), 0.8);
    EXPECT_EQ(DpTranslationPainter::trnaScale(2, 1.3), 1.3);
    DpRibosomeRun run(dpGenes()[1].mrna());
    run.pickAnticodon(dpAnticodon(run.codon()));
    for (const QSizeF size : {QSizeF(84, 60), QSizeF(560, 300)}) {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        DpTranslationPainter(run, 0.5, 0, false).paint(p, size);
        DpTranscriptionPainter(dpGenes()[0], {}, 0, false, false).paint(p, size);
    }
    // Widths whose doubled values round alike share one recorded backdrop.
    EXPECT_EQ(dpNucleusKey(QSizeF(300.1, 200)), dpNucleusKey(QSizeF(300.2, 200)));
    EXPECT_NE(dpNucleusKey(QSizeF(300.1, 200)), dpNucleusKey(QSizeF(300.4, 200)));
}

// Each lesson record the biology catalogue ships opens the screen at its own start: the record is
// read as the catalogue reads it and built by the dispatcher, as the list's card opens it.
TEST(DpScreenTest, EveryLessonRecordOfTheCatalogueOpensAtItsStart)
{
    struct Case {
        const char* ending;
        DpMode mode;
        DpRepView view;
        int task;  // -1: task mode off
        const char* stage;
    };
    const Case cases[] = {
        {"-meselson", DpMode::replication, DpRepView::meselson, -1, "dp-scale"},
        {"-replikats", DpMode::replication, DpRepView::fork, 0, "dp-fork"},
        {"-transkripts", DpMode::transcription, DpRepView::fork, 1, "dp-transcription"},
        {"-translyats", DpMode::translation, DpRepView::fork, -1, "dp-translation"},
        {"-mutats", DpMode::mutation, DpRepView::fork, 2, "dp-mutation"},
        {"-hadur", DpMode::mutation, DpRepView::fork, 3, "dp-mutation"},
        {"-huree", DpMode::mutation, DpRepView::fork, 4, "dp-mutation"},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> lessons = shippedBioSimulators("bio_dna_protein");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        const auto record = std::find_if(lessons.begin(), lessons.end(), [&](const Simulator& s) {
            return s.slug.endsWith(QLatin1String(c.ending));
        });
        ASSERT_NE(record, lessons.end()) << "no shipped record ends in " << c.ending;
        EXPECT_FALSE(record->title.isEmpty());
        EXPECT_FALSE(record->summary.isEmpty());
        EXPECT_FALSE(record->description.isEmpty());
        SimScreenOf<BioDnaProteinSimulator> s;
        s.openRecord(*record);
        ASSERT_TRUE(s.screen);
        const DpController& dp = s.screen->controller();
        EXPECT_EQ(dp.mode(), c.mode);
        EXPECT_EQ(dp.repView(), c.view);
        EXPECT_EQ(dp.tasksOn(), c.task >= 0);
        if (c.task >= 0) {
            EXPECT_EQ(dp.taskIndex(), c.task);
            EXPECT_EQ(dp.taskPillText(), QStringLiteral("Даалгавар %1/5").arg(c.task + 1));
        }
        if (c.mode == DpMode::mutation)
            EXPECT_EQ(dp.muGene(), c.task == 4 ? kDpGeneExample : kDpGeneHemoglobin);
        EXPECT_TRUE(s.shown(QString::fromLatin1(c.stage))) << c.stage;
        EXPECT_FALSE(s.shown(QStringLiteral("bio-not-yet")));
    }
    // The plain record opens the fork with task mode off, and no two records share a slug.
    const auto plain = std::find_if(lessons.begin(), lessons.end(), [](const Simulator& s) {
        return s.id == QLatin1String("bio-sim-dnh-uurag");
    });
    ASSERT_NE(plain, lessons.end());
    EXPECT_EQ(dpStartForSlug(plain->slug), DpStart{});
    QSet<QString> slugs;
    for (const Simulator& sim : lessons) {
        EXPECT_FALSE(slugs.contains(sim.slug)) << sim.slug.toStdString();
        slugs.insert(sim.slug);
    }
    EXPECT_EQ(lessons.size(), std::size(cases) + 1);
}

// Under a view's scale, where whole pixels of the drawing are not whole pixels of the window, the
// moving parts (ribosome, tRNA, beads, the leaving strands) are drawn from one image each wherever
// they move, both beads of the twice-read glutamate included; and the frames the screen keeps a
// still face for look like the frame drawn in full.
TEST(DpDrawingExtra, MovingPartsBlitOneImageEachAndKeptFramesAreTheFullFrame)
{
    DpRibosomeRun run(dpGenes()[kDpGeneHemoglobin].mrna());
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(run.pickAnticodon(dpAnticodon(run.codon())).ok);
    ASSERT_EQ(run.aminos().size(), 6u);
    QStringList mrna;
    for (const QChar b : dpGenes()[kDpGeneExample].mrna())
        mrna << QString(b);
    struct Case {
        const char* name;
        std::function<platform::ui::PainterPtr(int frame)> make;
    };
    const Case cases[] = {
        {"translation", [&](int i) { return std::make_shared<DpTranslationPainter>(run, 0.2 + 0.01 * i, 0, false); }},
        {"transcription", [&](int i) {
             return std::make_shared<DpTranscriptionPainter>(dpGenes()[kDpGeneExample], mrna, 0.3 + 0.004 * i, false, false);
         }},
    };
    // The screen's translation stage at 1280 × 720 is drawn 1.63 times its size.
    const QSizeF size(392, 206);
    const QSize pixels(639, 336);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene(QRectF(QPointF(0, 0), size));
        auto* view = new platform::ui::PainterView;
        view->setGeometry(QRectF(QPointF(0.3, 0.6), size));
        scene.addItem(view);
        QImage kept(pixels, QImage::Format_ARGB32_Premultiplied);
        const auto frame = [&](int i) {
            view->setPainter(c.make(i));
            kept.fill(Qt::white);
            QPainter p(&kept);
            // The app's view draws anti-aliased.
            p.setRenderHint(QPainter::Antialiasing, true);
            scene.render(&p, QRectF(kept.rect()), scene.sceneRect(), Qt::IgnoreAspectRatio);
        };
        frame(0);
        frame(1);
        const int renders = bio::bkPictureImageRenders();
        // Forty frames move the ribosome and the beads across several device pixels.
        for (int i = 2; i <= 40; ++i)
            frame(i);
        EXPECT_EQ(bio::bkPictureImageRenders(), renders);

        QImage full(pixels, QImage::Format_ARGB32_Premultiplied);
        full.fill(Qt::white);
        QPainter p(&full);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setTransform(QTransform::fromScale(pixels.width() / size.width(), pixels.height() / size.height()));
        p.translate(0.3, 0.6);
        c.make(40)->paint(p, size);
        p.end();
        int worst = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb a = kept.pixel(x, y), b = full.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1);
    }
}

namespace {

// Every fitted text on the screen that is cut, drawn below 8 window pixels at `factor` (none
// given: any size), or reaching out of the button it labels, and every button standing out of
// its panel.
QString unreadableTexts(const QGraphicsScene& scene, std::optional<double> factor)
{
    QStringList faults;
    for (QGraphicsItem* item : scene.items()) {
        if (auto* b = dynamic_cast<BioButton*>(item); b && b->isVisible()) {
            for (QGraphicsItem* up = b->parentItem(); up; up = up->parentItem()) {
                if (!dynamic_cast<BioCard*>(up))
                    continue;
                if (!up->sceneBoundingRect().adjusted(-1, -1, 1, 1).contains(b->sceneBoundingRect()))
                    faults << b->objectName() + QStringLiteral(": out of its panel");
                break;
            }
        }
        auto* t = dynamic_cast<FitText*>(item);
        if (!t || !t->isVisible() || t->shownText().trimmed().isEmpty())
            continue;
        const QString name = t->shownText().left(40);
        if (t->paragraphExceeded())
            faults << name + QStringLiteral(": cut");
        const double px = t->paragraphFontPx() * t->sceneTransform().m22() * factor.value_or(1);
        if (factor && px < 8 - 1e-6)
            faults << name + QStringLiteral(": %1 px").arg(px, 0, 'f', 1);
        const QRectF box = t->sceneBoundingRect();
        for (QGraphicsItem* up = t->parentItem(); up; up = up->parentItem()) {
            if (!dynamic_cast<BioButton*>(up))
                continue;
            if (!up->sceneBoundingRect().adjusted(-1, -1, 1, 1).contains(box))
                faults << name + QStringLiteral(": out of its button");
            break;
        }
    }
    return faults.join(QLatin1Char('\n'));
}

// The size of the screen's title in window pixels at `factor`, 0 when it is not shown. The title
// shrinks to the room the header leaves beside it.
double titlePx(const QGraphicsScene& scene, double factor)
{
    const QStringList titles{zirvel::tr(QStringLiteral("ДНХ-ээс уураг\nхүртэл")),
                             zirvel::tr(QStringLiteral("ДНХ-ээс уураг хүртэл"))};
    for (QGraphicsItem* item : scene.items())
        if (auto* t = dynamic_cast<platform::ui::TextBlock*>(item);
            t && t->isVisible() && titles.contains(t->text()))
            return t->font().pixelSize() * t->sceneTransform().m22() * factor;
    return 0;
}

}  // namespace

// The task box, the controls and the stage labels hold their texts whole in every language, in
// every task and in the window sizes a learner meets: the 800×450 of a 1280×720 or 854×480 window
// (drawn at ×1.07 in the smaller), the 667×375 of a 1334×750 window zoomed to twice the size, and
// a 1280×720 window at the largest zoom, where the whole frame is shrunk. A window narrower than
// 667 is not zoomed at all: there the texts only have to stand whole inside their buttons and
// panels; the screen's title, beside the mode tabs and the task pill, is never drawn below 8 px
// either. Before, task texts and hints ended in an ellipsis or were set at 7.5 px, mutation types
// broke their labels over two lines that stood out of the buttons, and in a 640×360 window the
// Kyrgyz translation panel's two actions stacked and «Кайра» stood below the panel.
TEST(DpScreenTest, TaskBoxAndControlsHoldTheirTextsInEveryLanguageAndSize)
{
    struct Size {
        QSizeF layout;
        std::optional<double> factor;  // none: the 8 px floor is not checked
    };
    const double zoomed = desktopZoomFor(QSizeF(1280, 720), DesktopZoom::levels.back());
    const Size sizes[] = {{{800, 450}, 480 / 450.0},
                          {{667, 375}, 2.0},
                          {QSizeF(1280, 720) / zoomed, zoomed},
                          {{640, 360}, std::nullopt}};
    struct State {
        const char* ending;
        std::optional<DpMode> then;  // a mode chosen after the lesson opened
        DpPickMode pick = DpPickMode::trna;
    };
    const State states[] = {
        {"-replikats", std::nullopt},
        {"-transkripts", std::nullopt},
        {"-transkripts", DpMode::translation},
        {"-transkripts", DpMode::translation, DpPickMode::amino},
        {"-mutats", std::nullopt},
        {"-hadur", std::nullopt},
        {"-huree", std::nullopt},
    };
    for (const QString& language : AppLocale::supportedCodes()) {
        zirvel::test::runTask(L10n::current().load(language));
        for (const Size& size : sizes) {
            for (const State& state : states) {
                SCOPED_TRACE(testing::Message() << language.toStdString() << " " << size.layout.width()
                                                << "x" << size.layout.height() << " " << state.ending
                                                << (state.then ? " then translation" : "")
                                                << (state.pick == DpPickMode::amino ? ", amino acids" : ""));
                DpScreen s;
                s.SimScreenOf::open(size.layout, [&] {
                    Simulator record = simTestRecord("sim-bio-dna-protein", "bio_dna_protein", "#5B7DB1");
                    record.slug = QStringLiteral("bio-dnkh-ees-uurag") + QLatin1String(state.ending);
                    return new BioDnaProteinSimulator(record, [](LabSound) {});
                });
                if (state.then)
                    s.c().setMode(*state.then);
                if (state.pick != DpPickMode::trna)
                    s.c().setPickMode(state.pick);
                QCoreApplication::processEvents();
                ASSERT_TRUE(s.shown(QStringLiteral("dp-task-box")));
                EXPECT_TRUE(s.shown(QStringLiteral("dp-task-hint")));
                EXPECT_EQ(unreadableTexts(s.scene, size.factor).toStdString(), "");
                if (size.factor)
                    EXPECT_GE(titlePx(s.scene, *size.factor), 8);
                // The stage keeps the room above the grown task box.
                auto* stage = s.find(QStringLiteral("dp-stage"));
                auto* box = s.find(QStringLiteral("dp-task-box"));
                ASSERT_TRUE(stage && box);
                EXPECT_LE(stage->sceneBoundingRect().bottom(), box->sceneBoundingRect().top());
                EXPECT_GE(stage->sceneBoundingRect().height(), 1.4 * box->sceneBoundingRect().height());
            }
        }
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// The template strand's chip stands in the free band above the template strand, on no base of
// either strand, in both window sizes and with the task box grown under the stage (it stood
// 27 px above the template line and covered the coding strand's first bases).
TEST(DpScreenTest, TheTemplateChipCoversNoBase)
{
    const QSizeF sizes[] = {{800, 450}, {667, 375}, {1280, 720}};
    for (const char* ending : {"", "-transkripts"}) {
        for (const QSizeF& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << ending);
            DpScreen s;
            s.SimScreenOf::open(size, [&] {
                Simulator record = simTestRecord("sim-bio-dna-protein", "bio_dna_protein", "#5B7DB1");
                record.slug = QStringLiteral("bio-dnkh-ees-uurag") + QLatin1String(ending);
                return new BioDnaProteinSimulator(record, [](LabSound) {});
            });
            s.c().setMode(DpMode::transcription);
            QCoreApplication::processEvents();
            auto* view = s.find<platform::ui::PainterView>(QStringLiteral("dp-transcription"));
            auto* label = s.find(QStringLiteral("dp-template-chip"));
            ASSERT_TRUE(view && label);
            const QRectF chip = view->mapFromItem(label->parentItem(),
                                                  static_cast<QGraphicsWidget*>(label->parentItem())->rect())
                                    .boundingRect();
            const DpTranscriptionGeom g(view->size(), s.c().transcription().length());
            const double u = g.unit();
            const QString coding = s.c().transcription().gene().coding;
            const QString tmpl = s.c().transcription().gene().templateStrand();
            EXPECT_LT(chip.right(), g.pore());
            for (int i = 0; i < coding.size(); ++i) {
                // A peg is 18 units wide and hangs 36 (purine) or 24 units under its backbone.
                const auto peg = [&](const QString& base, double y) {
                    return QRectF(g.cx(i) - 9 * u, y, 18 * u, (dpIsPurine(base) ? 36 : 24) * u);
                };
                EXPECT_FALSE(chip.intersects(peg(coding.mid(i, 1), g.codingY()))) << "coding base " << i;
                EXPECT_FALSE(chip.intersects(peg(tmpl.mid(i, 1), g.templateY()))) << "template base " << i;
            }
            EXPECT_LE(chip.bottom(), g.templateTop());
        }
    }
}

// Every lesson in Spanish, French and Polish at the small window and zoomed in twice: the bands' question takes a second line rather than shrinking,
// and the reset button keeps its word whole.
TEST(DpScreenTest, TheLessonsReadWholeInSpanishFrenchPolish)
{
    const QStringList faults = entryFaultsOfKind<BioDnaProteinSimulator>("bio_dna_protein", {"es", "fr", "pl"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
