#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_layout.h"
#include "app/features/simulators/sims/genetic_cross/view/gc_paint.h"
#include "app/features/simulators/sims/genetic_cross/view/gc_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/layout_builder.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

using namespace zirvel;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct GcScreen : SimScreenOf<BioGeneticCrossSimulator> {
    std::vector<LabSound> sounds;

    void open(QSizeF size = {1280, 720}, const QString& slug = {})
    {
        SimScreenOf::open(size, [this, slug] {
            Simulator record = simTestRecord("bio-sim-erliizjuuleg", "bio_genetic_cross", "#3E9B5F");
            record.slug = slug;
            return new BioGeneticCrossSimulator(record, [this](LabSound x) { sounds.push_back(x); });
        });
    }
    GcController& c() { return screen->controller(); }
};

TEST(GcScreenTest, TheCardsDescribeTheCrossThePickersShow)
{
    GcScreen x;
    x.open();
    EXPECT_FALSE(x.screen->compact());
    EXPECT_EQ(x.textOf(QStringLiteral("gc-gt-ratio")), s("Генотип: 1 YY : 2 Yy : 1 yy"));
    EXPECT_EQ(x.textOf(QStringLiteral("gc-ph-ratio")), s("Фенотип: 3 шар : 1 ногоон"));
    EXPECT_EQ(x.textOf(QStringLiteral("gc-gt-counts")), s("Генотип: —"));
    EXPECT_EQ(x.textOf(QStringLiteral("gc-pct-|шар")), s("—"));
    for (int i = 0; i < 10; ++i)
        x.tap(QStringLiteral("gc-add100"));
    EXPECT_EQ(x.textOf(QStringLiteral("gc-total")), s("1\u00A0000 үр"));
    EXPECT_TRUE(x.shown(QStringLiteral("gc-field-view")));
    // The fly's cross shows each sex on its own, under the organism's words.
    x.tap(QStringLiteral("gc-org-fly"));
    x.tap(QStringLiteral("gc-mom-XRXr"));
    EXPECT_EQ(x.textOf(QStringLiteral("gc-ph-ratio")),
              s("Фенотип: Эм: 1 улаан : 1 цагаан · Эр: 1 улаан : 1 цагаан"));
    EXPECT_EQ(x.textOf(QStringLiteral("gc-total")), s("0 ялаа"));
    EXPECT_TRUE(x.shown(QStringLiteral("gc-count-male|цагаан")));
    // The test mode: a locked test leaves the guesses and the offspring buttons inert.
    x.tap(QStringLiteral("gc-mode-1"));
    ASSERT_EQ(x.c().mode(), GcMode::test);
    EXPECT_EQ(x.textOf(QStringLiteral("gc-subject")), s("Мухар бух: M_"));
    while (!x.c().test().locked()) {
        x.tap(QStringLiteral("gc-add1"));
        if (x.c().test().recessive > 0 || x.c().test().total() >= 7)
            x.tap(x.c().test().recessive > 0 ? QStringLiteral("gc-guess-het")
                                             : QStringLiteral("gc-guess-hom"));
    }
    EXPECT_TRUE(x.shown(QStringLiteral("gc-verdict")));
    auto* add = x.find<BioButton>(QStringLiteral("gc-add1"));
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->isEnabled());
    const QString hidden = x.c().test().hidden().notation(x.c().subject().gene);
    EXPECT_EQ(x.textOf(QStringLiteral("gc-subject")), s("Мухар бух: ") + hidden);
}

// An offspring tap renews only the results card and the bottom bar, in place while the card
// keeps its shape: what the screen then shows must be what building every card anew shows.
struct Shown {
    QImage image;
    std::vector<std::pair<QString, QString>> texts;  // where (rounded) and what, sorted
};

