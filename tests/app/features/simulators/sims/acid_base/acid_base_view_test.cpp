#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/acid_base/view/acid_base_lab_painter.h"
#include "app/features/simulators/sims/acid_base/view/acid_base_screen.h"
#include "app/features/simulators/sims/acid_base/view/molecule_glyph.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "platform/time/fake_time.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

using namespace zirvel;
using namespace zirvel::ab;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

using Recording = std::unique_ptr<RecordingDevice>;

Recording record(const platform::ui::Painter& painter, QSize size = {1280, 720})
{
    auto device = std::make_unique<RecordingDevice>(size);
    QPainter p(device.get());
    painter.paint(p, QSizeF(size));
    p.end();
    return device;
}

// The filled discs of one colour, as radii.
std::vector<double> discsOf(const RecordingDevice& device, quint32 colour)
{
    std::vector<double> radii;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled() && r->fillColor().rgba() == colour)
            radii.push_back(r->rect.width() / 2);
    return radii;
}

// A text may be drawn in several runs where a glyph comes from a fallback font ("⁻").
bool hasText(const RecordingDevice& device, const QString& text)
{
    return device.texts().join(QString()).contains(text);
}

// Any record stroked or filled in this colour (alpha included).
bool drawsColour(const RecordingDevice& device, quint32 colour)
{
    for (const PaintRecord& r : device.records())
        if ((r.stroked() && r.strokeColor().rgba() == colour) || (r.filled() && r.fillColor().rgba() == colour))
            return true;
    return false;
}

AbSolutionData withConductivity(double level)
{
    AbSolutionData d = readySolution(AbSolution::water);
    d.conductivity = level;
    return d;
}

}  // namespace

// The water glyph at size 24: scale 7.2, main ball 6.624 with a 0.6 rim; at scale 0.4 only the
// main ball (0.368) is left of a water molecule.
TEST(MoleculeGlyph, BallsFollowTheScaleAndTinyOnesAreLeftOut)
{
    RecordingDevice device(QSize(24, 24));
    {
        QPainter p(&device);
        MoleculeGlyphPainter(Species::h2o).paint(p, QSizeF(24, 24));
    }
    const std::vector<double> main = discsOf(device, 0xFFBFCCD2);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_NEAR(main[0], 6.624, 1e-9);
    const std::vector<double> small = discsOf(device, 0xFFE7EEF0);
    ASSERT_EQ(small.size(), 2u);
    EXPECT_NEAR(small[0], 0.52 * 7.2 * 0.92, 1e-9);
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
        if (r->stroked())
            EXPECT_DOUBLE_EQ(r->pen.widthF(), 0.6) << "0.36 clamped up";

    RecordingDevice tiny(QSize(24, 24));
    {
        QPainter p(&tiny);
        paintMolecule(p, QPointF(12, 12), Species::h2o, 0.4);
    }
    EXPECT_EQ(discsOf(tiny, 0xFFBFCCD2).size(), 1u);
    EXPECT_TRUE(discsOf(tiny, 0xFFE7EEF0).empty()) << "r 0.5 balls come to 0.18 px";
    EXPECT_EQ(tiny.ofKind(PaintRecord::Kind::Ellipse).size(), 4u) << "shadow, body, rim, highlight";

    EXPECT_FALSE(MoleculeGlyphPainter(Species::h2o).shouldRepaint(MoleculeGlyphPainter(Species::h2o)));
    EXPECT_TRUE(MoleculeGlyphPainter(Species::oh).shouldRepaint(MoleculeGlyphPainter(Species::h2o)));
}

// On screen a species is drawn once per size and blitted: the picture lands where the shapes
// would, and the next frame draws no new picture.
TEST(MoleculeGlyph, OnScreenTheSpeciesPictureIsDrawnOnceAndLandsWhereTheShapesWould)
{
    auto draw = [](bool cached) {
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        if (cached) {
            paintMolecule(p, QPointF(40, 40), Species::h3o, 20);
        } else {
            // The same balls through a recording, replayed as shapes.
            RecordingDevice device(QSize(80, 80));
            QPainter r(&device);
            paintMolecule(r, QPointF(40, 40), Species::h3o, 20);
            r.end();
            p.setRenderHint(QPainter::Antialiasing);
            for (const PaintRecord& rec : device.records()) {
                p.setPen(rec.pen);
                p.setBrush(rec.brush);
                p.drawEllipse(rec.rect);
            }
        }
        return image;
    };
    const QImage blitted = draw(true);
    const int before = moleculeSpriteRenders();
    draw(true);
    EXPECT_EQ(moleculeSpriteRenders(), before) << "the second frame reuses the picture";
    const QImage shapes = draw(false);
    int far = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QColor a = blitted.pixelColor(x, y), b = shapes.pixelColor(x, y);
            far += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60;
        }
    EXPECT_LT(far, 40) << "pixels that differ clearly";
}

