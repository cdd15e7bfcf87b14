#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_panel.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_screen.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_stage.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_views.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "../entry_rules.h"
#include "platform/media/sound_player.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/scene/scaled_host.h"
#include "support/ui/item_identity.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;
namespace ui = platform::ui;

namespace {

struct Lab : SimScreenOf<GroupLabSimulator> {
    explicit Lab(GlGroup group, QSizeF size = {1280, 720})
    {
        open(size, [group] { return new GroupLabSimulator(group); });
        platform::media::SoundPlayer::instance().clearLog();
    }
    QStringList sounds() const
    {
        QStringList out;
        for (const auto& entry : platform::media::SoundPlayer::instance().log()) out << entry.kind;
        return out;
    }
    bool enabled(const QString& key) const
    {
        const auto* area = find<ui::GestureArea>(key);
        const auto semantics = area ? ui::semanticsOf(area) : std::nullopt;
        return semantics && semantics->enabled;
    }
};

// Every colour the painter behind `key` fills with.
QList<quint32> fillsOf(const QGraphicsItem* item)
{
    QList<quint32> out;
    if (!item) return out;
    if (const auto* view = dynamic_cast<const ui::PainterView*>(item); view && view->painter()) {
        ui::RecordingDevice device(view->size().toSize());
        QPainter painter(&device);
        view->painter()->paint(painter, view->size());
        painter.end();
        for (const ui::PaintRecord& r : device.records())
            if (r.filled()) out << r.brush.color().rgba();
    }
    for (const QGraphicsItem* child : item->childItems()) out += fillsOf(child);
    return out;
}

const QGraphicsWidget* rootOf(const QGraphicsItem* item)
{
    return item && item->isWidget() ? static_cast<const QGraphicsWidget*>(item) : nullptr;
}

}  // namespace

// The dispatcher builds the one screen with each row's group; the preview draws that group.
TEST(GroupLabScreen, EachGroupRowOpensTheLabOfItsGroup)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    for (const GlGroup g : {GlGroup::g1a, GlGroup::g2a, GlGroup::g7a, GlGroup::g8a}) {
        Simulator record;
        record.id = QStringLiteral("sim-x");
        record.kind = QString::fromUtf8(glGroupInfo(g).kind);
        std::unique_ptr<QGraphicsWidget> view(simulatorWidgetFor(record));
        auto* lab = dynamic_cast<GroupLabSimulator*>(view.get());
        ASSERT_TRUE(lab) << record.kind.toStdString();
        EXPECT_EQ(lab->state().group(), g);
        std::unique_ptr<QGraphicsWidget> preview(simulatorPreviewFor(record));
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->objectName(), "group-lab-preview");
    }
}

// The water's indicator shows the neutral medium until the run passes 80 % (3360 of 4200 ms)
// and the reaction's medium after it, with no tap; the run's hiss sounds once, at its start.
TEST(GroupLabScreen, TheIndicatorTurnsToTheMediumAtEightyPercentOfTheRun)
{
    Lab lab(GlGroup::g1a);
    lab.tap("gl-tab-water");
    lab.tap("gl-el-K");
    platform::media::SoundPlayer::instance().clearLog();
    lab.tap("gl-start");
    ASSERT_TRUE(lab.screen->state().running());
    constexpr quint32 kNeutral = 0xFFF5F1E8, kPink = 0xFFE0559B;
    EXPECT_TRUE(fillsOf(lab.find("ind-fenol")).contains(kNeutral));
    // The run counts from its first frame, so the change comes within a frame of 3360 ms.
    lab.run(3340);
    EXPECT_LT(lab.screen->run().value(), 0.8);
    EXPECT_TRUE(fillsOf(lab.find("ind-fenol")).contains(kNeutral));
    EXPECT_FALSE(fillsOf(lab.find("ind-fenol")).contains(kPink));
    lab.run(40);
    EXPECT_GE(lab.screen->run().value(), 0.8 - 20.0 / 4200);
    lab.run(20);
    EXPECT_GT(lab.screen->run().value(), 0.8);
    EXPECT_TRUE(fillsOf(lab.find("ind-fenol")).contains(kPink));
    EXPECT_FALSE(fillsOf(lab.find("ind-fenol")).contains(kNeutral));
    // The end of the run stays shown; the sound was asked for once.
    lab.run(2000);
    EXPECT_TRUE(lab.screen->state().running());
    EXPECT_DOUBLE_EQ(lab.screen->run().value(), 1);
    EXPECT_TRUE(fillsOf(lab.find("ind-fenol")).contains(kPink));
    EXPECT_EQ(lab.sounds(), QStringList{"lab_hiss"});
    // A reset goes back to the neutral dot.
    lab.tap("gl-reset");
    EXPECT_FALSE(lab.screen->state().running());
    EXPECT_TRUE(fillsOf(lab.find("ind-fenol")).contains(kNeutral));
}