Shown shownOn(GcScreen& x)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    x.run(kGcGrowMs + 40);
    QCoreApplication::processEvents();
    Shown shown;
    for (QGraphicsItem* item : x.scene.items()) {
        auto* t = dynamic_cast<FitText*>(item);
        if (!t || !t->isVisible())
            continue;
        const QPointF at = t->mapToScene(QPointF(0, 0));
        shown.texts.emplace_back(QStringLiteral("%1,%2").arg(std::lround(at.x())).arg(std::lround(at.y())),
                                 t->text());
    }
    std::sort(shown.texts.begin(), shown.texts.end());
    shown.image = QImage(x.scene.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    shown.image.fill(Qt::white);
    QPainter p(&shown.image);
    x.scene.render(&p, QRectF(), x.scene.sceneRect());
    return shown;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int off = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            off += std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                   std::abs(qBlue(p) - qBlue(q)) > 1;
        }
    }
    return off;
}

TEST(GcScreenTest, ATapShowsWhatAWholeBuildShows)
{
    struct Case {
        const char* name;
        QSizeF size;
        std::vector<QString> setup;  // taps before the checked ones
        std::vector<QString> taps;   // each checked against a whole build
        int inPlace;                 // of the checked taps, how many update the results in place
    };
    const std::vector<Case> cases{
        {"pea from empty, then more, then cleared",
         {1280, 720},
         {},
         {"gc-add1", "gc-add1", "gc-add10", "gc-add100", "gc-add1", "gc-clear", "gc-add1"},
         4},
        {"fly, each sex on its own", {1280, 720}, {"gc-org-fly", "gc-mom-XRXr"}, {"gc-add100", "gc-add1"}, 1},
        {"tasks shown", {1280, 720}, {"gc-task"}, {"gc-add1", "gc-add10"}, 1},
        {"a solved task bred on",
         {1280, 720},
         {"gc-task", "gc-add100", "gc-add100", "gc-add100", "gc-add100", "gc-add100", "gc-add100",
          "gc-add100", "gc-add100", "gc-add100", "gc-add100"},
         {"gc-add10", "gc-add1", "gc-clear", "gc-add1"},
         -1},
        {"compact", {791, 600}, {}, {"gc-add1", "gc-add10", "gc-add1"}, 2},
        {"test cross, the chance note then the first recessive",
         {1280, 720},
         {"gc-mode-1"},
         {"gc-add1", "gc-add1", "gc-add10", "gc-add10", "gc-add10", "gc-clear"},
         -1},
        {"test with the dominant partner", {854, 480}, {"gc-mode-1", "gc-partner-dom"}, {"gc-add1", "gc-add10"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GcScreen x;
        x.open(k.size);
        for (const QString& key : k.setup)
            x.tap(key);
        const int inPlaceBefore = x.screen->inPlaceCount();
        for (const QString& key : k.taps) {
            SCOPED_TRACE(key.toStdString());
            const int builds = x.screen->partBuildCount();
            x.tap(key);
            EXPECT_EQ(x.screen->partBuildCount(), builds + 1);
            const Shown part = shownOn(x);
            x.screen->rebuildAll();
            const Shown whole = shownOn(x);
            EXPECT_EQ(part.texts, whole.texts);
            EXPECT_EQ(differingPixels(part.image, whole.image), 0);
        }
        if (k.inPlace >= 0)
            EXPECT_EQ(x.screen->inPlaceCount() - inPlaceBefore, k.inPlace);
        else
            EXPECT_GT(x.screen->inPlaceCount(), inPlaceBefore);
    }
}

// The clear button shows only an icon: it is announced by name, and as unusable once a judged
// test locks its offspring.
TEST(GcScreenTest, TheClearButtonIsAnnouncedByName)
{
    GcScreen x;
    x.open();
    const auto clearNode = [&x] {
        const auto tree = platform::ui::semanticsTree(&x.scene);
        const auto* node = tree.find(s("Үр төлийг арилгах"));
        return node ? std::optional(node->semantics) : std::nullopt;
    };
    ASSERT_TRUE(clearNode());
    EXPECT_EQ(clearNode()->role, platform::ui::SemanticsRole::Button);
    EXPECT_TRUE(clearNode()->enabled);
    x.tap(QStringLiteral("gc-mode-1"));
    x.tap(QStringLiteral("gc-add1"));
    ASSERT_TRUE(clearNode());
    EXPECT_TRUE(clearNode()->enabled);
    while (!x.c().test().locked() && x.c().test().total() < 40) {
        x.tap(QStringLiteral("gc-add1"));
        if (x.c().test().recessive > 0 || x.c().test().total() >= 7)
            x.tap(x.c().test().recessive > 0 ? QStringLiteral("gc-guess-het")
                                             : QStringLiteral("gc-guess-hom"));
    }
    ASSERT_TRUE(x.c().test().locked());
    ASSERT_TRUE(clearNode());
    EXPECT_FALSE(clearNode()->enabled);
}

TEST(GcScreenTest, TheScreenIsCompactBelow792)
{
    struct Row {
        double width;
        bool compact;
    };
    for (const Row r : {Row{800, false}, Row{792, false}, Row{791, true}}) {
        GcScreen x;
        x.open({r.width, 600});
        EXPECT_EQ(x.screen->compact(), r.compact) << r.width;
        EXPECT_EQ(x.shown(QStringLiteral("gc-controls-scroll")), r.compact) << r.width;
    }
}

// The catalogue picture: three yellow seeds and a green one in the bottom-right cell.
TEST(GcScreenTest, ThePreviewHasOneGreenSeedBottomRight)
{
    for (const QSize box : {QSize(300, 160), QSize(160, 300)}) {
        QImage image(box, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            GcPreviewPainter().paint(p, QSizeF(box));
        }
        const QRectF card = gcPreviewCard(QSizeF(box));
        const double e = 0.22 * card.width();
        const double f = 0.04 * card.width();
        const double g = (card.width() - e - 0.08 * card.width()) / 2;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                const QPointF centre(card.left() + e + f + j * g + g / 2 + 1,
                                     card.top() + e + f + i * g + g / 2 + 1);
                const QColor seen = image.pixelColor(centre.toPoint());
                const bool green = seen.green() > seen.red() + 40;
                EXPECT_EQ(green, i == 1 && j == 1) << box.width() << " " << i << j;
            }
        }
    }
}

}  // namespace

