#include "app/features/simulators/sims/organic_nomenclature/view/on_build_view.h"
#include "platform/ui/layout/linear_box.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;
namespace ui = platform::ui;

namespace {

OnBuildRecipe defaultRecipe()
{
    OnBuildRecipe s;
    s.n = 3;
    s.subs = {{OnSubst::none, 2}, {OnSubst::none, 2}};
    return s;
}

struct BuildHost : SimScreenHost {
    std::vector<OnBuildRecipe> sent;
    void put(const OnBuildRecipe& recipe, QSizeF size = {900, 560})
    {
        auto* column = new ui::Column;
        column->setCrossAlign(ui::CrossAlign::Stretch);
        column->addFlex(onBuildView(recipe, QColor::fromRgba(0xFF3D84C6), [this](const OnBuildRecipe& s) { sent.push_back(s); }),
                        1);
        show(column, size);
    }
};

}  // namespace

TEST(OnBuildView, EveryControlSendsTheChangedRecipe)
{
    OnBuildRecipe alkene = defaultRecipe();
    alkene.n = 5;
    alkene.skeleton = OnSkeleton::alkene;
    alkene.group = OnGroup::hydroxyl;
    alkene.subs[1].kind = OnSubst::methyl;
    struct Case {
        const char* key;
        std::function<void(OnBuildRecipe&)> change;
    };
    const std::vector<Case> cases = {
        {"on-len-minus", [](OnBuildRecipe& s) { s.n = 4; }},
        {"on-len-plus", [](OnBuildRecipe& s) { s.n = 6; }},
        {"on-skel-cyclo", [](OnBuildRecipe& s) { s.skeleton = OnSkeleton::cyclo; }},
        {"on-bond-3", [](OnBuildRecipe& s) { s.bondPos = 3; }},
        {"on-group-amine", [](OnBuildRecipe& s) { s.group = OnGroup::amine; }},
        {"on-grouppos-5", [](OnBuildRecipe& s) { s.groupPos = 5; }},
        {"on-sub0-bromo", [](OnBuildRecipe& s) { s.subs[0].kind = OnSubst::bromo; }},
        {"on-subpos1-4", [](OnBuildRecipe& s) { s.subs[1].position = 4; }},
        {"on-sub1-none", [](OnBuildRecipe& s) { s.subs[1].kind = OnSubst::none; }},
    };
    for (const Case& c : cases) {
        BuildHost host;
        host.put(alkene);
        host.tap(QString::fromUtf8(c.key));
        ASSERT_EQ(host.sent.size(), 1u) << c.key;
        OnBuildRecipe expected = alkene;
        c.change(expected);
        EXPECT_EQ(host.sent[0], expected) << c.key;
    }
}

TEST(OnBuildView, PositionRowsFollowTheChoices)
{
    {
        BuildHost host;
        OnBuildRecipe s = defaultRecipe();
        host.put(s);
        EXPECT_FALSE(host.shown("on-bond-1"));
        EXPECT_FALSE(host.shown("on-grouppos-1"));
        EXPECT_FALSE(host.shown("on-subpos0-1"));
    }
    {
        // One carbon with a double bond still offers the single place 1; the first slot's row
        // shows its kept position.
        BuildHost host;
        OnBuildRecipe s = defaultRecipe();
        s.n = 1;
        s.skeleton = OnSkeleton::alkene;
        s.subs[0] = {OnSubst::methyl, 1};
        host.put(s);
        EXPECT_TRUE(host.shown("on-bond-1"));
        EXPECT_FALSE(host.shown("on-bond-2"));
        EXPECT_TRUE(host.shown("on-subpos0-1"));
        EXPECT_FALSE(host.shown("on-subpos1-1"));
        host.tap("on-len-minus");  // disabled at one carbon
        EXPECT_TRUE(host.sent.empty());
    }
    {
        BuildHost host;
        OnBuildRecipe s = defaultRecipe();
        s.n = 8;
        host.put(s);
        host.tap("on-len-plus");
        EXPECT_TRUE(host.sent.empty());
    }
}

TEST(OnBuildView, ResultShowsTheNamedMoleculeOrWhyNot)
{
    {
        BuildHost host;
        host.put(defaultRecipe());
        const OnBuildResult r = onBuild(defaultRecipe());
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(firstTextIn(host.find("on-build-name")), r.name);
        EXPECT_TRUE(host.shown("on-build-class"));
        EXPECT_TRUE(host.shown("on-structure"));
        EXPECT_TRUE(host.shown("on-build-basis"));
        EXPECT_FALSE(firstTextIn(host.find("on-build-catalogue")).isEmpty());
        EXPECT_FALSE(host.shown("on-build-hint"));
    }
    {
        OnBuildRecipe bad = defaultRecipe();
        bad.n = 2;
        bad.skeleton = OnSkeleton::cyclo;
        const OnBuildResult r = onBuild(bad);
        ASSERT_FALSE(r.ok());
        BuildHost host;
        host.put(bad);
        EXPECT_EQ(firstTextIn(host.find("on-build-name")), QStringLiteral("Бүтээх боломжгүй"));
        EXPECT_EQ(firstTextIn(host.find("on-build-hint")), r.error);
        EXPECT_FALSE(host.shown("on-build-class"));
        EXPECT_FALSE(host.shown("on-structure"));
        EXPECT_FALSE(host.shown("on-build-basis"));
        EXPECT_EQ(firstTextIn(host.find("on-build-catalogue")), QStringLiteral("Сонголтоо өөрчилвөл бүтэц шууд шинэчлэгдэнэ."));
    }
}

TEST(OnBuildView, WithSubChangesOnlyItsSlot)
{
    const OnBuildRecipe s = defaultRecipe();
    const OnBuildRecipe kind = onWithSub(s, 1, OnSubst::ethyl, std::nullopt);
    EXPECT_EQ(kind.subs[0], s.subs[0]);
    EXPECT_EQ(kind.subs[1], (OnSubstituent{OnSubst::ethyl, 2}));
    const OnBuildRecipe place = onWithSub(kind, 1, std::nullopt, 3);
    EXPECT_EQ(place.subs[1], (OnSubstituent{OnSubst::ethyl, 3}));
    EXPECT_EQ(onWithSub(s, 5, OnSubst::methyl, 1), s);
}