// Each start sounds once, at its start, through the lab's sound player.
TEST(GroupLabScreen, EachRunSoundsOnceAtItsStart)
{
    struct Case {
        GlGroup group;
        const char* tab;
        const char* sym;  // empty: the group's first
        const char* key;
        const char* sound;
    } cases[] = {
        {GlGroup::g1a, "gl-tab-water", "Li", "gl-start", "lab_bubble"},
        {GlGroup::g1a, "gl-tab-water", "Cs", "gl-start", "lab_pop"},
        {GlGroup::g2a, "gl-tab-burn", "", "gl-start", "lab_whoosh"},
        {GlGroup::g7a, "gl-tab-salts", "", "gl-add-Br2", "lab_drip"},
        {GlGroup::g7a, "gl-tab-metals", "", "gl-start", "lab_whoosh"},
        {GlGroup::g8a, "gl-tab-glow", "", "gl-glow-on", "lab_ding"},
        {GlGroup::g8a, "gl-tab-balloon", "He", "gl-start", "lab_whoosh"},
        {GlGroup::g8a, "gl-tab-react", "", "gl-try-flame", "lab_hiss"},
        {GlGroup::g8a, "gl-tab-react", "", "gl-try-O2", "lab_drip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Lab lab(c.group);
        lab.tap(c.tab);
        if (*c.sym) lab.tap(QStringLiteral("gl-el-") + c.sym);
        platform::media::SoundPlayer::instance().clearLog();
        lab.tap(c.key);
        EXPECT_TRUE(lab.screen->state().running());
        lab.run(5000);
        EXPECT_EQ(lab.sounds(), QStringList{c.sound});
    }
}

// The bar offers what the experiment and element allow: hot water only in 2A, heating only for
// iodine, burning never for astatine, the glow pills never for radon; a disabled pill starts
// nothing.
TEST(GroupLabScreen, TheBarOffersOnlyWhatTheElementAllows)
{
    {
        Lab lab(GlGroup::g1a);
        lab.tap("gl-tab-water");
        EXPECT_FALSE(lab.shown("gl-hot"));
        EXPECT_TRUE(lab.shown("gl-indicators"));
    }
    {
        Lab lab(GlGroup::g2a);
        lab.tap("gl-tab-water");
        ASSERT_TRUE(lab.shown("gl-hot"));
        lab.tap("gl-start");
        ASSERT_TRUE(lab.screen->state().running());
        lab.tap("gl-hot");  // hot water stops the run
        EXPECT_FALSE(lab.screen->state().running());
        EXPECT_TRUE(lab.screen->state().hotWater());
        EXPECT_DOUBLE_EQ(lab.screen->run().value(), 0);
    }
    {
        Lab lab(GlGroup::g7a);
        EXPECT_FALSE(lab.shown("gl-heat"));
        EXPECT_FALSE(lab.shown("gl-reset"));
        lab.tap("gl-el-I");
        ASSERT_TRUE(lab.shown("gl-heat"));
        EXPECT_TRUE(lab.shown("gl-look"));
        EXPECT_FALSE(lab.screen->stagePicture());
        // Heating iodine shows the stage painting in the look card's white frame until a stop.
        lab.tap("gl-heat");
        ASSERT_TRUE(lab.screen->stagePicture());
        EXPECT_FALSE(lab.shown("gl-look"));
        EXPECT_TRUE(fillsOf(lab.find("gl-stage-area")).size() > 0);
        lab.tap("gl-reset");
        EXPECT_FALSE(lab.screen->stagePicture());
        EXPECT_TRUE(lab.shown("gl-look"));

        lab.tap("gl-tab-metals");
        lab.tap("gl-el-At");
        EXPECT_FALSE(lab.enabled("gl-start"));
        platform::media::SoundPlayer::instance().clearLog();
        lab.tap("gl-start");
        EXPECT_FALSE(lab.screen->state().running());
        EXPECT_TRUE(lab.sounds().isEmpty());
        EXPECT_TRUE(lab.shown("gl-radio-badge"));
    }
    {
        Lab lab(GlGroup::g8a);
        lab.tap("gl-tab-glow");
        EXPECT_TRUE(lab.enabled("gl-glow-on"));
        EXPECT_FALSE(lab.enabled("gl-glow-off"));
        lab.tap("gl-glow-on");
        EXPECT_TRUE(lab.enabled("gl-glow-off"));
        lab.tap("gl-glow-off");
        EXPECT_FALSE(lab.screen->state().running());
        lab.tap("gl-el-Rn");
        EXPECT_FALSE(lab.enabled("gl-glow-on"));
        EXPECT_FALSE(lab.enabled("gl-glow-off"));
        EXPECT_TRUE(lab.shown("gl-radio-badge"));
    }
}

// What the stage area holds: a look card (no colour name for the radioactive metals), the 8A
// cylinders that pick their gas, the compare chart with its reference line, or the painting.
TEST(GroupLabScreen, TheStageAreaShowsTheCardCylindersChartOrPainting)
{
    {
        Lab lab(GlGroup::g1a);
        EXPECT_EQ(lab.textOf("gl-look-title"), "Na · натри");
        EXPECT_TRUE(lab.shown("gl-look-subtitle"));
        lab.tap("gl-el-Fr");
        EXPECT_FALSE(lab.shown("gl-look-subtitle"));
        EXPECT_FALSE(lab.shown("gl-radio-badge"));  // not in the look tab
        lab.tap("gl-tab-compare");
        auto* chart = lab.find<ui::PainterView>("gl-compare-chart");
        ASSERT_TRUE(chart);
        const auto* bars = dynamic_cast<const GlBarChartPainter*>(chart->painter().get());
        ASSERT_TRUE(bars);
        EXPECT_EQ(bars->def().refLabel, std::optional<QString>("ус 1"));
        EXPECT_EQ(lab.textOf("gl-compare-title"), "Нягт, г/см³");
        lab.tap("gl-metric-mp");
        bars = dynamic_cast<const GlBarChartPainter*>(lab.find<ui::PainterView>("gl-compare-chart")->painter().get());
        EXPECT_FALSE(bars->def().refValue);
        EXPECT_DOUBLE_EQ(bars->def().shift, 273);
        lab.tap("gl-tab-water");
        EXPECT_TRUE(lab.screen->stagePicture());
        EXPECT_TRUE(lab.shown("gl-radio-badge"));  // francium in water is a prediction
    }
    {
        Lab lab(GlGroup::g8a);
        EXPECT_FALSE(lab.shown("gl-look"));
        lab.tap("gl-cyl-Ar");
        EXPECT_EQ(lab.screen->state().sym(), "Ar");
        lab.tap("gl-tab-react");
        lab.tap("gl-try-H2O");
        lab.tap("gl-try-H2O");
        EXPECT_EQ(lab.screen->state().tried(), QStringList{"H2O"});
    }
    {
        Lab lab(GlGroup::g7a);
        // In salts a halogen from the column adds its water at once; fluorine adds nothing.
        lab.tap("gl-tab-salts");
        lab.tap("gl-el-Br");
        EXPECT_EQ(lab.screen->state().halogenWater(), std::optional<QString>("Br2"));
        EXPECT_TRUE(lab.screen->state().running());
        lab.tap("gl-el-F");
        EXPECT_FALSE(lab.screen->state().halogenWater());
        EXPECT_FALSE(lab.screen->state().running());
        lab.tap("gl-add-I2");
        EXPECT_EQ(lab.screen->state().sym(), "I");
        // The shown tab tapped again keeps the run.
        lab.run(500);
        lab.tap("gl-tab-salts");
        EXPECT_TRUE(lab.screen->state().running());
        EXPECT_GT(lab.screen->run().value(), 0.1);
    }
}

// Ticks repaint the stage and update the panel; the page itself is built only on an action.
TEST(GroupLabScreen, TicksRepaintTheStageWithoutRebuildingThePage)
{
    Lab lab(GlGroup::g1a);
    lab.tap("gl-tab-water");
    lab.tap("gl-start");
    const auto tab = test_support::markItem(lab.find("gl-tab-water"));
    const auto cell = test_support::markItem(lab.find("gl-el-Na"));
    ui::PainterView* stage = lab.screen->stagePicture();
    ASSERT_TRUE(stage);
    const auto stageMark = test_support::markItem(stage);
    const auto before = stage->painter();
    const size_t rowsBefore = lab.screen->panel()->rows().size();
    lab.run(3000);
    EXPECT_TRUE(test_support::isMarked(lab.find("gl-tab-water"), tab));
    EXPECT_TRUE(test_support::isMarked(lab.find("gl-el-Na"), cell));
    ASSERT_TRUE(test_support::isMarked(lab.screen->stagePicture(), stageMark));
    EXPECT_NE(stage->painter(), before);
    const auto* now = dynamic_cast<const GlStagePainter*>(stage->painter().get());
    ASSERT_TRUE(now);
    EXPECT_NEAR(now->view().progress, 3000.0 / 4200, 0.01);
    EXPECT_GT(lab.screen->panel()->rows().size(), rowsBefore);
}

// The same moment gives the same stage whatever the display's frame rate: the loop and the run
// both count from the first frame, 1/hz after the start, and move with time, not frames.
TEST(GroupLabScreen, AStageFrameAtAMomentIsTheSameAt30_60And144Hz)
{
    std::vector<std::vector<QRectF>> frames;
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        Lab lab(GlGroup::g1a);
        lab.time->setFrameRate(hz);
        lab.tap("gl-tab-water");
        lab.tap("gl-el-Rb");
        lab.tap("gl-start");
        lab.time->advance(std::chrono::microseconds(2'500'000 + 1'000'000 / hz));
        EXPECT_NEAR(lab.screen->run().value(), 2500.0 / 4200, 1e-6);
        EXPECT_NEAR(lab.screen->loop().value(), 0.25, 1e-6);
        ui::PainterView* stage = lab.screen->stagePicture();
        ASSERT_TRUE(stage);
        ui::RecordingDevice device(QSize(600, 380));
        QPainter painter(&device);
        stage->painter()->paint(painter, QSizeF(600, 380));
        painter.end();
        std::vector<QRectF> bounds;
        for (const ui::PaintRecord& r : device.records()) bounds.push_back(r.deviceBounds());
        frames.push_back(std::move(bounds));
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0] == frames[1]);
    EXPECT_TRUE(frames[0] == frames[2]);
}