namespace {

// The grow-in frame draws the still glyphs as the view's kept background and the newest alone:
// together they must be the whole field, and a frame that only changes the newest glyph's scale
// names that one cell as changed.
TEST(GcFieldPainterTest, StillAndNewestTogetherMakeTheWholeField)
{
    const GcGene& fly = *gcGeneById(QStringLiteral("fly-eye"));
    auto offspring = std::make_shared<std::vector<GcGenotype>>();
    for (int i = 0; i < 45; ++i)
        offspring->push_back(*gcParseGenotype(fly, i % 3 ? QStringLiteral("XRXr") : QStringLiteral("XrY")));
    const QSize size(200, 100);
    using Part = GcFieldPainter::Part;
    const auto render = [&](std::initializer_list<Part> parts, double scale) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        for (Part part : parts)
            GcFieldPainter(fly, offspring, scale, 17, 3, part).paint(p, QSizeF(size));
        return image;
    };
    for (const double scale : {0.3, 1.0}) {
        const QImage whole = render({Part::all}, scale);
        const QImage split = render({Part::still, Part::newest}, scale);
        int off = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                off += std::abs(qRed(whole.pixel(x, y)) - qRed(split.pixel(x, y))) > 1;
        EXPECT_EQ(off, 0) << scale;
    }
    // 200 wide holds 10 columns and 100 high 5 rows: the newest of 45 is in row 4, column 4.
    const GcFieldPainter before(fly, offspring, 0.3, 17, 3, Part::newest);
    const GcFieldPainter after(fly, offspring, 0.6, 17, 3, Part::newest);
    const auto areas = after.changedAreas(before, QSizeF(size));
    ASSERT_TRUE(areas.has_value());
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_TRUE(areas->front().contains(QRectF(80, 80, 17, 17)));
    EXPECT_LT(areas->front().width(), 20);
    const GcFieldPainter other(fly, std::make_shared<std::vector<GcGenotype>>(*offspring), 0.6, 17,
                               3, Part::newest);
    EXPECT_FALSE(other.changedAreas(before, QSizeF(size)).has_value());
}

