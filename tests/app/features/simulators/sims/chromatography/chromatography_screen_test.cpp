#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/chromatography/model/chroma_geometry.h"
#include "app/features/simulators/sims/chromatography/view/chroma_painter.h"
#include "app/features/simulators/sims/chromatography/view/chromatography_screen.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include "support/run_task.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::chroma;

namespace {

template <class T = QGraphicsWidget>
T* find(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* item : root->childItems()) {
        if (auto* w = dynamic_cast<QGraphicsWidget*>(item); w && w->objectName() == name && w->scene())
            if (auto* t = dynamic_cast<T*>(w))
                return t;
        if (T* found = find<T>(item, name))
            return found;
    }
    return nullptr;
}

QString textOf(QGraphicsItem* root, const QString& name)
{
    if (auto* text = find<FitText>(root, name))
        return text->text();
    // A readable text is a tap area around the fitted text.
    if (auto* tap = find<QGraphicsWidget>(root, name)) {
        if (auto* readable = dynamic_cast<SimFullText*>(tap))
            return readable->fullText();
        if (auto* readable = find<SimFullText>(tap, QString()))
            return readable->fullText();
    }
    return QStringLiteral("<none>");
}

int indexOf(const QString& id)
{
    for (int i = 0; i < int(chromaSamples().size()); ++i)
        if (chromaSamples()[size_t(i)].id == id)
            return i;
    return -1;
}

struct Bench {
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene{0, 0, 1280, 720};
    ChromatographySimulator* screen = new ChromatographySimulator;
    Bench()
    {
        scene.addItem(screen);
        screen->resize(1280, 720);
        QCoreApplication::processEvents();
    }
    // Spot, start and let the 3-s run finish.
    void runThrough(int index)
    {
        screen->select(index);
        screen->primary();
        screen->primary();
        time.advanceMs(3100);
    }
};

}  // namespace

TEST(ChromaSamples, ThreePureSamplesAndSevenMixturesWithAscendingRf)
{
    const auto& samples = chromaSamples();
    ASSERT_EQ(samples.size(), 10u);
    QSet<QString> ids, pure;
    for (const ChromaSample& s : samples) {
        ids.insert(s.id);
        if (s.pure())
            pure.insert(s.id);
        EXPECT_GE(s.spots.size(), 1u);
        EXPECT_LE(s.spots.size(), 4u);
        for (size_t i = 1; i < s.spots.size(); ++i)
            EXPECT_LT(s.spots[i - 1].rf, s.spots[i].rf) << s.id.toStdString();
        for (const ChromaSpot& spot : s.spots)
            EXPECT_TRUE(spot.rf > 0 && spot.rf < 1) << s.id.toStdString();
    }
    EXPECT_EQ(ids.size(), 10) << "ids are unique";
    EXPECT_EQ(pure, (QSet<QString>{"red", "yellow", "blue"}));
    // Green food colouring is the school example of a mixture: the blue and the yellow dye,
    // each where its own single-dye sample runs.
    const auto& green = samples[size_t(indexOf("green"))].spots;
    ASSERT_EQ(green.size(), 2u);
    EXPECT_EQ(green[0].color, samples[size_t(indexOf("blue"))].spots[0].color);
    EXPECT_EQ(green[0].rf, samples[size_t(indexOf("blue"))].spots[0].rf);
    EXPECT_EQ(green[1].color, samples[size_t(indexOf("yellow"))].spots[0].color);
    EXPECT_EQ(green[1].rf, samples[size_t(indexOf("yellow"))].spots[0].rf);
    EXPECT_EQ(samples[size_t(indexOf("ink"))].spots.size(), 4u);
    EXPECT_EQ(samples[size_t(indexOf("brown"))].spots.size(), 3u);
    // Brown, tan and the solvent are the lab kit's colours of AgOH, PbO and water.
    EXPECT_EQ(samples[size_t(indexOf("brown"))].color, chemColor(QStringLiteral("AgOH")));
    EXPECT_EQ(samples[size_t(indexOf("tea"))].color, 0xFFE8C87Au);
    EXPECT_EQ(samples[size_t(indexOf("tea"))].spots[0].color, 0xFF8D6E63u);
    EXPECT_EQ(chromaSolventColor(), 0xFFCDE8F6u);
}

