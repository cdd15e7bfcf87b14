#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/food_tests/model/ft_text.h"
#include "app/features/simulators/sims/food_tests/view/ft_paint.h"
#include "app/features/simulators/sims/food_tests/view/ft_screen.h"
#include "support/ui/item_identity.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/text/text_scale.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <map>

using namespace zirvel;

namespace {

struct FtScreen : SimScreenOf<BioFoodTestsSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720}, const char* slug = "bio-sim-hoolny-shinjilgee")
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord("bio-sim-food-tests", "bio_food_tests", "#C9574A");
            record.slug = QString::fromLatin1(slug);
            return new BioFoodTestsSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    FtController& c() { return screen->controller(); }
    // Lays out what changed and lets go of the parts it replaced.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Frames of 1/60 s, each drawn.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            time.advanceMs(17);
            QCoreApplication::processEvents();
        }
    }
    std::map<QString, int> paints() const
    {
        std::map<QString, int> out;
        int anonymous = 0;
        for (QGraphicsItem* item : scene.items())
            if (auto* v = dynamic_cast<platform::ui::PainterView*>(item); v && v->isVisible()) {
                const QString name = v->objectName().isEmpty() ? QString::number(anonymous++) : v->objectName();
                out[name] += v->paintCount();
            }
        return out;
    }
};

std::set<QString> grown(const std::map<QString, int>& before, const std::map<QString, int>& after)
{
    std::set<QString> out;
    for (const auto& [name, n] : after)
        if (!before.count(name) || before.at(name) != n)
            out.insert(name);
    return out;
}

// While a tube heats only the bath and its clock are drawn again; once nothing heats, the frame
// pulse stops and nothing on the screen repaints.
TEST(FtScreenTest, OnlyTheBathRepaintsWhileATubeHeatsAndNothingAfter)
{
    FtScreen s;
    s.open();
    s.tap(QStringLiteral("ft-food-glucose"));
    s.tap(QStringLiteral("ft-tube-benedict"));
    s.tap(QStringLiteral("ft-act-addSample"));
    s.tap(QStringLiteral("ft-act-addBenedict"));
    s.tap(QStringLiteral("ft-act-heat"));
    ASSERT_TRUE(s.c().ticking());
    s.frames(3);
    const int builds = s.screen->buildCount();
    const auto before = s.paints();
    s.frames(40);
    EXPECT_EQ(grown(before, s.paints()), (std::set<QString>{QStringLiteral("ft-bath-time"), QStringLiteral("ft-bath-view")}));
    EXPECT_EQ(s.screen->buildCount(), builds) << "a heating frame builds nothing";

    // To the end of the heating: the reading finishes (one rebuild for the result), the pulse stops.
    s.frames(5 * 60 + 10);
    EXPECT_FALSE(s.c().ticking());
    EXPECT_FALSE(s.time->framesRunning());
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), LabSound::ding), 1);
    s.frames(2);
    const auto still = s.paints();
    const int stillBuilds = s.screen->buildCount();
    s.time.advanceMs(3000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grown(still, s.paints()).empty());
    EXPECT_EQ(s.screen->buildCount(), stillBuilds);
    ASSERT_TRUE(s.find(QStringLiteral("ft-cell-glucose-benedict")));
}

TEST(FtScreenTest, StepsThroughTheButtonsAndTheResultsTable)
{
    FtScreen s;
    s.open({634, 400});
    EXPECT_TRUE(s.screen->compact());
    // Bread is solid: only the mortar is offered until it is mashed.
    EXPECT_TRUE(s.shown(QStringLiteral("ft-prep")));
    EXPECT_FALSE(s.shown(QStringLiteral("ft-act-addSample")));
    s.tap(QStringLiteral("ft-prep"));
    s.tap(QStringLiteral("ft-act-addSample"));
    s.tap(QStringLiteral("ft-act-addIodine"));
    EXPECT_EQ(s.c().lab().result(FtFood::bread, FtTest::iodine)->mark(), QStringLiteral("+"));
    EXPECT_TRUE(s.shown(QStringLiteral("ft-cell-bread-iodine")));
    EXPECT_EQ(s.textOf(QStringLiteral("ft-hint")), QStringLiteral("Хар хөх — цардуул байна."));
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), LabSound::whoosh), 1);
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), LabSound::drip), 1);
    // A refused step: the warning shows as the notice and lasts 2400 ms.
    s.tap(QStringLiteral("ft-tube-benedict"));
    s.tap(QStringLiteral("ft-act-heat"));
    EXPECT_TRUE(s.shown(QStringLiteral("ft-notice")));
    s.time.advanceMs(2400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.shown(QStringLiteral("ft-notice")));
}