TEST(AcidBaseStage, GraphScaleRunsFromTenToTheMinusThirteenToOneHundred)
{
    EXPECT_EQ(powerOfTenText(2), QStringLiteral("10²"));
    EXPECT_EQ(powerOfTenText(-13), QStringLiteral("10⁻¹³"));
    EXPECT_EQ(powerOfTenText(-1), QStringLiteral("10⁻¹"));
    EXPECT_NEAR(abBarShare(55) * 15 - 13, std::log10(55.0), 1e-12);
    EXPECT_NEAR(std::log10(55.0), 1.74, 0.005);
    EXPECT_DOUBLE_EQ(abBarShare(1e-13), 0);
    EXPECT_DOUBLE_EQ(abBarShare(1e-20), 0);
    EXPECT_DOUBLE_EQ(abBarShare(500), 1) << "stops at the top line";

    const Recording graph = record(AcidBaseLabPainter(readySolution(AbSolution::weakAcid),
                                                            AbView::graph, AbTool::meter, {}, 0));
    for (const char* label : {"10²", "10⁻¹", "10⁻⁴", "10⁻⁷", "10⁻¹⁰", "10⁻¹³", "HA", "A⁻", "OH⁻"})
        EXPECT_TRUE(hasText(*graph, QString::fromUtf8(label))) << label;
    EXPECT_TRUE(hasText(*graph, QStringLiteral("Концентраци (моль/л)")));
}

// The graph view draws no tool; the hide view draws the tool over the plain beaker; the key
// comes only with the paper.
TEST(AcidBaseStage, ToolsAreDrawnOutsideTheGraphAndTheKeyOnlyWithThePaper)
{
    const AbSolutionData water = readySolution(AbSolution::water);
    const QString key = QStringLiteral("pH өнгөний түлхүүр");
    for (const AbTool tool : {AbTool::meter, AbTool::paper, AbTool::conductivity}) {
        const Recording graph = record(AcidBaseLabPainter(water, AbView::graph, tool, {}, 0));
        EXPECT_FALSE(hasText(*graph, QStringLiteral("pH 7,00")));
        EXPECT_FALSE(hasText(*graph, key));
        EXPECT_FALSE(drawsColour(*graph, 0xFF9AA3A8)) << "no probe, no socket";
        const Recording hide = record(AcidBaseLabPainter(water, AbView::hide, tool, {}, 0));
        EXPECT_EQ(hasText(*hide, key), tool == AbTool::paper);
        EXPECT_EQ(hasText(*hide, QStringLiteral("pH 7,00")), tool == AbTool::meter);
    }
    const Recording paper = record(AcidBaseLabPainter(readySolution(AbSolution::strongAcid),
                                                            AbView::hide, AbTool::paper, {}, 0));
    EXPECT_TRUE(drawsColour(*paper, phPaperColor(2))) << "the wet part";
    for (int i = 0; i <= 14; ++i)
        EXPECT_TRUE(hasText(*paper, QString::number(i)));
}