TEST(ChromatographyScreen, OpensOnACleanPaperWithNothingChosen)
{
    Bench b;
    EXPECT_FALSE(b.screen->sampleIndex());
    EXPECT_EQ(b.screen->phase(), ChromaPhase::pick);
    EXPECT_EQ(b.screen->primaryLabel(), QStringLiteral("Бодис сонго"));
    EXPECT_FALSE(b.screen->primaryOn());
    b.screen->primary();
    EXPECT_EQ(b.screen->phase(), ChromaPhase::pick) << "a disabled primary does nothing";
    EXPECT_EQ(textOf(b.screen, "chroma-caption"), QStringLiteral("Зүүн талаас нэг бодис сонгоно уу."));
    EXPECT_EQ(textOf(b.screen, "chroma-result-title"), QStringLiteral("Үр дүн"));
    EXPECT_EQ(textOf(b.screen, "chroma-step-4"), QStringLiteral("Толбо олон бол ХОЛЬЦ, нэг бол ЦЭВЭР."));
    EXPECT_EQ(textOf(b.screen, "chroma-tested-count"), QStringLiteral("Туршсан 0/10"));
    for (const ChromaSample& s : chromaSamples())
        EXPECT_TRUE(find(b.screen, "chroma-sample-" + s.id)) << s.id.toStdString();
    EXPECT_TRUE(find(b.screen, "chroma-primary"));
    EXPECT_TRUE(find(b.screen, "chroma-stage"));
}

TEST(ChromatographyScreen, PhasesLabelsAndCaptionsFollowTheRun)
{
    Bench b;
    b.screen->select(indexOf("drink"));
    EXPECT_EQ(b.screen->primaryLabel(), QStringLiteral("Толбо тавих"));
    EXPECT_TRUE(b.screen->primaryOn());
    EXPECT_EQ(textOf(b.screen, "chroma-caption"),
              QStringLiteral("«Толбо тавих» дараад улбар шар ундаа-ыг цаасанд буулга."))
        << "the name lower-cased after translating";
    b.screen->primary();
    EXPECT_EQ(b.screen->phase(), ChromaPhase::spotted);
    EXPECT_EQ(b.screen->primaryLabel(), QStringLiteral("Эхлүүлэх"));
    b.screen->primary();
    EXPECT_EQ(b.screen->phase(), ChromaPhase::running);
    EXPECT_EQ(b.screen->primaryLabel(), QStringLiteral("Явж байна…"));
    EXPECT_FALSE(b.screen->primaryOn());
    b.time.advanceMs(1500);
    b.screen->primary();
    EXPECT_EQ(b.screen->phase(), ChromaPhase::running) << "the primary is inert while running";
    EXPECT_GT(b.screen->progress(), 0.8) << "the eased progress runs ahead of the clock";
    b.time.advanceMs(1600);
    EXPECT_EQ(b.screen->phase(), ChromaPhase::done);
    EXPECT_EQ(b.screen->primaryLabel(), QStringLiteral("Шинэ цаас"));
    EXPECT_EQ(textOf(b.screen, "chroma-verdict"), QStringLiteral("ХОЛЬЦ"));
    EXPECT_EQ(textOf(b.screen, "chroma-spot-count"), QStringLiteral("Толбоны тоо: 2"));
    EXPECT_EQ(textOf(b.screen, "chroma-rf-0"), QStringLiteral("Rf 0,56"));
    EXPECT_EQ(textOf(b.screen, "chroma-rf-1"), QStringLiteral("Rf 0,76"));
    b.screen->primary();
    EXPECT_EQ(b.screen->phase(), ChromaPhase::pick);
    EXPECT_EQ(b.screen->sampleIndex(), indexOf("drink")) << "a new paper keeps the sample";
}