TEST(FtScreenTest, LessonsWithoutTasksOrBath)
{
    FtScreen s;
    s.open({1280, 720}, "bio-sim-vitamin-c");
    EXPECT_FALSE(s.shown(QStringLiteral("ft-mode-1")));
    EXPECT_FALSE(s.shown(QStringLiteral("ft-bath")));
    EXPECT_TRUE(s.shown(QStringLiteral("ft-act-addDcpip")));
}

std::vector<const FitText*> textsUnder(const QGraphicsItem* item)
{
    std::vector<const FitText*> out;
    if (!item)
        return out;
    if (auto* t = dynamic_cast<const FitText*>(item); t && t->isVisible())
        out.push_back(t);
    for (const QGraphicsItem* child : item->childItems())
        for (const FitText* t : textsUnder(child))
            out.push_back(t);
    return out;
}

// A bench with results in three rows: bread by iodine, milk by the emulsion test, egg white by
// the biuret test.
void testThreeFoods(FtScreen& s)
{
    FtController& c = s.c();
    const auto run = [&](FtFood food, FtTest test, std::initializer_list<FtAction> steps) {
        c.washAll();
        c.selectFood(food);
        if (c.lab().needsPrep())
            c.prepare();
        c.selectTest(test);
        for (FtAction a : steps)
            c.act(a);
    };
    run(FtFood::bread, FtTest::iodine, {FtAction::addSample, FtAction::addIodine});
    run(FtFood::milk, FtTest::emulsion, {FtAction::addSample, FtAction::addEthanol, FtAction::pourWater});
    run(FtFood::eggWhite, FtTest::biuret, {FtAction::addSample, FtAction::addNaOH, FtAction::addCuSO4, FtAction::addCuSO4});
    s.settle();
}

// The sizes the table and the rack take are measured from the texts: in every language, at the
// full and the small window and in the compact layout, and with the reading size enlarged, the
// heads hold their turned names, no label of the rack lies over another or is cut, the legend's
// texts are whole, and the rows in view, the newest among them, end above the legend.
// One case per language, so that no case runs long.
class FtEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(FtEveryLanguage, TableAndRackFitTheirTexts)
{
    const QSizeF sizes[] = {{1280, 720}, {854, 480}, {634, 400}};
    const char* code = GetParam();
    for (QSizeF size : sizes)
        for (double reading : {1.0, 1.3}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width())) + " text ×" +
                         std::to_string(reading));
            ShippedLanguage language(code);
            platform::ui::TextScale::setApp(reading);
            FtScreen s;
            s.open(size);
            testThreeFoods(s);
            const FtLab& lab = s.c().lab();
            const double scale = platform::ui::TextScale::at(s.screen);
            const platform::ui::TextStyle head =
                AppText::display(s.screen->compact() ? 12.1 : 10.5, {.weight = 900}).toUi();
            for (FtTest t : lab.tests()) {
                const auto* v = s.find<platform::ui::PainterView>(QStringLiteral("ft-head-") + ftTestId(t));
                ASSERT_TRUE(v);
                EXPECT_GE(v->size().height() + 0.5, platform::ui::singleLineWidth(ftTestName(t), head, scale) + 14)
                    << "the turned name of " << ftTestId(t).toStdString() << " leaves its head";
            }
            std::vector<QRectF> labels;
            for (FtTest t : lab.tests()) {
                const auto* pill = s.find(QStringLiteral("ft-label-") + ftTestId(t));
                ASSERT_TRUE(pill);
                int copies = 0;
                for (QGraphicsItem* item : s.scene.items())
                    if (auto* w = dynamic_cast<QGraphicsWidget*>(item); w && w->objectName() == pill->objectName())
                        ++copies;
                EXPECT_EQ(copies, 1);
                for (const FitText* text : textsUnder(pill))
                    EXPECT_FALSE(text->paragraphExceeded()) << ftTestId(t).toStdString();
                // Staggered pills stand 16 apart and are 18 high: the two units they share
                // carry no text.
                const QRectF box = pill->sceneBoundingRect();
                const double unit = box.height() / 18;
                const QRectF r = box.adjusted(0, unit, 0, -unit);
                for (const QRectF& other : labels)
                    EXPECT_FALSE(r.adjusted(0.5, 0.5, -0.5, -0.5).intersects(other))
                        << ftTestId(t).toStdString() << " " << r.x() << "," << r.y() << " " << r.width() << "x"
                        << r.height() << " over " << other.x() << "," << other.y() << " " << other.width();
                labels.push_back(r);
            }
            const auto* legend = s.find(QStringLiteral("ft-legend-key"));
            ASSERT_TRUE(legend);
            for (const FitText* text : textsUnder(legend))
                EXPECT_FALSE(text->paragraphExceeded()) << text->shownText().toStdString();
            for (FtFood f : {FtFood::bread, FtFood::milk, FtFood::eggWhite}) {
                const auto* cell = s.find(QStringLiteral("ft-cell-") + ftFoodId(f) + QLatin1Char('-') +
                                          ftTestId(f == FtFood::bread  ? FtTest::iodine
                                                   : f == FtFood::milk ? FtTest::emulsion
                                                                       : FtTest::biuret));
                // The oldest rows may leave the view where the legend takes room; the newest
                // stays.
                if (f == FtFood::eggWhite)
                    ASSERT_TRUE(cell) << "the newest row is out of view";
                if (cell)
                    EXPECT_LE(cell->sceneBoundingRect().bottom(), legend->sceneBoundingRect().top());
            }
            platform::ui::TextScale::setApp(1);
        }
}

