// The glossary page over a generated glossary of 3,000 terms: the reveal of a term given by the
// route, the scroll rules of typing and filtering, the wide threshold and the narrow back order.
#include "../../data/catalogue/catalogue_fixture.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/glossary/glossary_screen.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/time/fake_time.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/engine.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/lists/lazy_list.h"
#include "platform/ui/scene/screen_host.h"
#include "support/generated_glossary.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

class GlossaryScreenTest : public ::testing::Test {
protected:
    test_support::TestEnv env;
    platform::time::FakeTime time;
    catalogue_test::Catalogue catalogue;
    std::unique_ptr<platform::state::ProviderContainer> container;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> routerView;
    std::optional<MinAgeViewer> viewer;

    GlossaryScreenTest() { catalogue.put(QStringLiteral("bio/glossary.json"), test_support::generatedGlossaryJson()); }
    ~GlossaryScreenTest() override { close(); }

    void close()
    {
        routerView.reset();
        router.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        container.reset();
    }

    void open(const QString& location, QSize size = {1280, 720})
    {
        close();
        using namespace platform::state;
        container = std::make_unique<ProviderContainer>(std::vector<Override>{
            staticDataProvider.overrideWithValue(&catalogue.data),
            minAgeViewerProvider.overrideWithValue(viewer),
        });
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.path());
            return w;
        };
        config.routes = {
            {QStringLiteral("home"), QStringLiteral("/"), plain, {}, {}},
            {QStringLiteral("glossary"), QStringLiteral("/glossary"),
             [this](const platform::router::RouteMatch& m) {
                 return makeGlossaryScreen({container.get(), router.get()},
                                           m.location.query(QStringLiteral("t")));
             },
             {}, {}},
        };
        config.initialLocation = QStringLiteral("/");
        engine = std::make_unique<platform::ui::Engine>();
        screens = new platform::ui::ScreenHost;
        engine->setRoot(screens);
        engine->view()->resize(size);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        router = std::make_unique<platform::router::Router>(config);
        routerView = std::make_unique<platform::router::RouterView>(router.get(), screens);
        router->start();
        settle();
        router->push(location);
        settle();
        for (int i = 0; i < 50 && screen() && screen()->result().hits.empty(); ++i)
            settle(40);
        for (int i = 0; i < 40 && screen() && screen()->revealPending(); ++i)
            settle(40);
    }

    void settle(qint64 ms = 300)
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            time->advanceMs(ms / 3);
        }
        screens->finishTransition();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    GlossaryScreen* screen() const { return qobject_cast<GlossaryScreen*>(screens->top()); }

    const glossary::GlossaryTerm* termAt(int index) const
    {
        return screen()->result().hits.at(size_t(index)).term;
    }

    // Where the row of a term sits in the list's viewport: 0 with its top on the viewport's
    // top, 1 with its bottom on the viewport's bottom.
    double rowPlace(const QString& id) const
    {
        auto* list = screen()->list();
        for (int i : list->builtIndexes()) {
            QGraphicsWidget* item = list->itemAt(i);
            if (item && item->objectName() == QStringLiteral("glossary-row-") + id) {
                const QRectF r = item->mapRectToItem(list, item->rect());
                return r.top() / (list->viewportExtent() - r.height());
            }
        }
        return -1;
    }
};

TEST_F(GlossaryScreenTest, ARouteTermFarDownIsSelectedAndRevealedAtThreeTenths)
{
    open(QStringLiteral("/glossary"));
    ASSERT_NE(screen(), nullptr);
    ASSERT_GT(screen()->result().hits.size(), 2500u) << screen()->result().hits.size();
    const QString far = termAt(int(screen()->result().hits.size()) - 300)->id;
    const QString first = termAt(0)->id;

    open(QStringLiteral("/glossary?t=") + far);
    EXPECT_EQ(screen()->selectedId(), far);
    EXPECT_FALSE(screen()->revealPending());
    EXPECT_LE(screen()->revealSteps(), 24);
    EXPECT_NEAR(rowPlace(far), 0.3, 0.02);

    // A row already in view does not move the list.
    open(QStringLiteral("/glossary?t=") + first);
    EXPECT_EQ(screen()->selectedId(), first);
    EXPECT_EQ(screen()->list()->offset(), 0);
}

TEST_F(GlossaryScreenTest, AlsoWrittenNamesOnlySpellingsOtherThanTheTermItself)
{
    catalogue.put(QStringLiteral("bio/glossary.json"), QString::fromUtf8(R"([
        {"id": "dna", "term": "DNA", "def": "the molecule", "level": "D", "topics": ["bio-topic-1-1"], "also": ["dna", "ДНХ"]},
        {"id": "mitosis", "term": "Mitosis", "def": "division", "level": "D", "topics": ["bio-topic-1-1"], "also": ["mitosis"]}
    ])"));
    const auto alsoLines = [this] {
        QStringList out;
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* fit = qobject_cast<FitText*>(item->toGraphicsObject()); fit && fit->isVisible())
                if (fit->text().startsWith(QString::fromUtf8("Ингэж бас бичдэг")))
                    out << fit->text();
        return out;
    };
    open(QStringLiteral("/glossary?t=dna"));
    ASSERT_EQ(screen()->selectedId(), QStringLiteral("dna"));
    EXPECT_EQ(alsoLines(), QStringList{QString::fromUtf8("Ингэж бас бичдэг: ДНХ")});
    open(QStringLiteral("/glossary?t=mitosis"));
    ASSERT_EQ(screen()->selectedId(), QStringLiteral("mitosis"));
    EXPECT_TRUE(alsoLines().isEmpty()) << alsoLines().join(u'|').toStdString();
}

