#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_panel.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_views.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/item_identity.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

GlView view(GlGroup g, GlExp e, const char* sym, double progress, bool running = true)
{
    GlView v;
    v.group = g;
    v.exp = e;
    v.sym = u(sym);
    v.running = running;
    v.progress = progress;
    v.indicator = *vlIndicator("fenol");
    return v;
}

struct Panel : SimScreenHost {
    GlPanelView* panel = nullptr;
    explicit Panel(const GlView& v)
    {
        panel = new GlPanelView(v);
        show(panel, QSizeF(300, 520));
    }
};

// A run's ticks update the rows in place: a line keeps its row object from tick to tick.
TEST(GlPanelViewTest, RowsAreRevealedAndKeptAcrossTicks)
{
    Panel p(view(GlGroup::g1a, GlExp::water, "K", 0.2));
    ASSERT_EQ(p.panel->rows().size(), 1u);
    QGraphicsWidget* first = p.panel->rows()[0];
    EXPECT_FALSE(p.shown("gl-equation-box"));
    for (double t = 0.21; t <= 1.0; t += 0.01) p.panel->setView(view(GlGroup::g1a, GlExp::water, "K", t));
    QCoreApplication::processEvents();
    ASSERT_EQ(p.panel->rows().size(), 5u);
    EXPECT_EQ(p.panel->rows()[0], first);
    EXPECT_TRUE(p.shown("gl-equation-box"));
    EXPECT_TRUE(p.shown("gl-panel-hint"));
    // Mongolian strip caption and chart below the lines.
    EXPECT_TRUE(p.shown("gl-chart"));
}

TEST(GlPanelViewTest, SaltGridCellsAndTheStripOfEachExperiment)
{
    GlView v = view(GlGroup::g7a, GlExp::salts, "Cl", 0.6);
    v.halogenWater = "Cl2";
    v.addedWaters = {"Cl2"};
    Panel p(v);
    auto* cell = p.find<platform::ui::PainterView>("gl-grid-Cl2-KBr");
    ASSERT_TRUE(cell);
    const auto cellMark = test_support::markItem(cell);
    // The same cell view takes the next tick's state.
    v.progress = 0.9;
    p.panel->setView(v);
    EXPECT_TRUE(test_support::isMarked(p.find<platform::ui::PainterView>("gl-grid-Cl2-KBr"), cellMark));
    EXPECT_EQ(p.panel->panel().equations.size(), 2);
    // Astatine: no grid at all.
    p.panel->setView(view(GlGroup::g7a, GlExp::salts, "At", 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.find<platform::ui::PainterView>("gl-grid-Cl2-KBr"));

    p.panel->setView(view(GlGroup::g8a, GlExp::react, "He", 1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.shown("gl-shell-box"));
    EXPECT_EQ(firstTextIn(p.find("gl-outer-He")), u("2"));
    p.panel->setView(view(GlGroup::g8a, GlExp::look, "He", 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.shown("gl-shell-box"));
}

int ellipses(const platform::ui::Painter& painter, QSizeF size)
{
    platform::ui::RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return int(device.ofKind(platform::ui::PaintRecord::Kind::Ellipse).size());
}

// Rings, dots on the outer shell and on shells of at most 8, and the nucleus.
TEST(GlShells, InnerShellsOf18Or32ShowNoDots)
{
    struct Case {
        std::vector<int> shells;
        int drawn;
    } cases[] = {{{2}, 1 + 2 + 1},
                 {{2, 8}, 2 + 10 + 1},
                 {{2, 8, 18, 8}, 4 + 18 + 1},
                 {{2, 8, 18, 32, 18, 8}, 6 + 18 + 1},
                 {{2, 8, 18, 7}, 4 + 17 + 1}};
    for (const Case& c : cases) EXPECT_EQ(ellipses(GlShellPainter(c.shells), QSizeF(44, 44)), c.drawn) << c.shells.size();
    EXPECT_FALSE(GlShellPainter({2, 8}).shouldRepaint(GlShellPainter({2, 8})));
    EXPECT_TRUE(GlShellPainter({2, 8}).shouldRepaint(GlShellPainter({2})));
}

TEST(GlShells, TheShellTextsNameTheOuterShell)
{
    EXPECT_EQ(glShellFormula(glElement(GlGroup::g8a, "Ne")), "Ne: 2, 8");
    EXPECT_TRUE(glShellText(glElement(GlGroup::g8a, "Kr")).contains(u("8 электроноор")));
    EXPECT_TRUE(glShellText(glElement(GlGroup::g8a, "He")).contains(u("2 электроноор")));
}

}  // namespace