// Large windows are laid out at 920 × 430 or so and scaled up (at most 1.5); narrower or lower
// ones at their own size; one under 592 × 360 shrinks to fit.
TEST(GroupLabScreen, ThePageScalesUpOnLargeWindowsAndDownOnSmallOnes)
{
    struct Case {
        QSizeF window;
        double scale;
        QSizeF built;
    } cases[] = {{{1380, 645}, 1.5, {920, 430}},
                 {{1000, 500}, 1000.0 / 920, {920, 460}},
                 {{1000, 430}, 1, {1000, 430}},
                 {{999, 700}, 1, {999, 700}},
                 {{854, 480}, 1, {854, 480}},
                 {{2400, 1400}, 1.5, {1600, 1400.0 / 1.5}},
                 {{500, 300}, 300.0 / 360, {500 * 360.0 / 300, 360}}};
    Lab lab(GlGroup::g2a);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        lab.resize(lab.screen, c.window);
        QCoreApplication::processEvents();
        EXPECT_NEAR(lab.screen->page()->contentScale(), c.scale, 1e-9);
        EXPECT_NEAR(lab.screen->page()->layoutSize().width(), c.built.width(), 1e-6);
        EXPECT_NEAR(lab.screen->page()->layoutSize().height(), c.built.height(), 1e-6);
        // A tap lands where the scaled page shows the cell.
        lab.tap("gl-el-Sr");
        EXPECT_EQ(lab.screen->state().sym(), "Sr");
        lab.tap("gl-el-Ca");
        EXPECT_EQ(lab.screen->state().sym(), "Ca");
    }
}