TEST_F(GlossaryScreenTest, AnAgeHiddenTermIsNeitherSelectedNorScrolledTo)
{
    const auto g = glossary::BioGlossary::parse(test_support::generatedGlossaryJson());
    QString hidden;
    for (auto it = g.terms().rbegin(); it != g.terms().rend() && hidden.isEmpty(); ++it) {
        if (it->minAge == 13)
            hidden = it->id;
    }
    ASSERT_FALSE(hidden.isEmpty());
    viewer = MinAgeViewer{AgeBand::under13, std::nullopt};
    open(QStringLiteral("/glossary?t=") + hidden);
    EXPECT_EQ(screen()->selectedId(), std::nullopt);
    EXPECT_EQ(screen()->list()->offset(), 0);
    for (const auto& hit : screen()->result().hits)
        ASSERT_NE(hit.term->minAge, 13);
}

TEST_F(GlossaryScreenTest, TypingAndChoosingFiltersScrollToTopClearingDoesNot)
{
    open(QStringLiteral("/glossary"));
    auto* list = screen()->list();
    list->jumpTo(2000);
    screen()->searchField()->setText(QStringLiteral("ба"));
    settle();
    EXPECT_EQ(list->offset(), 0);

    screen()->searchField()->setText(QString());
    settle();
    list->jumpTo(2000);
    screen()->setLevel(glossary::GlossaryLevel::basic);
    settle();
    EXPECT_EQ(list->offset(), 0);

    list->jumpTo(1500);
    const double before = list->offset();
    ASSERT_GT(before, 0);
    screen()->clearFilters();
    settle();
    EXPECT_GT(list->offset(), 0);  // the rows change, the list stays where it was scrolled to
}

TEST_F(GlossaryScreenTest, WideFromSixHundredEightyAndTheNarrowBackOrder)
{
    open(QStringLiteral("/glossary"));
    const double margin = 1280 - screen()->content()->size().width();
    open(QStringLiteral("/glossary"), QSize(int(680 + margin), 720));
    EXPECT_DOUBLE_EQ(screen()->content()->size().width(), 680);
    EXPECT_TRUE(screen()->isWide());
    open(QStringLiteral("/glossary"), QSize(int(679 + margin), 720));
    EXPECT_FALSE(screen()->isWide());

    const QString a = termAt(0)->id, b = termAt(1)->id, c = termAt(2)->id;
    screen()->pick(a);
    screen()->follow(b);
    screen()->follow(c);
    settle();
    EXPECT_TRUE(screen()->detailIsPage());
    const QStringList expected = {b, a};
    for (const QString& id : expected) {
        EXPECT_TRUE(router->requestBack());
        settle();
        EXPECT_EQ(screen()->selectedId(), id);
    }
    EXPECT_TRUE(router->requestBack());
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(screen()->detailIsPage());
    router->requestBack();
    settle();
    EXPECT_EQ(router->currentPath(), QStringLiteral("/"));
}

// What a screen reader gets: chips are buttons with their counts and selected flags, the rows
// name the term and its level, and the title and letter headers are headings.
TEST_F(GlossaryScreenTest, ChipsRowsAndHeadingsCarryTheirAccessibilityNodes)
{
    open(QStringLiteral("/glossary"));
    ASSERT_NE(screen(), nullptr);
    const glossary::GlossaryTerm* first = termAt(0);
    screen()->pick(first->id);
    settle();
    const platform::ui::SemanticsNode tree = platform::ui::semanticsTree(engine->view()->scene());
    const auto node = [&](const QString& label) { return tree.find(label); };
    const auto* all = node(QStringLiteral("Түвшин: Бүгд, %1 нэр томьёо")
                               .arg(screen()->result().hits.size()));
    ASSERT_NE(all, nullptr) << tree.dump().toStdString();
    EXPECT_EQ(all->semantics.role, platform::ui::SemanticsRole::Button);
    EXPECT_EQ(all->semantics.selected, true);
    const auto* basic = node(QStringLiteral("Түвшин: %1, %2 нэр томьёо")
                                 .arg(glossary::levelLabel(glossary::GlossaryLevel::basic))
                                 .arg(screen()->result().count(glossary::GlossaryLevel::basic)));
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->semantics.selected, false);
    const auto* row = node(first->term + QStringLiteral(", ") + glossary::levelLabel(first->level));
    ASSERT_NE(row, nullptr) << tree.dump().toStdString();
    EXPECT_EQ(row->semantics.role, platform::ui::SemanticsRole::Button);
    EXPECT_EQ(row->semantics.selected, true);
    int headings = 0;
    bool titleHeading = false;
    for (const platform::ui::SemanticsNode* n : tree.flatten()) {
        if (n->semantics.role != platform::ui::SemanticsRole::Heading)
            continue;
        ++headings;
        titleHeading = titleHeading || n->semantics.label.contains(QStringLiteral("Нэр томьёоны толь"));
    }
    EXPECT_TRUE(titleHeading) << tree.dump().toStdString();
    // The title, the level and group labels, a letter header and the detail's title at least.
    EXPECT_GE(headings, 4);
}

// A window lower than 320 leaves out the kicker above the title; a taller one shows it again.
TEST_F(GlossaryScreenTest, ALowWindowLeavesOutTheKicker)
{
    const auto kickerShown = [&] {
        const QGraphicsItem* k =
            platform::ui::findByKey(engine->view()->scene(), QStringLiteral("glossary-kicker"));
        return k && k->isVisible();
    };
    open(QStringLiteral("/glossary"), QSize(1280, 300));
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(kickerShown());
    engine->view()->resize(1280, 720);
    settle();
    EXPECT_TRUE(kickerShown());
}

}  // namespace
}  // namespace zirvel