// Strong solutions (0.95) glow brightly with a red filament, weak ones (0.28) faintly with a grey
// one, water (0.03) not at all.
TEST(AcidBaseStage, TheBulbGlowsWithTheConductivity)
{
    const quint32 red = 0xFFD8542A;
    const quint32 grey = platform::ui::withAlpha(QColor::fromRgba(AppColors::ink), 0.5).rgba();
    auto rays = [](const RecordingDevice& d) {
        int n = 0;
        for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Line))
            n += r->strokeColor().rgb() == QColor::fromRgba(0xFFE0A92E).rgb();
        return n;
    };
    auto rayAlpha = [](const RecordingDevice& d) {
        for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Line))
            if (r->strokeColor().rgb() == QColor::fromRgba(0xFFE0A92E).rgb())
                return r->strokeColor().alphaF();
        return 0.0f;
    };
    const Recording bright = record(AcidBaseLabPainter(withConductivity(0.95), AbView::hide, AbTool::conductivity, {}, 0));
    const Recording faint = record(AcidBaseLabPainter(withConductivity(0.28), AbView::hide, AbTool::conductivity, {}, 0));
    const Recording none = record(AcidBaseLabPainter(withConductivity(0.03), AbView::hide, AbTool::conductivity, {}, 0));
    EXPECT_EQ(rays(*bright), 8);
    EXPECT_EQ(rays(*faint), 8);
    EXPECT_EQ(rays(*none), 0);
    EXPECT_GT(rayAlpha(*bright), 2.5 * rayAlpha(*faint));
    EXPECT_TRUE(drawsColour(*bright, red));
    EXPECT_FALSE(drawsColour(*bright, grey));
    EXPECT_TRUE(drawsColour(*faint, grey));
    EXPECT_FALSE(drawsColour(*faint, red));
    EXPECT_TRUE(drawsColour(*none, grey));
    EXPECT_EQ(bright->ofKind(PaintRecord::Kind::Image).size() + bright->ofKind(PaintRecord::Kind::Path).size() >
                  none->ofKind(PaintRecord::Kind::Image).size() + none->ofKind(PaintRecord::Kind::Path).size(),
              true)
        << "the glow is drawn only above 0.04";
    const Recording dark = record(AcidBaseLabPainter(withConductivity(0), AbView::hide, AbTool::conductivity, {}, 0));
    EXPECT_TRUE(drawsColour(*dark, 0xFFF1F0EA)) << "a dark bulb is grey-white";
}

// The lens needs no clip: its particles stay inside it at any phase of the wobble.
TEST(AcidBaseStage, ParticlesWobbleAroundTheirSlotsInsideTheLens)
{
    AbLab lab;
    lab.selectSolution(AbSolution::strongAcid);
    ASSERT_EQ(lab.particles().size(), 52);
    const QSizeF size(1280, 720);
    const AbStageLayout l = abStageLayout(size);
    for (const double jiggle : {0.0, 0.37}) {
        const Recording d =
            record(AcidBaseLabPainter(lab.data(), AbView::particles, AbTool::meter, lab.particles(), jiggle));
        // Every main ball of H₃O⁺ sits wholly inside the lens, wherever the wobble is.
        int inside = 0;
        for (const PaintRecord* r : d->ofKind(PaintRecord::Kind::Ellipse)) {
            if (!(r->filled() && r->fillColor().rgba() == 0xFFD8542A))
                continue;
            inside += QLineF(r->rect.center(), l.lensCentre).length() + r->rect.width() / 2 < l.lensRadius;
        }
        EXPECT_EQ(inside, 26) << jiggle;
    }
}

TEST(AcidBaseLab, SlotsAreFixedAndTheSameSolutionLandsOnTheSamePlaces)
{
    const QVector<LabSlot> slots = labSlots();
    ASSERT_EQ(slots.size(), kLabSlots);
    for (const LabSlot& s : slots) {
        EXPECT_GE(s.r, 0);
        EXPECT_LT(s.r, 1);
    }
    AbLab lab;
    EXPECT_EQ(lab.particles().size(), 11) << "11 H₂O";
    int water = 0, sized = 0;
    for (const LabParticle& p : lab.particles()) {
        water += p.species == Species::h2o;
        sized += p.size == (speciesAtoms(p.species).size() < 2 ? 0.062 : 0.082);
    }
    EXPECT_EQ(water, 11);
    EXPECT_EQ(sized, 11);
    // More than 60 species: the rest is dropped.
    EXPECT_EQ(labParticles({{Species::ha, 50}, {Species::a, 20}}, slots).size(), 60);
    const QVector<LabParticle> first = lab.particles();
    lab.selectSolution(AbSolution::weakBase);
    lab.selectSolution(AbSolution::water);
    ASSERT_EQ(lab.particles().size(), first.size());
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_EQ(lab.particles()[i].species, first[i].species);
        EXPECT_EQ(lab.particles()[i].angle, first[i].angle);
    }
}