// The header shows the long title where it fits at 10 or more, else the group's name, else only
// the tabs; a compact header never puts the title under the back button.
TEST(GroupLabScreen, TheHeaderTitleFitsBesideTheTabsAndClearOfTheBackButton)
{
    Lab lab(GlGroup::g2a, {1280, 720});
    auto* title = lab.find<FitText>("gl-title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "2A бүлэг · Газрын шүлтийн металлууд");
    EXPECT_GE(title->fittedSize(), 10);
    for (const QSizeF size : {QSizeF(690, 420), QSizeF(600, 380)}) {
        SCOPED_TRACE(size.width());
        lab.resize(lab.screen, size);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QGraphicsWidget* back = lab.screen->backButton();
        ASSERT_TRUE(back);
        const double backRight = back->mapRectToScene(back->rect()).right();
        if (auto* shown = lab.find<FitText>("gl-title")) {
            EXPECT_GE(shown->mapRectToScene(shown->rect()).left(), backRight);
            EXPECT_GE(shown->fittedSize(), 10);
        }
        const QGraphicsWidget* tab = rootOf(lab.find("gl-tab-look"));
        ASSERT_TRUE(tab);
        EXPECT_GE(tab->mapRectToScene(tab->rect()).left(), backRight);
    }
}

// The header names the group as the catalogue entry the learner opened does, in every language
// the catalogue ships: a family of elements, in the plural («Noble gases», not «Noble gas»).
TEST(GroupLabScreen, TheHeaderNamesTheGroupAsItsCatalogueEntryDoes)
{
    const struct {
        GlGroup group;
        const char* slug;
    } groups[] = {{GlGroup::g1a, "group-1a-lab"},
                  {GlGroup::g2a, "group-2a-lab"},
                  {GlGroup::g7a, "group-7a-lab"},
                  {GlGroup::g8a, "group-8a-lab"}};
    for (const char* language : kShippedLanguageCodes) {
        if (QLatin1String(language) == QLatin1String("mn"))
            continue;  // the Mongolian catalogue names each family by its collective noun
        ShippedLanguage shown(language);
        for (const auto& row : groups) {
            SCOPED_TRACE(std::string(language) + " " + row.slug);
            const QString entry = shippedChemistrySimulator(row.slug).title;
            const QString family = entry.section(QStringLiteral(" · "), -1);
            Lab lab(row.group, {1280, 720});
            auto* title = lab.find<FitText>("gl-title");
            ASSERT_TRUE(title);
            EXPECT_TRUE(title->text().endsWith(QStringLiteral(" · ") + family))
                << title->text().toStdString() << " / " << entry.toStdString();
        }
    }
}
