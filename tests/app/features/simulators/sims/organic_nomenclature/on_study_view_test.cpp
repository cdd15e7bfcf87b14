#include "app/features/simulators/sims/organic_nomenclature/view/on_study_view.h"
#include "app/features/simulators/sims/organic/model/org_model.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "platform/ui/layout/linear_box.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;
namespace ui = platform::ui;
using org::OrgCompound;
using org::OrgDrawMode;

namespace {

struct StudyHost : SimScreenHost {
    const OrgCompound* picked = nullptr;
    std::optional<OrgDrawMode> mode;
    int parses = 0;

    OnStudyDef def(const QString& classKey, const QString& selectedId)
    {
        OnStudyDef d;
        d.pool = onCompoundsOfClass(classKey);
        for (const OrgCompound& c : onCompounds())
            d.scopePool.push_back(&c);
        d.selected = onCompoundById(selectedId);
        d.accent = QColor::fromRgba(0xFF3D84C6);
        d.onSelect = [this](const OrgCompound* c) { picked = c; };
        d.onDrawMode = [this](OrgDrawMode m) { mode = m; };
        d.molOf = [this](const QString& s) {
            ++parses;
            return std::make_shared<const org::OrgMol>(org::orgParse(s));
        };
        return d;
    }
    void put(const OnStudyDef& d, QSizeF size = {900, 440})
    {
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Stretch);
        column->addFlex(onStudyView(d), 1);
        show(column, size);
    }
};

const OrgCompound& firstOf(const QString& classKey)
{
    return *onCompoundsOfClass(classKey).front();
}

}  // namespace

TEST(OnStudyView, ListAndCardReportTapsToTheScreen)
{
    StudyHost host;
    const OrgCompound& ethanol = *onCompoundById(firstOf("спирт").id);
    host.put(host.def("спирт", ethanol.id));
    for (const OrgCompound* c : onCompoundsOfClass("спирт"))
        EXPECT_TRUE(host.find("on-row-" + c->id)) << c->id.toStdString();
    const OrgCompound* second = onCompoundsOfClass("спирт")[1];
    host.tap("on-row-" + second->id);
    EXPECT_EQ(host.picked, second);

    const OrgDrawMode modes[] = {OrgDrawMode::expanded, OrgDrawMode::condensed, OrgDrawMode::skeletal};
    for (int i = 0; i < 3; ++i) {
        host.tap(QStringLiteral("on-repr-%1").arg(i));
        EXPECT_EQ(host.mode, modes[i]) << i;
    }
    EXPECT_TRUE(host.find("on-structure"));
    EXPECT_TRUE(host.find("on-props"));
}

TEST(OnStudyView, IsomersComeFromTheWholeScopeAndSelectOnTap)
{
    // An alcohol of four carbons shares its formula with ethers of another class.
    const OrgCompound* butanol = nullptr;
    for (const OrgCompound* c : onCompoundsOfClass("спирт"))
        if (c->formula == QStringLiteral("C₄H₁₀O")) {
            butanol = c;
            break;
        }
    ASSERT_TRUE(butanol);
    const OrgCompound* ether = nullptr;
    for (const OrgCompound* c : onCompoundsOfClass("энгийн эфир"))
        if (c->formula == butanol->formula) {
            ether = c;
            break;
        }
    ASSERT_TRUE(ether);
    StudyHost host;
    host.put(host.def("спирт", butanol->id));
    EXPECT_FALSE(host.find("on-isomer-" + butanol->id));
    ASSERT_TRUE(host.find("on-isomer-" + ether->id));
    host.tap("on-isomer-" + ether->id);
    EXPECT_EQ(host.picked, ether);
}

TEST(OnStudyView, EmptyClassSaysSo)
{
    StudyHost host;
    OnStudyDef d = host.def("спирт", "");
    host.put(d);
    EXPECT_EQ(firstTextIn(host.find("on-study-empty")), QStringLiteral("Энэ ангид нэгдэл алга"));
    d = host.def("no-such-class", firstOf("алкан").id);
    host.put(d);
    EXPECT_TRUE(host.find("on-study-empty"));
}

TEST(OnStudyView, PropertiesShrinkTogetherToFitButNotBelowTheFloor)
{
    struct Case {
        QSizeF window;
        bool shrinks;
    };
    for (const Case c : {Case{{1400, 900}, false}, Case{{900, 230}, true}, Case{{700, 150}, true}}) {
        StudyHost host;
        host.put(host.def("спирт", firstOf("спирт").id), c.window);
        auto* panel = host.find<OnPropsPanel>("on-props");
        ASSERT_TRUE(panel) << c.window.height();
        const double s = panel->factor();
        EXPECT_GE(s, 0.45);
        EXPECT_LE(s, 1.0);
        if (c.shrinks)
            EXPECT_LT(s, 1.0) << c.window.height() << " panel " << panel->size().height() << " needs "
                              << panel->totalFor(1, panel->size().width());
        else
            EXPECT_EQ(s, 1.0);
        // What is chosen fits, unless the floor stops it.
        if (s > 0.45)
            EXPECT_LE(panel->totalFor(s, panel->size().width()), panel->size().height()) << c.window.height();
    }
}

TEST(OnStudyView, ChartNeedsFourSeriesMembers)
{
    for (const OrgCompound& c : onCompounds()) {
        const bool chart = onBpSeries(c).compounds.size() >= 4;
        if (chart)
            continue;
        StudyHost host;
        host.put(host.def(c.series, c.id));
        EXPECT_FALSE(host.find("on-bp-chart")) << c.id.toStdString();
        return;
    }
    GTEST_SKIP() << "every catalogue row has a charted series";
}

TEST(OnStudyView, MissingTextsAndTemperaturesShowADash)
{
    // Every catalogue row carries its three texts, so a copy of methanol without them stands for
    // a row that lacks them; a row with no melting point shows a dash too.
    OrgCompound bare = *onCompoundById("ol-methanol");
    bare.solubility.clear();
    bare.uses.clear();
    bare.fact.clear();
    const OrgCompound* noMp = nullptr;
    for (const OrgCompound& c : onCompounds())
        if (!c.mp)
            noMp = &c;
    ASSERT_TRUE(noMp);
    struct Case {
        const OrgCompound* compound;
        int dashes;  // at least
    };
    for (const Case c : {Case{&bare, 3}, Case{noMp, 1}}) {
        StudyHost host;
        OnStudyDef d = host.def(c.compound->series, c.compound->id);
        d.pool = {c.compound};
        d.selected = c.compound;
        host.put(d, {1280, 720});
        auto* panel = host.find<OnPropsPanel>("on-props");
        ASSERT_TRUE(panel);
        int dashes = 0;
        for (QGraphicsItem* item : panel->childItems())
            dashes += firstTextIn(item) == QStringLiteral("—");
        EXPECT_GE(dashes, c.dashes) << c.compound->id.toStdString();
    }
}
