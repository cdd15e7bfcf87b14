#include "app/features/simulators/sims/organic_nomenclature/view/on_screen.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"
#include "app/core/widgets/decorated_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "support/ui/item_identity.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;
using org::OrgCompound;

namespace {

Simulator record(const QString& slug)
{
    Simulator s;
    s.title = QStringLiteral("Органик нэршлийн лаборатори");
    s.slug = slug;
    s.kind = QStringLiteral("organic_nomenclature");
    s.accentHex = QStringLiteral("#3D84C6");
    return s;
}

struct ScreenHost : SimScreenOf<OrganicNomenclatureSimulator> {
    void openSlug(const QString& slug, QSizeF size = {1280, 720})
    {
        open(size, [slug] {
            return new OrganicNomenclatureSimulator(record(slug), std::make_unique<platform::app::SeededRandom>(11));
        });
    }
};

}  // namespace

TEST(OnScreen, TheSlugChoosesTheClassesOnOffer)
{
    struct Case {
        const char* slug;
        QStringList tabs;
        std::optional<QString> tab;
    };
    const std::vector<Case> cases = {
        {"organic-hydrocarbon-names", {"алкан", "алкен", "алкин", "циклоалкан"}, std::nullopt},
        {"organic-amine-names", {"амин"}, QStringLiteral("амин")},
        {"organic-nomenclature", kOnClassOrder(), std::nullopt},
    };
    for (const Case& c : cases) {
        ScreenHost host;
        host.openSlug(QString::fromUtf8(c.slug));
        auto* s = host.screen;
        EXPECT_EQ(s->tabs(), c.tabs) << c.slug;
        EXPECT_EQ(s->tab(), c.tab) << c.slug;
        EXPECT_EQ(s->mode(), OnMode::study);
        ASSERT_TRUE(s->selected()) << c.slug;
        EXPECT_EQ(s->selected(), s->pool().front());
        // One class has no tab row; more have one, the all-classes chip first.
        EXPECT_EQ(host.shown("on-tab-all"), c.tabs.size() > 1) << c.slug;
        for (const QString& t : c.tabs)
            EXPECT_EQ(host.shown("on-tab-" + t), c.tabs.size() > 1) << c.slug;
    }
}

TEST(OnScreen, TabsKeepTheSelectionWhenTheyCanAndAnIsomerElsewhereShowsAll)
{
    ScreenHost host;
    host.openSlug("organic-nomenclature");
    auto* s = host.screen;
    const OrgCompound* alcohol = onCompoundsOfClass("спирт").back();
    host.tap("on-tab-спирт");
    EXPECT_EQ(s->tab(), QStringLiteral("спирт"));
    EXPECT_EQ(s->selected(), onCompoundsOfClass("спирт").front());
    s->select(alcohol);
    host.tap("on-tab-all");
    EXPECT_FALSE(s->tab());
    EXPECT_EQ(s->selected(), alcohol);

    // An ether of the same formula as a butanol, picked while the alcohol tab is on.
    host.tap("on-tab-спирт");
    const OrgCompound* ether = nullptr;
    for (const OrgCompound* c : onCompoundsOfClass("энгийн эфир"))
        if (c->formula == QStringLiteral("C₄H₁₀O"))
            ether = c;
    ASSERT_TRUE(ether);
    host.tap("on-mode-quiz");
    ASSERT_FALSE(s->questions().empty());
    host.tap("on-mode-study");
    s->select(ether);
    EXPECT_FALSE(s->tab());
    EXPECT_TRUE(s->questions().empty());
    EXPECT_EQ(s->selected(), ether);
}

// A tap on a row far down the list shows its card and leaves the list where the learner scrolled
// it: the rows are not built again (the list used to jump back to its top on every tap), and the
// highlight moves from the old row to the new one.
TEST(OnScreen, ATapOnTheListKeepsItsScrollAndMovesTheHighlight)
{
    ScreenHost host;
    host.openSlug("organic-hydrocarbon-names", {854, 480});
    auto* s = host.screen;
    const auto pool = s->pool();
    ASSERT_GT(pool.size(), 20u);
    auto* list = host.find<platform::ui::ScrollView>("on-list");
    const auto listMark = test_support::markItem(list);
    ASSERT_TRUE(list);
    ASSERT_GT(list->maxOffset(), 0);
    list->setOffset(list->maxOffset());
    const qreal scrolled = list->offset();
    const OrgCompound* first = s->selected();
    const OrgCompound* last = pool.back();
    const auto styleOf = [&](const OrgCompound* c) {
        auto* row = host.find<QGraphicsWidget>(QStringLiteral("on-row-") + c->id);
        std::function<DecoratedBox*(QGraphicsItem*)> cardIn = [&](QGraphicsItem* item) -> DecoratedBox* {
            for (QGraphicsItem* child : item->childItems()) {
                if (auto* box = dynamic_cast<DecoratedBox*>(child))
                    return box;
                if (auto* box = cardIn(child))
                    return box;
            }
            return nullptr;
        };
        DecoratedBox* card = row ? cardIn(row) : nullptr;
        return card ? card->boxStyle().borderWidth : -1.0;
    };
    const double chosenBorder = styleOf(first);
    const double plainBorder = styleOf(last);
    EXPECT_GT(chosenBorder, plainBorder);

    host.tap(QStringLiteral("on-row-") + last->id);
    EXPECT_EQ(s->selected(), last);
    ASSERT_TRUE(test_support::isMarked(host.find<platform::ui::ScrollView>("on-list"), listMark));
    EXPECT_EQ(list->offset(), scrolled);
    EXPECT_EQ(styleOf(last), chosenBorder);
    EXPECT_EQ(styleOf(first), plainBorder);
    EXPECT_TRUE(host.find<QGraphicsWidget>(QStringLiteral("on-props")));
}