// A four-o'clock shrunk to a field glyph keeps its flower colour readable: its blooms are
// enlarged about 1.66 times at 17 px and not at all at 100 px, so the pink covers a clearly
// larger share of the small picture than of the large one.
TEST(GcGlyphPainterTest, SmallFourOClocksKeepTheirBloomsReadable)
{
    struct Row {
        double scale;
        double boost;
    };
    // 17 and 100 px pictures of the plant's 195.1 × 181 unit box.
    for (const Row r : {Row{17 / 195.1, 1.658}, Row{100 / 195.1, 1.0}, Row{0.01, 2.0}})
        EXPECT_NEAR(gcBloomBoost(r.scale), r.boost, 0.005) << r.scale;

    const GcGene& gene = *gcGeneById(QStringLiteral("mirabilis"));
    const GcGenotype pink = *gcParseGenotype(gene, QStringLiteral("CRCW"));
    const auto pinkShare = [&](int side) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            gcPaintGlyph(p, gene, pink, QSizeF(side, side));
        }
        const QColor bloom = QColor::fromRgba(gcPhenotypeColor(gene.id, gcPhenotype(gene, pink)));
        int n = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - bloom.red()) + std::abs(c.green() - bloom.green()) +
                         std::abs(c.blue() - bloom.blue()) <
                     60;
            }
        return double(n) / (side * side);
    };
    EXPECT_GT(pinkShare(17), 1.5 * pinkShare(100));
}

}  // namespace

// Each lesson record the biology catalogue ships opens the lab on the organism, parents or test
// subject that its slug names: the record is read as the catalogue reads it and built by the
// dispatcher, as the list's card opens it.
TEST(GcScreenTest, EveryLessonRecordOfTheCatalogueOpensAtItsStart)
{
    struct Case {
        const char* id;
        GcMode mode;
        const char* gene;
        const char* mom;
        const char* dad;
        const char* subject;
    };
    const Case cases[] = {
        {"bio-sim-erliizjuuleg", GcMode::cross, "pea-color", "Yy", "Yy", "cattle"},
        {"bio-sim-erliizjuuleg-shinjilgee", GcMode::test, "cattle-polled", "Mm", "Mm", "cattle"},
        {"bio-sim-erliizjuuleg-tsus", GcMode::cross, "human-abo", "IAi", "IBi", "cattle"},
        {"bio-sim-erliizjuuleg-ongo", GcMode::cross, "human-colour-vision", "XBXb", "XBY", "cattle"},
        {"bio-sim-erliizjuuleg-yalaa", GcMode::cross, "fly-eye", "XRXR", "XrY", "cattle"},
        {"bio-sim-erliizjuuleg-mirabilis", GcMode::cross, "mirabilis", "CRCW", "CRCW", "cattle"},
        {"bio-sim-erliizjuuleg-tuulai", GcMode::cross, "rabbit", "Cc", "chc", "cattle"},
        {"bio-sim-erliizjuuleg-albinizm", GcMode::cross, "human-albinism", "Aa", "Aa", "cattle"},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> lessons = shippedBioSimulators("bio_genetic_cross");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto record = std::find_if(lessons.begin(), lessons.end(), [&](const Simulator& sim) {
            return sim.id == QLatin1String(c.id);
        });
        ASSERT_NE(record, lessons.end()) << "no shipped record " << c.id;
        EXPECT_FALSE(record->title.isEmpty());
        EXPECT_FALSE(record->summary.isEmpty());
        EXPECT_FALSE(record->description.isEmpty());
        SimScreenOf<BioGeneticCrossSimulator> x;
        x.openRecord(*record);
        ASSERT_TRUE(x.screen);
        const GcController& lab = x.screen->controller();
        EXPECT_EQ(lab.mode(), c.mode);
        EXPECT_EQ(lab.gene().id, QLatin1String(c.gene));
        EXPECT_EQ(lab.mom().notation(lab.gene()), QLatin1String(c.mom));
        EXPECT_EQ(lab.dad().notation(lab.gene()), QLatin1String(c.dad));
        EXPECT_EQ(lab.subject().id, QLatin1String(c.subject));
        EXPECT_FALSE(lab.tasksOn());
        EXPECT_EQ(lab.brood().total, 0);
        EXPECT_FALSE(x.shown(QStringLiteral("bio-not-yet")));
        if (c.mode == GcMode::cross)
            EXPECT_TRUE(x.textOf(QStringLiteral("gc-p")).startsWith(QStringLiteral("P: ") + c.mom))
                << x.textOf(QStringLiteral("gc-p")).toStdString();
        else
            EXPECT_EQ(x.textOf(QStringLiteral("gc-subject")), s("Мухар бух: M_"));
    }
    // No two records share a slug, and none is shipped that the table does not name.
    QSet<QString> slugs;
    for (const Simulator& sim : lessons) {
        EXPECT_FALSE(slugs.contains(sim.slug)) << sim.slug.toStdString();
        slugs.insert(sim.slug);
    }
    EXPECT_EQ(lessons.size(), std::size(cases));
}