TEST(ChromatographyScreen, ChoosingASampleMidRunCancelsIt)
{
    Bench b;
    b.screen->select(indexOf("ink"));
    b.screen->primary();
    b.screen->primary();
    b.time.advanceMs(1000);
    ASSERT_GT(b.screen->run().value(), 0);
    b.screen->select(indexOf("ink"));
    EXPECT_EQ(b.screen->run().value(), 0);
    EXPECT_FALSE(b.screen->run().isAnimating());
    EXPECT_EQ(b.screen->phase(), ChromaPhase::pick);
    b.time.advanceMs(4000);
    EXPECT_TRUE(b.screen->tested().isEmpty()) << "a cancelled run marks nothing";
    EXPECT_EQ(b.screen->phase(), ChromaPhase::pick);
    // The clear button cancels in the same way.
    b.screen->primary();
    b.screen->primary();
    b.time.advanceMs(500);
    b.screen->clearPaper();
    b.time.advanceMs(4000);
    EXPECT_TRUE(b.screen->tested().isEmpty());
    EXPECT_EQ(b.screen->sampleIndex(), indexOf("ink"));
}

TEST(ChromatographyScreen, TheFirstRowIsSelectedAfterEachRunAndRowsMoveTheMeasurement)
{
    Bench b;
    b.runThrough(indexOf("ink"));
    EXPECT_EQ(b.screen->spotIndex(), 0);
    EXPECT_EQ(textOf(b.screen, "chroma-rf-0"), QStringLiteral("Rf 0,14"));
    b.screen->selectSpot(2);
    EXPECT_EQ(b.screen->spotIndex(), 2);
    EXPECT_EQ(b.screen->phase(), ChromaPhase::done) << "no new run";
    b.screen->primary();
    b.screen->primary();
    b.screen->primary();
    b.time.advanceMs(3100);
    EXPECT_EQ(b.screen->spotIndex(), 0);
}

TEST(ChromatographyScreen, TestedCountsDistinctSamplesAndTheLastLineWaitsForTheTenth)
{
    Bench b;
    b.runThrough(0);
    b.runThrough(0);
    b.screen->clearPaper();
    EXPECT_EQ(b.screen->tested().size(), 1) << "a sample run twice counts once; clearing keeps it";
    EXPECT_TRUE(find(b.screen, "chroma-tested-red"));
    for (int i = 1; i < 9; ++i)
        b.runThrough(i);
    EXPECT_EQ(b.screen->tested().size(), 9);
    EXPECT_EQ(textOf(b.screen, "chroma-tested-count"), QStringLiteral("Туршсан 9/10"));
    EXPECT_FALSE(find<FitText>(b.screen, "chroma-progress"));
    b.runThrough(9);
    EXPECT_EQ(b.screen->tested().size(), 10);
    EXPECT_EQ(textOf(b.screen, "chroma-progress"),
              QStringLiteral("Бүх 10 бодис туршигдлаа: 4 нь ЦЭВЭР, 6 нь ХОЛЬЦ."));
}

// Below 700 px the panels share the width 32 : 34 : 34 and the caption becomes a readable text
// that opens in the reading card.
TEST(ChromatographyScreen, NarrowWindowsTakeTheCompactForm)
{
    Bench b;
    EXPECT_FALSE(b.screen->compact());
    b.screen->select(indexOf("tea"));
    EXPECT_TRUE(find<FitText>(b.screen, "chroma-caption"));
    const double wideSamples = find(b.screen, "chroma-sample-tea")->size().width();
    b.scene.setSceneRect(0, 0, 640, 480);
    b.screen->resize(640, 480);
    QCoreApplication::processEvents();
    EXPECT_TRUE(b.screen->compact());
    EXPECT_FALSE(find<FitText>(b.screen, "chroma-caption"));
    EXPECT_EQ(textOf(b.screen, "chroma-caption"),
              QStringLiteral("«Толбо тавих» дараад цайны хандмал-ыг цаасанд буулга."));
    EXPECT_EQ(b.screen->sampleIndex(), indexOf("tea")) << "the choice survives the new layout";
    // The sample card takes 25 % of the 1180 px row less its gaps when wide, 32 % of 550 compact.
    const double narrowSamples = find(b.screen, "chroma-sample-tea")->size().width();
    EXPECT_NEAR(wideSamples - narrowSamples, 0.25 * 1162 - 0.32 * 532, 1)
        << wideSamples << " " << narrowSamples;
}