// Reset restores all eight inputs, also from preset mode, and keeps the slots.
TEST(AcidBaseLab, ResetRestoresTheEightInputsAndKeepsTheSlots)
{
    AbLab lab;
    const QVector<LabSlot> slots = lab.slots();
    lab.setMode(AbLab::Mode::custom);
    lab.updateCustom({.isBase = true, .concSlider = 1.0, .isStrong = true, .strengthSlider = 0.9});
    lab.selectView(AbView::graph);
    lab.selectTool(AbTool::paper);
    lab.setMode(AbLab::Mode::preset);
    lab.selectSolution(AbSolution::strongBase);
    lab.reset();
    EXPECT_EQ(lab.mode(), AbLab::Mode::preset);
    EXPECT_EQ(lab.solution(), AbSolution::water);
    EXPECT_FALSE(lab.isBase());
    EXPECT_FALSE(lab.isStrong());
    EXPECT_DOUBLE_EQ(lab.concSlider(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(lab.strengthSlider(), 0.5);
    EXPECT_EQ(lab.view(), AbView::particles);
    EXPECT_EQ(lab.tool(), AbTool::meter);
    ASSERT_EQ(lab.slots().size(), slots.size());
    for (int i = 0; i < slots.size(); ++i)
        EXPECT_EQ(lab.slots()[i].phase, slots[i].phase);
    lab.setMode(AbLab::Mode::custom);
    EXPECT_EQ(lab.data().phLabel(), QStringLiteral("3,75")) << "the own solution starts again";
}

TEST(AcidBaseLab, ConcentrationReadsWithTwoThreeOrFourDecimals)
{
    EXPECT_EQ(concText(concFromSlider(1.0 / 3)), QStringLiteral("0,010"));
    EXPECT_EQ(concText(concFromSlider(1)), QStringLiteral("1,00"));
    EXPECT_EQ(concText(concFromSlider(0)), QStringLiteral("0,0010"));
    EXPECT_EQ(concText(0.1), QStringLiteral("0,10"));
}

namespace {

struct Screen {
    Screen()
    {
        // Tall enough that every panel of the controls is in view without scrolling.
        scene.setSceneRect(0, 0, 1280, 1100);
        view.setScene(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(1280, 1100);
        view.show();
        Simulator record;
        record.title = QStringLiteral("Хүчил, суурийн уусмал");
        record.accentHex = QStringLiteral("#3D84C6");
        screen = new AcidBaseSimulator(record);
        scene.addItem(screen);
        screen->resize(1280, 1100);
        run(20);
    }
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 10)
            time.advanceMs(10);
        QCoreApplication::processEvents();
    }
    // Taps the middle of an item found by its key.
    bool tap(const QString& key, int index = -1)
    {
        QGraphicsWidget* item = platform::ui::findByKey<QGraphicsWidget>(screen, key);
        if (auto* seg = qobject_cast<SimSegmented*>(item); seg && index >= 0)
            item = seg->option(index);
        if (!item)
            return false;
        const QPoint at = view.mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        run(20);
        return true;
    }
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    QGraphicsView view;
    AcidBaseSimulator* screen = nullptr;
};

}  // namespace

TEST(AcidBaseScreen, OpensOnWaterWithThePhMeterAndItsEquation)
{
    Screen s;
    const AcidBaseLabPainter* stage = s.screen->stagePainter();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->data().phLabel(), QStringLiteral("7,00"));
    EXPECT_EQ(stage->view(), AbView::particles);
    EXPECT_EQ(stage->tool(), AbTool::meter);
    EXPECT_EQ(s.screen->equationText(), QStringLiteral("2 H₂O ⇌ H₃O⁺ + OH⁻"));
    EXPECT_TRUE(s.screen->jiggling());
    RecordingDevice d(QSize(700, 500));
    {
        QPainter p(&d);
        stage->paint(p, QSizeF(700, 500));
    }
    EXPECT_TRUE(hasText(d, QStringLiteral("pH 7,00")));
    EXPECT_EQ(discsOf(d, 0xFFBFCCD2).size(), 11u) << "eleven water molecules in the lens";
    EXPECT_EQ(discsOf(d, 0xFFD8542A).size(), 0u) << "no H₃O⁺ among eleven molecules of water";
    EXPECT_EQ(discsOf(d, 0xFF6A5BD0).size(), 0u) << "no OH⁻ either";

    ASSERT_TRUE(s.tap(QStringLiteral("ab-mode"), 1));
    EXPECT_EQ(s.screen->lab().mode(), AbLab::Mode::custom);
    EXPECT_EQ(s.screen->stagePainter()->data().phLabel(), QStringLiteral("3,75"));
    EXPECT_EQ(s.screen->equationText(), QStringLiteral("HA + H₂O ⇌ A⁻ + H₃O⁺"));
    auto* conc = platform::ui::findByKey<FitText>(s.screen, QStringLiteral("ab-conc-value"));
    ASSERT_TRUE(conc);
    EXPECT_EQ(conc->text(), QStringLiteral("0,010"));
    s.screen->updateCustom({.concSlider = 1.0});
    EXPECT_EQ(conc->text(), QStringLiteral("1,00"));
    s.screen->updateCustom({.concSlider = 0.0});
    EXPECT_EQ(conc->text(), QStringLiteral("0,0010"));
}