namespace {

const platform::ui::LayoutBuilder* builderIn(const QGraphicsItem* item)
{
    for (const QGraphicsItem* child : item->childItems()) {
        if (auto* w = dynamic_cast<const platform::ui::LayoutBuilder*>(child))
            return w;
        if (const auto* found = builderIn(child))
            return found;
    }
    return nullptr;
}

}  // namespace

// The pickers' rows follow the height their card is given, so that in a low window the chips
// of a three-allele gene still fit above the card's foot and a tall window gives them room: the
// organism, gene and chip rows (and the test's subject, partner and guess rows) are the heights
// the card's measured content asks for, and the last row ends inside it.
TEST(GcScreenTest, ThePickersRowsFollowTheCardsHeight)
{
    struct Case {
        const char* name;
        QSizeF window;
        const char* organism;  // empty: the test mode
    };
    const Case cases[] = {
        {"pea, 1280", {1280, 720}, "pea"},
        {"rabbit, 1280", {1280, 720}, "rabbit"},
        {"rabbit, 854", {854, 480}, "rabbit"},
        {"rabbit, tall", {1100, 1000}, "rabbit"},
        {"human, 854", {854, 480}, "human"},
        {"test, 1280", {1280, 720}, ""},
        {"test, 854", {854, 480}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GcScreen x;
        x.open(c.window);
        const bool test = !*c.organism;
        if (test)
            x.tap(QStringLiteral("gc-mode-1"));
        else if (QLatin1String(c.organism) != QLatin1String("pea"))
            x.tap(QStringLiteral("gc-org-") + QLatin1String(c.organism));
        QCoreApplication::processEvents();
        const QGraphicsWidget* card =
            x.find(test ? QStringLiteral("gc-test-controls") : QStringLiteral("gc-controls"));
        ASSERT_TRUE(card);
        const auto* builder = builderIn(card);
        ASSERT_TRUE(builder);
        const double h = builder->space().height();
        const double bottom = builder->sceneBoundingRect().bottom();
        const auto heightOf = [&x](const QString& key) {
            const QGraphicsWidget* w = x.find(key);
            EXPECT_TRUE(w) << key.toStdString();
            return w ? w->size().height() : 0.0;
        };
        const auto bottomOf = [&x](const QString& key) {
            const QGraphicsWidget* w = x.find(key);
            return w ? w->sceneBoundingRect().bottom() : 1e9;
        };
        if (test) {
            const GcTestRows rows = gcTestRows(h, false);
            EXPECT_NEAR(heightOf(QStringLiteral("gc-sub-cattle")), rows.subject, 0.01);
            EXPECT_NEAR(heightOf(QStringLiteral("gc-partner-rec")), rows.pair, 0.01);
            EXPECT_NEAR(heightOf(QStringLiteral("gc-guess-het")), rows.pair, 0.01);
            EXPECT_LE(bottomOf(QStringLiteral("gc-new")), bottom + 0.01);
            continue;
        }
        const GcGene& gene = x.c().gene();
        const GcCrossRows rows = gcCrossRows(gene, h, false);
        EXPECT_NEAR(heightOf(QStringLiteral("gc-org-pea")), rows.organism, 0.01);
        EXPECT_NEAR(heightOf(QStringLiteral("gc-gene-") + gene.id), rows.gene, 0.01);
        const auto dads = gcGenotypeOptions(gene, GcSex::male);
        const QString first = QStringLiteral("gc-mom-") + gcGenotypeOptions(gene, GcSex::female)
                                                              .front()
                                                              .notation(gene);
        const QString last = QStringLiteral("gc-dad-") + dads.back().notation(gene);
        EXPECT_NEAR(heightOf(first), rows.chip, 0.01);
        EXPECT_LE(bottomOf(last), bottom + 0.01) << "h " << h;
    }
}

// The pasture fills its paddock down to the foot (no white band under the meadow) and keeps to
// the paddock's rounded inner edge: its corners stay clear, in a tall, a wide and a low paddock.
TEST(GcPasturePainterTest, TheMeadowFillsThePaddockToItsRoundedEdge)
{
    test_support::TestEnv env;
    for (const QSize size : {QSize(300, 160), QSize(356, 306), QSize(520, 120), QSize(200, 60)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "×" << size.height());
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            GcPasturePainter().paint(p, QSizeF(size));
        }
        const int W = size.width(), H = size.height();
        // Below the far steppe's horizon every row is ground, opaque and green rather than white.
        const int horizon = int(std::ceil(5 + 97.8 * 22 / 59.5)) + 1;
        for (const int x : {W / 4, W / 2, 3 * W / 4}) {
            for (int y = horizon; y < H; ++y) {
                const QRgb c = image.pixel(x, y);
                ASSERT_EQ(qAlpha(c), 255) << "x " << x << " y " << y;
                ASSERT_FALSE(qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235)
                    << "x " << x << " y " << y;
            }
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(image.pixel(int(kGcPastureCorner), H - 1)), 255);
    }
}