TEST(OnScreen, AnswersAdvanceAfterTheirPauseAndOnlyOnce)
{
    ScreenHost host;
    host.openSlug("organic-hydrocarbon-names");
    auto* s = host.screen;
    host.tap("on-mode-quiz");
    ASSERT_EQ(s->mode(), OnMode::quiz);
    ASSERT_GE(s->questions().size(), 3u);

    const int right = s->questions()[0].correctIndex;
    host.tap(QStringLiteral("on-option-%1").arg(right));
    EXPECT_TRUE(s->answered());
    EXPECT_EQ(s->score(), 1);
    EXPECT_EQ(s->streak(), 1);
    host.tap(QStringLiteral("on-option-%1").arg((right + 1) % 4));  // ignored while shown
    EXPECT_EQ(s->score(), 1);
    host.run(880);
    EXPECT_EQ(s->questionIndex(), 0);
    host.run(40);
    EXPECT_EQ(s->questionIndex(), 1);
    EXPECT_FALSE(s->answered());

    const int wrong = (s->questions()[1].correctIndex + 1) % 4;
    host.tap(QStringLiteral("on-option-%1").arg(wrong));
    EXPECT_EQ(s->streak(), 0);
    EXPECT_EQ(s->score(), 1);
    host.run(1400);
    EXPECT_EQ(s->questionIndex(), 1);
    host.run(120);
    EXPECT_EQ(s->questionIndex(), 2);

    // Leaving the quiz while an answer shows moves on at once, and nothing follows later.
    host.tap(QStringLiteral("on-option-%1").arg(s->questions()[2].correctIndex));
    host.tap("on-mode-build");
    EXPECT_EQ(s->questionIndex(), 3);
    EXPECT_FALSE(s->advancePending());
    host.run(2000);
    host.tap("on-mode-quiz");
    EXPECT_EQ(s->questionIndex(), 3);  // the same round goes on
    EXPECT_EQ(s->score(), 2);
}

TEST(OnScreen, ResetRestoresTheModesOwnStart)
{
    ScreenHost host;
    host.openSlug("organic-nomenclature");
    auto* s = host.screen;
    host.tap("on-tab-кетон");
    s->select(onCompoundsOfClass("кетон").back());
    host.tap("on-repr-2");
    EXPECT_EQ(s->drawMode(), org::OrgDrawMode::skeletal);
    host.tap("on-reset");
    EXPECT_EQ(s->tab(), QStringLiteral("кетон"));
    EXPECT_EQ(s->selected(), onCompoundsOfClass("кетон").front());
    EXPECT_EQ(s->drawMode(), org::OrgDrawMode::condensed);

    host.tap("on-mode-build");
    host.tap("on-len-plus");
    host.tap("on-group-hydroxyl");
    EXPECT_EQ(s->recipe().n, 4);
    host.tap("on-reset");
    EXPECT_EQ(s->recipe(), onStartRecipe(kOnClassOrder()));
}

// The builder opens on a molecule of the lesson's own classes: a lesson on amines on an amine, on
// halogen compounds on one, on rings on a ring; the lessons of every class on propane.
TEST(OnScreen, TheBuilderOpensOnAMoleculeTheLessonIsAbout)
{
    const struct {
        const char* slug;
        const char* classKey;
        const char* smiles;
    } rows[] = {
        {"organic-amine-names", "амин", "CCCN"},
        {"organic-halogen-names", "галоген нэгдэл", "CCCCl"},
        {"organic-oxygen-names", "спирт", "CCCO"},
        {"organic-ring-names", "циклоалкан", "C1CCCCC1"},
        {"organic-hydrocarbon-names", "алкан", "CCC"},
        {"organic-nomenclature", "алкан", "CCC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slug);
        ScreenHost host;
        host.openSlug(QString::fromUtf8(row.slug));
        host.tap("on-mode-build");
        const OnBuildResult built = onBuild(host.screen->recipe());
        ASSERT_TRUE(built.ok()) << built.error.toStdString();
        EXPECT_EQ(built.classKey, QString::fromUtf8(row.classKey));
        EXPECT_TRUE(onSameStructure(*built.mol, org::orgParse(QString::fromUtf8(row.smiles))))
            << onComposeSmiles(host.screen->recipe()).toStdString();
        // Reset in the builder comes back to the same molecule.
        host.tap("on-len-plus");
        host.tap("on-reset");
        EXPECT_EQ(host.screen->recipe(), onStartRecipe(onClassesForSlug(QString::fromUtf8(row.slug))));
    }
}

TEST(OnScreen, APendingAdvanceDoesNothingOnceTheScreenIsGone)
{
    ScreenHost host;
    host.openSlug("organic-hydrocarbon-names");
    host.tap("on-mode-quiz");
    host.tap(QStringLiteral("on-option-%1").arg(host.screen->questions()[0].correctIndex));
    ASSERT_TRUE(host.screen->advancePending());
    delete host.screen;
    host.screen = nullptr;
    host.run(2000);  // a late timer would touch the deleted screen
    SUCCEED();
}