// Every text reaches the learner in their language: the caption lower-cases the sample's name
// after translating it, and the readable tip and formula are translated before they are fitted.
TEST(ChromatographyScreen, TextsFollowTheLanguage)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{QStringLiteral("Цайны хандмал"), QStringLiteral("Tea Extract")},
         {QStringLiteral("«Толбо тавих» дараад {0}-ыг цаасанд буулга."),
          QStringLiteral("Press “Place spot” and put {0} on the paper.")},
         {QStringLiteral("Rf = a ÷ b\na — толбо явсан зай, b — уусгагч явсан зай"),
          QStringLiteral("Rf = a ÷ b\na — spot, b — solvent")},
         {QStringLiteral("Эхлэлийн шугамыг ХАРАНДААГААР зурна — бэхээр зурвал шугамын бэх уусаж "
                         "толбыг сүйтгэнэ. Толбо уусгагчийн түвшнээс ДЭЭГҮҮР байх ёстой."),
          QStringLiteral("Draw the start line in PENCIL.")}});
    {
        Bench b;
        b.screen->select(indexOf("tea"));
        EXPECT_EQ(textOf(b.screen, "chroma-caption"),
                  QStringLiteral("Press “Place spot” and put tea extract on the paper."));
        EXPECT_EQ(textOf(b.screen, "chroma-tip"), QStringLiteral("Draw the start line in PENCIL."));
        EXPECT_EQ(textOf(b.screen, "chroma-rf"), QStringLiteral("Rf = a ÷ b\na — spot, b — solvent"));
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

// The solvent's label stands whole in the solvent, clear of the strip and inside the jar's walls,
// at its reading size, in every language at the stage the small and the large window give (both
// show the scene at 800 × 450) and zoomed in (667 × 375). It once ran under the strip in
// German and Russian.
TEST(ChromatographyScreen, TheSolventsLabelStandsInTheJarBesideNoStrip)
{
    for (const char* language : {"mn", "en", "ru", "de", "fr", "es", "pl", "kk", "ky", "sv", "uz"}) {
        zirvel::test::runTask(L10n::current().load(QString::fromLatin1(language)));
        const QString word = tr(QStringLiteral("уусгагч"));
        for (const QSizeF window : {QSizeF(800, 450), QSizeF(667, 375)}) {
            Bench b;
            b.screen->resize(window);
            QCoreApplication::processEvents();
            const auto* stage = find<platform::ui::PainterView>(b.screen, QStringLiteral("chroma-stage"));
            ASSERT_TRUE(stage);
            const QSizeF size = stage->size();
            for (const ChromaPhase phase : {ChromaPhase::pick, ChromaPhase::done}) {
                const auto g = chromaGeometry(size, phase, 1);
                ASSERT_TRUE(g) << size.width() << "x" << size.height();
                platform::ui::RecordingDevice device(size.toSize());
                {
                    QPainter painter(&device);
                    ChromaPainter(1, &chromaSamples()[4], phase, 0).paint(painter, size);
                }
                const platform::ui::PaintRecord* label = nullptr;
                for (const platform::ui::PaintRecord* r : device.ofKind(platform::ui::PaintRecord::Kind::Text))
                    if (r->text == word)
                        label = r;
                ASSERT_TRUE(label) << language;
                const QRectF at = label->bounds();
                const std::string where = std::string(language) + " at " + std::to_string(int(window.width()))
                                          + ": «" + word.toStdString() + "»";
                EXPECT_FALSE(at.intersects(g->paper)) << where << " runs under the strip";
                EXPECT_GE(at.left(), g->jar.left() + 3) << where << " leaves the jar";
                EXPECT_LE(at.right(), g->jar.right() - 3) << where << " leaves the jar";
                EXPECT_GE(at.top(), g->surface - 2) << where << " stands above the solvent";
                EXPECT_LE(at.bottom(), g->jar.bottom()) << where << " falls below the jar";
                // The scene is drawn at 480/450 of its size at the small window, 375/375 zoomed.
                EXPECT_GE(label->font.pixelSize() * std::min(1.0, 480 / 450.0), 9) << where;
            }
        }
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}