// In the compact layout every offspring button shows its whole label ("+1" had too little room
// left beside "+10", "+100" and the clear button, and read "…").
TEST(GcScreenTest, CompactOffspringButtonsShowTheirWholeLabels)
{
    const auto labelOf = [](const QGraphicsItem* item) -> const FitText* {
        std::function<const FitText*(const QGraphicsItem*)> walk = [&](const QGraphicsItem* i) -> const FitText* {
            if (auto* t = dynamic_cast<const FitText*>(i))
                return t;
            for (const QGraphicsItem* child : i->childItems())
                if (const FitText* t = walk(child))
                    return t;
            return nullptr;
        };
        return walk(item);
    };
    for (const QSizeF window : {QSizeF(791, 440), QSizeF(640, 360)}) {
        for (const bool test : {false, true}) {
            SCOPED_TRACE(testing::Message() << window.width() << (test ? " test" : " cross"));
            GcScreen x;
            x.open(window);
            ASSERT_TRUE(x.screen->compact());
            if (test)
                x.tap(QStringLiteral("gc-mode-1"));
            QCoreApplication::processEvents();
            const QStringList keys = test ? QStringList{"gc-add1", "gc-add10"}
                                          : QStringList{"gc-add1", "gc-add10", "gc-add100"};
            for (const QString& key : keys) {
                const QGraphicsWidget* button = x.find(key);
                ASSERT_TRUE(button) << key.toStdString();
                const FitText* label = labelOf(button);
                ASSERT_TRUE(label) << key.toStdString();
                EXPECT_FALSE(label->paragraphExceeded())
                    << key.toStdString() << ": " << label->shownText().toStdString();
                EXPECT_FALSE(label->shownText().contains(QChar(0x2026))) << key.toStdString();
            }
        }
    }
}