namespace {

// What keeps the shown answers bar from reading as the learner needs it: a word broken or cut, and
// an option's letters below 9 of the screen's units.
std::string answerFaults(const FtScreen& x)
{
    QStringList faults = x.cutTexts(true);
    for (int i = 0;
         const QGraphicsWidget* option = x.find(QStringLiteral("ft-answer-") + QString::number(i));
         ++i) {
        QList<QGraphicsItem*> items{const_cast<QGraphicsWidget*>(option)};
        while (!items.isEmpty()) {
            QGraphicsItem* item = items.takeLast();
            items += item->childItems();
            if (const auto* text = dynamic_cast<const FitText*>(item);
                text && text->isVisible() && text->fittedSize() < 9)
                faults << QStringLiteral("%1 at %2").arg(text->shownText()).arg(text->fittedSize());
        }
    }
    return faults.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace

// The answers of the three tasks that ask for one, in each language, in the app's wide and smallest
// windows: every option keeps its words whole and at least 9 («Яблочный сок» shrank to 7 and broke
// inside a word).
TEST_P(FtEveryLanguage, TheAnswersKeepTheirWordsAndTheirSize)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window : {Window{{1280, 720}, 1.6}, Window{{854, 480}, 480 / 450.0}}) {
        SCOPED_TRACE(testing::Message() << GetParam() << " at " << window.size.width());
        FtScreen x;
        x.open(QSizeF(window.size) / window.zoom);
        x.zoom(x.screen, window.size, window.zoom);
        x.c().setMode(true);
        x.c().nextTask();
        for (const FtTask task : {FtTask::unknown, FtTask::mostSugar, FtTask::vitaminC}) {
            x.c().nextTask();
            x.settle();
            ASSERT_EQ(x.c().currentTask(), task);
            ASSERT_TRUE(x.shown(QStringLiteral("ft-answer-0")));
            EXPECT_EQ(answerFaults(x), "") << int(task);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FtScreenTest, FtEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// The notice of a step goes, and a reading that finishes in the bath renews its own row and
// step button; the other rows and the table stay as they are.
// In the compact layout a tested row reads out as one sentence; an untested one has no page.
TEST(FtScreenTest, AFinishedReadingRenewsOnlyItsRow)
{
    FtScreen s;
    s.open({634, 400});
    testThreeFoods(s);
    FtController& c = s.c();
    c.washAll();
    c.selectFood(FtFood::milk);
    c.selectTest(FtTest::benedict);
    c.act(FtAction::addSample);
    c.act(FtAction::addBenedict);
    c.act(FtAction::heat);
    s.settle();
    const QGraphicsItem* bread = s.find(QStringLiteral("ft-cell-bread-iodine"));
    const QGraphicsItem* head = s.find(QStringLiteral("ft-head-iodine"));
    const QGraphicsItem* sample = s.find(QStringLiteral("ft-act-addSample"));
    ASSERT_TRUE(bread && head && sample);
    const auto breadMark = test_support::markItem(const_cast<QGraphicsItem*>(bread));
    const auto headMark = test_support::markItem(const_cast<QGraphicsItem*>(head));
    const auto sampleMark = test_support::markItem(const_cast<QGraphicsItem*>(sample));
    ASSERT_TRUE(s.shown(QStringLiteral("ft-notice")));
    const int builds = s.screen->buildCount();
    // The heating notice goes in place.
    s.frames(kFtNoticeMs / 17 + 2);
    s.settle();
    EXPECT_FALSE(s.shown(QStringLiteral("ft-notice")));
    ASSERT_FALSE(c.lab().result(FtFood::milk, FtTest::benedict)) << "the reading finished too early for the test";
    s.frames(5 * 60 - kFtNoticeMs / 17 + 8);
    s.settle();
    ASSERT_TRUE(c.lab().result(FtFood::milk, FtTest::benedict));
    EXPECT_TRUE(s.shown(QStringLiteral("ft-cell-milk-benedict")));
    EXPECT_EQ(s.textOf(QStringLiteral("ft-act-heat")), c.actionText(FtAction::heat));
    EXPECT_TRUE(test_support::isMarked(s.find(QStringLiteral("ft-cell-bread-iodine")), breadMark)) << "another row was made again";
    EXPECT_TRUE(test_support::isMarked(s.find(QStringLiteral("ft-head-iodine")), headMark)) << "the table was made again";
    EXPECT_TRUE(test_support::isMarked(s.find(QStringLiteral("ft-act-addSample")), sampleMark)) << "a step that did not change was made again";
    EXPECT_EQ(s.screen->buildCount(), builds) << "the screen was laid out again";

    const auto* row = s.find<SimReadableTap>(QStringLiteral("ft-row-milk"));
    ASSERT_TRUE(row);
    const SimReadableContent page = row->content();
    EXPECT_EQ(page.paragraphs, QStringList{ftRowSentence(c.lab(), FtFood::milk)});
    EXPECT_TRUE(page.paragraphs.front().contains(QStringLiteral("Эмульс — ")));
    c.selectFood(FtFood::rice);
    s.settle();
    EXPECT_TRUE(s.shown(QStringLiteral("ft-row-bread")));
    EXPECT_FALSE(s.shown(QStringLiteral("ft-row-rice"))) << "a row without results has nothing to read";
}

// A done step keeps its check's corner free and its label's words whole: it shrinks rather than
// break «Бенедикт» or «Халаасан» in two, even at a large reading size in a small window.
TEST(FtScreenTest, DoneStepsKeepTheirWordsWhole)
{
    for (const char* code : {"mn", "en", "de"})
        for (const QSizeF size : {QSizeF(854, 480), QSizeF(700, 400), QSizeF(634, 400)})
            for (double reading : {1.0, 1.3}) {
                SCOPED_TRACE(std::string(code) + " " + std::to_string(int(size.width())) + " text ×" +
                             std::to_string(reading));
                ShippedLanguage language(code);
                platform::ui::TextScale::setApp(reading);
                FtScreen s;
                s.open(size);
                FtController& c = s.c();
                c.selectFood(FtFood::glucose);
                c.selectTest(FtTest::benedict);
                for (FtAction a : {FtAction::addSample, FtAction::addBenedict, FtAction::heat})
                    c.act(a);
                for (int i = 0; i < 60 && c.ticking(); ++i)
                    c.tick(0.1);
                s.settle();
                for (FtAction a : {FtAction::addSample, FtAction::addBenedict, FtAction::heat}) {
                    const auto* button = s.find(QStringLiteral("ft-act-") + ftActionId(a));
                    ASSERT_TRUE(button);
                    const auto texts = textsUnder(button);
                    ASSERT_EQ(texts.size(), 1u);
                    const FitText* text = texts.front();
                    const platform::ui::TextStyle style = text->style().withSize(text->fittedSize()).toUi();
                    // A compound may break after its hyphen («Benedict-|Reagenz»).
                    for (const QString& word :
                         text->shownText().split(QRegularExpression(QStringLiteral("\\s+|(?<=-)")), Qt::SkipEmptyParts))
                        EXPECT_LE(platform::ui::singleLineWidth(word, style, text->effectiveTextScale()),
                                  text->size().width() + 0.5)
                            << word.toStdString() << " is broken in two";
                }
                platform::ui::TextScale::setApp(1);
            }
}

// The tubes stand on the rack at the foot of the stage, no taller than 170; a tube in the bath
// leaves its word at 22.5 % of its slot, turned upwards in the compact layout.
TEST(FtScreenTest, TubesStandOnTheRackAndTheBathWordKeepsItsPlace)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(634, 400)}) {
        SCOPED_TRACE(size.width());
        FtScreen s;
        s.open(size);
        s.tap(QStringLiteral("ft-food-glucose"));
        s.tap(QStringLiteral("ft-tube-benedict"));
        s.tap(QStringLiteral("ft-act-addSample"));
        s.tap(QStringLiteral("ft-act-addBenedict"));
        s.tap(QStringLiteral("ft-act-heat"));
        s.settle();
        const auto* slot = s.find<QGraphicsWidget>(QStringLiteral("ft-tube-benedict"));
        const auto* other = s.find<QGraphicsWidget>(QStringLiteral("ft-tube-iodine"));
        const auto* label = s.find<QGraphicsWidget>(QStringLiteral("ft-label-iodine"));
        ASSERT_TRUE(slot && other && label);
        // The frame shows the body scaled: heights in the screen's own units, places in the scene's.
        const QRectF box = slot->sceneBoundingRect();
        const double scale = box.height() / slot->size().height();
        EXPECT_LE(slot->size().height(), 170.0);
        EXPECT_GE(slot->size().height(), 30.0);
        EXPECT_NEAR(other->sceneBoundingRect().bottom() + (7 + 3) * scale, label->sceneBoundingRect().top(), 1.5)
            << "the tubes stand on the rack's wood just over their labels";
        const bool compact = size.width() < 700;
        EXPECT_EQ(s.shown(QStringLiteral("ft-bath-word-benedict")), compact);
        if (!compact) {
            const auto texts = textsUnder(slot);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts.front()->shownText(), tr(QStringLiteral("баннд")));
            EXPECT_FALSE(texts.front()->paragraphExceeded());
            EXPECT_NEAR(texts.front()->sceneBoundingRect().center().y() - box.top(), 0.225 * box.height(), 0.5);
        }
    }
}

