#include "app/features/simulators/sims/organic_nomenclature/view/on_view_kit.h"
#include "app/features/simulators/sims/organic/model/org_model.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/recording_device.h"

#include "../sim_screen_host.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;
namespace ui = platform::ui;

namespace {

// One kit piece alone in a shown view.
struct KitHost : SimScreenHost {
    // A stretched piece fills the view; another keeps its own size.
    QGraphicsWidget* put(QGraphicsWidget* piece, QSizeF size = {320, 160}, bool stretched = true)
    {
        auto* column = new ui::Column;
        column->setCrossAlign(stretched ? ui::CrossAlign::Stretch : ui::CrossAlign::Start);
        if (stretched)
            column->addFlex(piece, 1);
        else
            column->add(piece);
        return show(column, size);
    }
};

}  // namespace

TEST(OnViewKit, PositionRowOffersEachPlaceOnceAndReportsThePick)
{
    struct Case {
        int count;
        int selected;
        int tapped;  // 0: none
    };
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{5, 2, 4}}) {
        KitHost host;
        int picked = 0;
        host.put(onPosRow(QColor(0xFF3D84C6), c.count, c.selected, "on-bond", [&](int p) { picked = p; }));
        for (int p = 1; p <= c.count; ++p) {
            const QString key = QStringLiteral("on-bond-%1").arg(p);
            ASSERT_TRUE(host.shown(key)) << c.count << " " << p;
            EXPECT_EQ(firstTextIn(host.find(key)), QString::number(p));
        }
        EXPECT_FALSE(host.shown(QStringLiteral("on-bond-%1").arg(c.count + 1))) << c.count;
        EXPECT_FALSE(host.shown("on-bond-0"));
        if (c.tapped) {
            host.tap(QStringLiteral("on-bond-%1").arg(c.tapped));
            EXPECT_EQ(picked, c.tapped) << c.count;
        }
    }
}

TEST(OnViewKit, StructureBoxDrawsTheMoleculeOrSaysItCannot)
{
    {
        KitHost host;
        host.put(onStructureBox(nullptr, org::OrgDrawMode::condensed, "Хураангуй"));
        EXPECT_FALSE(host.shown("on-structure"));
        QStringList texts;
        for (QGraphicsItem* item : host.scene.items())
            if (auto* t = dynamic_cast<FitText*>(item))
                texts << t->text();
        EXPECT_TRUE(texts.contains("Бүтэц зурагдахгүй")) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains("Хураангуй"));
    }
    {
        KitHost host;
        auto mol = std::make_shared<const org::OrgMol>(org::orgParse("CC(O)C"));
        host.put(onStructureBox(mol, org::OrgDrawMode::skeletal));
        auto* view = host.find<ui::PainterView>("on-structure");
        ASSERT_TRUE(view);
        EXPECT_GT(view->size().width(), 100);
        EXPECT_GT(view->size().height(), 60);
        ui::RecordingDevice device(view->size().toSize());
        QPainter painter(&device);
        view->painter()->paint(painter, view->size());
        painter.end();
        EXPECT_FALSE(device.records().empty());
    }
}

TEST(OnViewKit, MoleculeRepaintsOnlyForAnotherMoleculeOrStyle)
{
    auto a = std::make_shared<const org::OrgMol>(org::orgParse("CCO"));
    auto b = std::make_shared<const org::OrgMol>(org::orgParse("CCO"));
    const OnMolPainter base(a, org::OrgDrawMode::condensed);
    EXPECT_FALSE(OnMolPainter(a, org::OrgDrawMode::condensed).shouldRepaint(base));
    EXPECT_TRUE(OnMolPainter(a, org::OrgDrawMode::skeletal).shouldRepaint(base));
    EXPECT_TRUE(OnMolPainter(b, org::OrgDrawMode::condensed).shouldRepaint(base));
}

TEST(OnViewKit, ChipTapAnywhereCallsBack)
{
    KitHost host;
    int taps = 0;
    host.put(onChip(QColor(0xFF0D9D88), "on-repr-1", "Хураангуй", [&] { ++taps; }, true), {320, 160}, false);
    auto* chip = host.find("on-repr-1");
    ASSERT_TRUE(chip);
    EXPECT_NEAR(chip->size().height(), 26, 0.5);
    host.tap("on-repr-1");
    EXPECT_EQ(taps, 1);
}