// In the compact layout the test's verdict stays at the compact reading size, and a tap on it
// opens the whole verdict on a reading page (at 10.5 shrinking to 6.5 it read at about 5 px).
TEST(GcScreenTest, TheCompactVerdictReadsAtReadingSizeAndOpensWhole)
{
    GcScreen x;
    x.open({791, 440});
    ASSERT_TRUE(x.screen->compact());
    x.tap(QStringLiteral("gc-mode-1"));
    x.tap(QStringLiteral("gc-add10"));
    x.tap(QStringLiteral("gc-guess-hom"));
    ASSERT_TRUE(x.c().test().result);
    QCoreApplication::processEvents();
    const QGraphicsWidget* box = x.find(QStringLiteral("gc-verdict"));
    ASSERT_TRUE(box);
    std::function<const FitText*(const QGraphicsItem*)> walk = [&](const QGraphicsItem* i) -> const FitText* {
        if (auto* t = dynamic_cast<const FitText*>(i))
            return t;
        for (const QGraphicsItem* child : i->childItems())
            if (const FitText* t = walk(child))
                return t;
        return nullptr;
    };
    const FitText* note = walk(box);
    ASSERT_TRUE(note);
    EXPECT_GE(note->fittedSize(), 12.1);
    const auto* open = x.find<SimReadableTap>(QStringLiteral("gc-verdict-open"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->content().paragraphs, QStringList{x.c().test().result->text});
}

class GcEveryLanguage : public ::testing::TestWithParam<const char*> {};

// Every lesson of the catalogue, at 854×480 and zoomed in twice at 1334×750, shows every line of
// its fitted texts: an organism's or a trait's name that takes two lines in a compact picker row
// shows both.
TEST_P(GcEveryLanguage, EachLessonLaysOutOnTheSmallWindows)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Simulator& record : shippedBioSimulators("bio_genetic_cross")) {
        for (const Window window : {Window{{854, 480}, 1.0}, Window{{1334, 750}, 2.0}}) {
            SCOPED_TRACE(record.id.toStdString() + " at " + std::to_string(window.size.width()));
            SimScreenOf<BioGeneticCrossSimulator> x;
            x.openRecord(record, QSizeF(window.size) / window.zoom);
            x.zoom(x.screen, window.size, window.zoom);
            x.frames(200);
            const QStringList hidden =
                x.layoutFaults(false).filter(QStringLiteral("more lines than its box shows"));
            EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GcScreenTest, GcEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// pedigree's and the Punnett cells' phenotypes («normal», «гималайский», «алып жүрүүчү») keep
// their words whole at a readable size inside their cells, and the pedigree's key is not cut.
TEST(GcScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults =
        entryFaultsOfKind<BioGeneticCrossSimulator>("bio_genetic_cross", {"en", "ru", "ky", "de"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The other shipped languages, whose words run longest in the cells and chips: «тасымалдаушы»,
// «ciemnoszary» and «DESCENDENCIA» ended in an ellipsis, shrank under 9 px or broke inside.
TEST(GcScreenTest, EveryLessonReadsWholeInTheOtherLanguages)
{
    const QStringList faults = entryFaultsOfKind<BioGeneticCrossSimulator>(
        "bio_genetic_cross", {"mn", "kk", "uz", "fr", "es", "pl", "sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A solved task's note and its next button stand clear of the Punnett card (over its foot they
// hid «Фенотип: …»; under it they took the cells' room) at the large window, the small one and
// the small one zoomed in: the card's lines and cells read whole at 9 px or more, and no text lies
// under a part drawn over it.
TEST(GcScreenTest, TheSolvedNoteLeavesThePunnettCardWhole)
{
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window :
         {Window{{1280, 720}, 1.0}, Window{{854, 480}, 480 / 450.0}, Window{{1334, 750}, 2.0}}) {
        SCOPED_TRACE(window.size.width());
        GcScreen x;
        x.open(QSizeF(window.size) / window.zoom);
        x.zoom(x.screen, window.size, window.zoom);
        x.c().toggleTasks();
        for (int i = 0; i < 10; ++i)
            x.c().add(100);
        x.frames(200);
        ASSERT_TRUE(x.c().successNote().has_value());
        const QGraphicsWidget* note = x.find(QStringLiteral("gc-task-success"));
        const QGraphicsWidget* next = x.find(QStringLiteral("gc-task-next"));
        const QGraphicsWidget* grid = x.find(QStringLiteral("gc-grid"));
        ASSERT_TRUE(note && next && grid);
        EXPECT_FALSE(grid->sceneBoundingRect().intersects(note->sceneBoundingRect()));
        EXPECT_FALSE(grid->sceneBoundingRect().intersects(next->sceneBoundingRect()));
        const QStringList faults =
            x.entryFaults(false).filter(QRegularExpression(QStringLiteral("lies under|too small")));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

        // Moving on takes the note away.
        x.tap(QStringLiteral("gc-task-next"));
        x.frames(100);
        EXPECT_FALSE(x.find(QStringLiteral("gc-task-success")));
        EXPECT_TRUE(x.find(QStringLiteral("gc-add1")));
    }
}

// A solved task leaves the cross open to more breeding until the learner moves on: the offspring
// buttons stay in the bar beside the note and its next button (announced by name), clear of both,
// the note's words read whole beside them (Polish «Zielonych…» is among the longest first words),
// and a tap on them adds or clears while the task stays solved and its note in sight.
TEST(GcScreenTest, ASolvedTaskStillTakesOffspring)
{
    struct Window {
        QSize size;
        double zoom;
    };
    for (const char* code : {"mn", "ru", "pl"}) {
        ShippedLanguage language(code);
        for (const Window window :
             {Window{{1280, 720}, 1.0}, Window{{854, 480}, 480 / 450.0}, Window{{1334, 750}, 2.0}}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(window.size.width()));
            GcScreen x;
            x.open(QSizeF(window.size) / window.zoom);
            x.zoom(x.screen, window.size, window.zoom);
            x.tap(QStringLiteral("gc-task"));
            for (int i = 0; i < 10; ++i)
                x.tap(QStringLiteral("gc-add100"));
            x.frames(200);
            ASSERT_TRUE(x.c().taskSolved());
            const auto* note = x.find(QStringLiteral("gc-task-success"));
            const auto* next = x.find(QStringLiteral("gc-task-next"));
            ASSERT_TRUE(note && next);
            const auto tree = platform::ui::semanticsTree(&x.scene);
            const auto* named = tree.find(zirvel::tr(s("Дараагийн даалгавар")));
            ASSERT_TRUE(named);
            EXPECT_EQ(named->semantics.role, platform::ui::SemanticsRole::Button);
            for (const char* key : {"gc-add1", "gc-add10", "gc-add100", "gc-clear"}) {
                SCOPED_TRACE(key);
                const auto* button = x.find<BioButton>(QString::fromLatin1(key));
                ASSERT_TRUE(button);
                EXPECT_TRUE(button->isEnabled());
                EXPECT_FALSE(button->sceneBoundingRect().intersects(note->sceneBoundingRect()));
                EXPECT_FALSE(button->sceneBoundingRect().intersects(next->sceneBoundingRect()));
            }
            const QStringList faults = x.entryFaults(false);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

            struct Step {
                const char* key;
                int total;
            };
            for (const Step step : {Step{"gc-add10", 1010}, Step{"gc-add1", 1011}, Step{"gc-clear", 0},
                                    Step{"gc-add100", 100}}) {
                SCOPED_TRACE(step.key);
                x.tap(QString::fromLatin1(step.key));
                x.frames(100);
                EXPECT_EQ(x.c().brood().total, step.total);
                EXPECT_TRUE(x.c().taskSolved());
                EXPECT_TRUE(x.shown(QStringLiteral("gc-task-success")));
                EXPECT_TRUE(x.shown(QStringLiteral("gc-task-next")));
            }
        }
    }
}