// The beaker behind the tubes and the ovals of the steam come from kept pictures while they
// heat; a frame drawn from them is the frame drawn in full to a level of rounding.
int worstLevel(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

QImage bathFrame(const FtBathPainter& bath, QPointF at = {3, 4})
{
    QImage img(90, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(0xFFFFF1DD);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(at);
    bath.paint(p, QSizeF(84, 190));
    return img;
}

TEST(FtPaintTest, KeptBeakerDrawsTheFullFrame)
{
    FtReading blue;
    blue.color = 0xFF4FC3F7;
    blue.fill = 0.4;
    FtReading brown = blue;
    brown.color = 0xFFB9772A;
    // Steps across a cycle of the steam: low and high in its rise, faint and strong.
    for (const double minutes : {0.0, 0.5, 1.0, 1.6}) {
        SCOPED_TRACE(minutes);
        const FtBathPainter bath({blue, brown}, minutes);
        const unsigned before = platform::ui::partsFromImages();
        const QImage full = bathFrame(bath);  // first seen: drawn in full
        bathFrame(bath);
        const QImage kept = bathFrame(bath);
        EXPECT_GE(platform::ui::partsFromImages() - before, 3u + 8u)
            << "the beaker and the steam's eight ovals came from their kept pictures";
        EXPECT_LE(worstLevel(full, kept), 1);
    }
}

// A step of the steam alone repaints the two wisps' places: every pixel the step changes lies in
// them. A changed tube repaints the whole bath.
TEST(FtPaintTest, ASteamStepRepaintsOnlyTheWisps)
{
    FtReading blue;
    blue.color = 0xFF4FC3F7;
    blue.fill = 0.4;
    const QSizeF box(84, 190);
    for (const double minutes : {0.2, 0.9, 1.6}) {
        SCOPED_TRACE(minutes);
        const FtBathPainter then({blue}, minutes);
        const double next = (ftSteamStep(minutes) + 1.5) / (0.6 * kFtSteamSteps);
        const FtBathPainter now({blue}, next);
        ASSERT_NE(ftSteamStep(next), ftSteamStep(minutes));
        const auto areas = now.changedAreas(then, box);
        ASSERT_TRUE(areas);
        ASSERT_EQ(areas->size(), 2u);
        double covered = 0;
        for (const QRectF& r : *areas)
            covered += r.width() * r.height();
        EXPECT_LT(covered, 0.6 * box.width() * box.height()) << "the beaker is not drawn again";
        // Both frames from kept parts (a part is kept once seen twice), as a running bath draws
        // them: a part drawn in full the first time may differ from its kept picture by a level.
        for (int seen = 0; seen < 2; ++seen) {
            bathFrame(then, {0, 0});
            bathFrame(now, {0, 0});
        }
        const QImage a = bathFrame(then, {0, 0}), b = bathFrame(now, {0, 0});
        int outside = 0;
        for (int y = 0; y < int(box.height()); ++y)
            for (int x = 0; x < int(box.width()); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                const QRectF px(x, y, 1, 1);
                if (std::none_of(areas->begin(), areas->end(), [&](const QRectF& r) { return r.contains(px); }))
                    ++outside;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_TRUE(FtBathPainter({blue}, minutes).changedAreas(then, box)->empty());
    }
    FtReading green = blue;
    green.color = 0xFF66BB6A;
    EXPECT_FALSE(FtBathPainter({green}, 1).changedAreas(FtBathPainter({blue}, 1), box)) << "a new colour repaints it all";
    EXPECT_FALSE(FtBathPainter({blue, blue}, 1).changedAreas(FtBathPainter({blue}, 1), box));
}

// Drawing rules: what a tube shows decides its repaint, not its words.
TEST(FtPaintTest, RepaintRulesAndEmptyBoxes)
{
    FtReading a;
    a.color = 0xFF3A62C9;
    a.fill = 0.3;
    FtReading b = a;
    b.word = QStringLiteral("хөх");
    b.sign = FtSign::negative;
    b.problem = FtProblem::dirty;
    EXPECT_FALSE(FtTubePainter(b, false, false).shouldRepaint(FtTubePainter(a, false, false)));
    EXPECT_TRUE(FtTubePainter(a, true, false).shouldRepaint(FtTubePainter(a, false, false)));
    FtReading c = a;
    c.sediment = 0.1;
    EXPECT_TRUE(FtTubePainter(c, false, false).shouldRepaint(FtTubePainter(a, false, false)));
    EXPECT_FALSE(FtBathPainter({a}, 1).shouldRepaint(FtBathPainter({b}, 1)));
    EXPECT_TRUE(FtBathPainter({a}, 1.1).shouldRepaint(FtBathPainter({a}, 1)));
    // Within one step of the steam the bath looks the same.
    EXPECT_FALSE(FtBathPainter({a}, 1.01).shouldRepaint(FtBathPainter({a}, 1)));
    EXPECT_EQ(ftSteamStep(1.0 / 0.6), kFtSteamSteps) << "one cycle of the steam";
    EXPECT_TRUE(FtRackPainter(5, 100, 2, {1}, true).shouldRepaint(FtRackPainter(5, 100, 2, {}, true)));

    EXPECT_EQ(ftTubeScale(QSizeF(40, 3)), 0);
    EXPECT_EQ(ftTubeScale(QSizeF(0, 100)), 0);
    EXPECT_NEAR(ftTubeScale(QSizeF(60, 134.5)), 1, 1e-12);
    EXPECT_EQ(ftSedimentSpecks(0.2), 9);
    EXPECT_EQ(ftSedimentSpecks(0.4), 18);
    EXPECT_EQ(ftSedimentSpecks(1), 18);

    // An empty tube shows only glass; a too short box draws nothing.
    QImage img(60, 140, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paintFtTube(p, QRectF(0, 0, 60, 3), a, false, false);
    }
    EXPECT_EQ(img, [] {
        QImage blank(60, 140, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }());
    QImage liquid = img, glass = img;
    {
        QPainter p(&liquid);
        paintFtTube(p, QRectF(0, 0, 60, 140), a, false, false);
        QPainter q(&glass);
        paintFtTube(q, QRectF(0, 0, 60, 140), FtReading{}, false, false);
    }
    const QColor inside = liquid.pixelColor(30, 120);
    EXPECT_GT(inside.blue(), inside.red() + 40) << "the DCPIP blue fills the tube's foot";
    EXPECT_LT(qAbs(glass.pixelColor(30, 120).blue() - glass.pixelColor(30, 120).red()), 40);
}

}  // namespace

// A lesson that offers a few foods or tests lays the bench out as tall as the whole lab's: its
// stage, buttons and hint reach as far down the window, not a band in its middle.
TEST(FtScreenTest, AFocusedLessonFillsTheWindowAsTheWholeLabDoes)
{
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        FtScreen full;
        full.open(size);
        const auto* fullHint = full.find(QStringLiteral("ft-hint"));
        ASSERT_TRUE(fullHint);
        const double bottom = fullHint->sceneBoundingRect().bottom();
        for (const char* slug : {"bio-hoolny-shinjilgee-tsardool", "bio-hoolny-shinjilgee-ur",
                                 "bio-hoolny-shinjilgee-vitamin"}) {
            SCOPED_TRACE(std::string(slug) + " " + std::to_string(int(size.width())));
            FtScreen s;
            s.open(size, slug);
            const auto* hint = s.find(QStringLiteral("ft-hint"));
            ASSERT_TRUE(hint);
            EXPECT_GE(hint->sceneBoundingRect().bottom(), bottom - 0.03 * size.height());
            EXPECT_EQ(s.layoutFaults(), QStringList());
        }
    }
}

// Every lesson in Spanish at the small window and zoomed in twice: every sample's name on the shelf reads whole at 9 px.
TEST(FtScreenTest, TheLessonsReadWholeInSpanish)
{
    const QStringList faults = entryFaultsOfKind<BioFoodTestsSimulator>("bio_food_tests", {"es"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The task overlays are pressed where they stand: the answers bar along the stage's foot with its
// options, the success badge with its next button over the stage's foot (4 in from its sides),
// the all-done badge centred just above the foot; each press reaches its control through whatever
// else the stage draws, in the wide window and in the compact one.
TEST(FtScreenTest, TheTaskOverlaysAreReachedWhereTheyStand)
{
    using F = FtFood;
    using T = FtTest;
    using A = FtAction;
    struct Window {
        QSize size;
        double zoom;
    };
    // As the app zooms them (720 / 450, 480 / 450), and a small window.
    for (const Window window :
         {Window{{1280, 720}, 1.6}, Window{{854, 480}, 480 / 450.0}, Window{{667, 375}, 1.0}}) {
        SCOPED_TRACE(testing::Message() << window.size.width() << " ×" << window.zoom);
        FtScreen x;
        x.open(QSizeF(window.size) / window.zoom);
        x.zoom(x.screen, window.size, window.zoom);
        x.settle();
        const auto rectOf = [&x](const char* key) {
            const QGraphicsWidget* w = x.find(QString::fromLatin1(key));
            return w ? w->mapRectToScene(w->rect()) : QRectF();
        };
        const auto readsWhole = [&x](const char* state) {
            EXPECT_EQ(x.cutTexts(true).join(QStringLiteral(" | ")).toStdString(), "") << state;
        };
        const auto hisses = [&x] {
            return int(std::count(x.sounds.begin(), x.sounds.end(), LabSound::hiss));
        };
        // The stage's foot: the bath column stands on it, beside the rack. Distances in the
        // screen's own units, as the window zooms them.
        const auto stageFoot = [&] { return rectOf("ft-bath").bottom(); };
        const double unit = x.find(QStringLiteral("ft-bath"))->sceneTransform().m22();
        x.tap(QStringLiteral("ft-mode-1"));
        x.settle();
        ASSERT_EQ(x.c().currentTask(), FtTask::milk);
        EXPECT_FALSE(x.shown(QStringLiteral("ft-answer-0"))) << "the milk task asks for no answer";

        // The milk task is solved at the bench; its badge and next button stand at the foot.
        x.c().selectFood(F::milk);
        for (const T t : {T::iodine, T::biuret, T::emulsion}) {
            x.c().selectTest(t);
            for (const A a : ftStepsOf(t))
                if (a != A::heat)
                    x.c().act(a);
            if (t == T::biuret)
                x.c().act(A::addCuSO4);
        }
        x.c().selectTest(T::benedict);
        for (const A a : {A::addSample, A::addBenedict, A::heat})
            x.c().act(a);
        x.frames(200);
        x.settle();
        ASSERT_TRUE(x.c().taskSolved()) << x.c().taskHint().value_or(QString()).toStdString();
        ASSERT_TRUE(x.shown(QStringLiteral("ft-task-success")));
        ASSERT_TRUE(x.shown(QStringLiteral("ft-task-next")));
        EXPECT_EQ(x.textOf(QStringLiteral("ft-task-next")), ftText("Дараагийн даалгавар ›"));
        readsWhole("milk solved");
        const QRectF next = rectOf("ft-task-next");
        EXPECT_LT(rectOf("ft-task-success").bottom(), next.top());
        EXPECT_NEAR(next.bottom(), stageFoot(), 4 * unit) << "at the stage's foot";
        x.tap(QStringLiteral("ft-task-next"));
        x.settle();
        EXPECT_EQ(x.c().currentTask(), FtTask::sucrose);
        EXPECT_FALSE(x.shown(QStringLiteral("ft-task-success")));

        // Two skips bring the most-sugar task and its answers bar, the full width of the stage.
        x.tap(QStringLiteral("ft-task-skip"));
        x.settle();
        x.tap(QStringLiteral("ft-task-skip"));
        x.settle();
        ASSERT_EQ(x.c().currentTask(), FtTask::mostSugar);
        for (const char* key : {"ft-answer-0", "ft-answer-1", "ft-answer-2"}) {
            ASSERT_TRUE(x.shown(QString::fromLatin1(key))) << key;
            EXPECT_NEAR(rectOf(key).bottom(), stageFoot(), 4 * unit) << key;
        }
        EXPECT_LT(rectOf("ft-answer-0").right(), rectOf("ft-answer-1").left());
        EXPECT_LT(rectOf("ft-answer-1").right(), rectOf("ft-answer-2").left());
        EXPECT_GT(rectOf("ft-answer-2").right(), rectOf("ft-bath").left())
            << "the bar spans the bath too";
        // The rack's labels and the bath's picture stand clear above the bar.
        const double bar = rectOf("ft-answer-0").top();
        for (const FtTest t : kFtTests)
            if (const QGraphicsWidget* label = x.find(QStringLiteral("ft-label-") + ftTestId(t)))
                EXPECT_LE(label->mapRectToScene(label->rect()).bottom(), bar)
                    << ftTestId(t).toStdString();
        EXPECT_LE(rectOf("ft-bath-view").bottom(), bar);
        EXPECT_EQ(answerFaults(x), "") << "answers";
        // The right answer before the Benedict results is refused with the missing test.
        x.tap(QStringLiteral("ft-answer-2"));
        x.settle();
        EXPECT_EQ(hisses(), 1);
        EXPECT_FALSE(x.c().taskSolved());
        EXPECT_TRUE(x.shown(QStringLiteral("ft-answer-2"))) << "the bar stays for another pick";

        // The vitamin C task: both juices titrated, a wrong pick, then the right one.
        x.tap(QStringLiteral("ft-task-skip"));
        x.settle();
        ASSERT_EQ(x.c().currentTask(), FtTask::vitaminC);
        for (const F f : {F::seaBuckthorn, F::boiledJuice}) {
            x.c().selectFood(f);
            x.c().selectTest(T::dcpip);
            x.c().act(A::addDcpip);
            for (int i = 0; i < 25 && !x.c().lab().result(f, T::dcpip); ++i)
                x.c().act(A::addDrop);
            x.c().wash();
        }
        x.settle();
        x.tap(QStringLiteral("ft-answer-1"));
        x.settle();
        EXPECT_EQ(hisses(), 2);
        EXPECT_EQ(x.textOf(QStringLiteral("ft-task-hint")),
                  ftText("Буруу байна. Цөөн дусал хэрэгтэй бол C витамин их."));
        x.tap(QStringLiteral("ft-answer-0"));
        x.settle();
        ASSERT_TRUE(x.c().taskSolved());
        EXPECT_FALSE(x.shown(QStringLiteral("ft-answer-0"))) << "the badge takes the bar's place";
        EXPECT_EQ(x.textOf(QStringLiteral("ft-task-next")), ftText("Дуусгах"));
        readsWhole("last task solved");
        x.tap(QStringLiteral("ft-task-next"));
        x.settle();
        ASSERT_TRUE(x.c().tasksFinished());
        ASSERT_TRUE(x.shown(QStringLiteral("ft-all-done")));
        EXPECT_EQ(x.textOf(QStringLiteral("ft-all-done")), ftText("Бүх даалгаврыг гүйцэтгэлээ!"));
        readsWhole("all done");
        const QRectF done = rectOf("ft-all-done");
        EXPECT_NEAR(done.bottom(), stageFoot() - 4 * unit, 2 * unit) << "4 above the stage's foot";
        EXPECT_NEAR(done.center().x(), (rectOf("ft-sample").left() + rectOf("ft-bath").right()) / 2,
                    2 * unit)
            << "centred on the stage";
        x.tap(QStringLiteral("ft-task-restart"));
        x.settle();
        EXPECT_EQ(x.c().currentTask(), FtTask::milk);
        EXPECT_FALSE(x.shown(QStringLiteral("ft-all-done")));
    }
}