// "Хүчтэй" greys the strength slider and keeps its value for when "Сул" comes back.
TEST(AcidBaseScreen, StrongGreysTheStrengthSliderAndKeepsItsValue)
{
    Screen s;
    ASSERT_TRUE(s.tap(QStringLiteral("ab-mode"), 1));
    s.screen->updateCustom({.strengthSlider = 0.8});
    ASSERT_TRUE(s.tap(QStringLiteral("ab-strong"), 1));
    EXPECT_TRUE(s.screen->lab().isStrong());
    auto* slider = platform::ui::findByKey<platform::ui::Slider>(s.screen, QStringLiteral("ab-strength-slider"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->theme().disabledThumb.rgba(), 0xFF7A6B63u);
    EXPECT_EQ(slider->theme().disabledActiveTrack.rgba(), 0xFF7A6B63u);
    EXPECT_DOUBLE_EQ(slider->value(), 0.8);
    const QPointF thumb = slider->sceneBoundingRect().center();
    QTest::mouseClick(s.view.viewport(), Qt::LeftButton, {}, s.view.mapFromScene(thumb - QPointF(120, 0)));
    EXPECT_DOUBLE_EQ(s.screen->lab().strengthSlider(), 0.8) << "a greyed slider takes no tap";
    auto* label = platform::ui::findByKey<FitText>(s.screen, QStringLiteral("ab-strength-value"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("хүчтэй"));
    EXPECT_EQ(s.screen->equationText(), QStringLiteral("HA + H₂O → A⁻ + H₃O⁺"));
    ASSERT_TRUE(s.tap(QStringLiteral("ab-strong"), 0));
    EXPECT_EQ(label->text(), QStringLiteral("сул"));
    slider = platform::ui::findByKey<platform::ui::Slider>(s.screen, QStringLiteral("ab-strength-slider"));
    ASSERT_TRUE(slider);
    EXPECT_DOUBLE_EQ(slider->value(), 0.8);
}

// Graph and hide stop the wobble; the particles resume it from where it stopped.
TEST(AcidBaseScreen, OnlyTheParticleViewWobblesAndItResumesWhereItStopped)
{
    Screen s;
    s.run(1500);
    ASSERT_TRUE(s.tap(QStringLiteral("ab-view-graph")));
    EXPECT_FALSE(s.screen->jiggling());
    const double stopped = s.screen->jiggle();
    EXPECT_GT(stopped, 0.2);
    s.run(2000);
    EXPECT_DOUBLE_EQ(s.screen->jiggle(), stopped);
    EXPECT_EQ(s.screen->stagePainter()->view(), AbView::graph);
    ASSERT_TRUE(s.tap(QStringLiteral("ab-tool-paper")));
    EXPECT_EQ(s.screen->lab().tool(), AbTool::paper) << "chosen while the graph shows";
    ASSERT_TRUE(s.tap(QStringLiteral("ab-view-hide")));
    EXPECT_FALSE(s.screen->jiggling());
    ASSERT_TRUE(s.tap(QStringLiteral("ab-view-particles")));
    EXPECT_TRUE(s.screen->jiggling());
    EXPECT_NEAR(s.screen->jiggle(), stopped, 0.01);
    s.run(600);
    EXPECT_NEAR(s.screen->jiggle(), stopped + 0.1, 0.01);
}

// Re-tapping the chosen acid/base segment deals the particles again, with the same result;
// re-tapping the chosen ready solution or mode changes nothing; reset works from preset mode.
TEST(AcidBaseScreen, RetapsDealAgainIdenticallyAndResetRestoresEverything)
{
    Screen s;
    const int start = s.screen->lab().regens();
    ASSERT_TRUE(s.tap(QStringLiteral("ab-solution-0")));
    ASSERT_TRUE(s.tap(QStringLiteral("ab-mode"), 0));
    EXPECT_EQ(s.screen->lab().regens(), start);
    ASSERT_TRUE(s.tap(QStringLiteral("ab-mode"), 1));
    const QVector<LabParticle> before = s.screen->lab().particles();
    const int regens = s.screen->lab().regens();
    ASSERT_TRUE(s.tap(QStringLiteral("ab-acid-base"), 0));
    EXPECT_EQ(s.screen->lab().regens(), regens + 1);
    ASSERT_EQ(s.screen->lab().particles().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(s.screen->lab().particles()[i].species, before[i].species);

    ASSERT_TRUE(s.tap(QStringLiteral("ab-acid-base"), 1));
    s.screen->updateCustom({.concSlider = 0.9, .isStrong = true});
    ASSERT_TRUE(s.tap(QStringLiteral("ab-mode"), 0));
    ASSERT_TRUE(s.tap(QStringLiteral("ab-solution-3")));
    ASSERT_TRUE(s.tap(QStringLiteral("ab-tool-conductivity")));
    s.screen->reset();
    EXPECT_EQ(s.screen->lab().solution(), AbSolution::water);
    EXPECT_EQ(s.screen->lab().tool(), AbTool::meter);
    ASSERT_TRUE(s.tap(QStringLiteral("ab-mode"), 1));
    EXPECT_EQ(s.screen->stagePainter()->data().phLabel(), QStringLiteral("3,75"));
}

// The preview is the same picture for the same size, and its reading stays within 10..22.
TEST(AcidBasePreview, SamePictureForASizeAndAReadingBetweenTenAndTwentyTwo)
{
    auto shot = [](QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        AcidBasePreviewPainter().paint(p, QSizeF(size));
        return image;
    };
    EXPECT_EQ(shot({320, 240}), shot({320, 240}));
    EXPECT_DOUBLE_EQ(AcidBasePreviewPainter::readingSize({120, 90}), 10);
    EXPECT_DOUBLE_EQ(AcidBasePreviewPainter::readingSize({900, 700}), 22);
    RecordingDevice d(QSize(320, 240));
    {
        QPainter p(&d);
        AcidBasePreviewPainter().paint(p, QSizeF(320, 240));
    }
    EXPECT_TRUE(hasText(d, QStringLiteral("pH 2,00")));
    EXPECT_EQ(discsOf(d, 0xFFD8542A).size(), 8u) << "eight H₃O⁺";
    EXPECT_EQ(discsOf(d, 0xFF2F9BE0).size(), 8u) << "eight A⁻";
}

// On screen the lens rim is a picture blitted at the lens: its ink ring lies on the radius, at
// both scales of the device.
TEST(AcidBaseStage, TheBlittedRimLiesOnTheLensRadius)
{
    for (const double ratio : {1.0, 2.0}) {
        const QSize size(700, 500);
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            AcidBaseLabPainter(readySolution(AbSolution::water), AbView::particles, AbTool::meter, {}, 0)
                .paint(p, QSizeF(size));
        }
        const AbStageLayout l = abStageLayout(QSizeF(size));
        auto at = [&](QPointF logical) { return image.pixelColor((logical * ratio).toPoint()); };
        const double R = l.lensRadius;
        for (const QPointF dir : {QPointF(-1, 0), QPointF(0, -1), QPointF(1, 0)}) {
            EXPECT_LT(at(l.lensCentre + dir * R).lightness(), 90) << ratio << " on the ring";
            EXPECT_GT(at(l.lensCentre + dir * (R + 0.1 * R)).lightness(), 150) << ratio << " outside";
            EXPECT_GT(at(l.lensCentre + dir * 0.8 * R).lightness(), 150) << ratio << " inside";
        }
    }
}
