// The playground page against the scripted server: fetching, the filters and their dialog.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/eesh/practice/eesh_choice_dialog.h"
#include "app/features/eesh/practice/eesh_playground_screen.h"
#include "app/features/eesh/review/eesh_solve_view.h"
#include "app/state/eesh_providers.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QUrlQuery>

namespace zirvel::test {
namespace {

void tap(QGraphicsScene& scene, QGraphicsWidget* w)
{
    ASSERT_TRUE(w);
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(Qt::LeftButton);
        e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        e.setPos(w->rect().center());
        e.setScenePos(w->mapToScene(w->rect().center()));
        e.setButtonDownPos(Qt::LeftButton, w->rect().center());
        e.setButtonDownScenePos(Qt::LeftButton, w->mapToScene(w->rect().center()));
        scene.sendEvent(w, &e);
    }
}

class EeshPlaygroundScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
        api.handler = [this](const ApiCall& call) -> ApiReply {
            if (call.path != u"/api/eesh/playground/next")
                return {404, "{}"};
            queries << call.query;
            ++served;
            return {200, R"({"task":{"id":"chem-2022-B-)" + std::to_string(served) +
                             R"(","no":"7","kind":"mc","points":1,"year":2022,"variant":"B",
                    "text":{"blocks":[{"t":"p","s":"Аль нь исэл вэ?"}],
                    "options":[{"k":"A","s":"CaO"},{"k":"B","s":"NaCl"}]}},"today":4})"};
        };
        overrides.push_back(eeshGroupsProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<std::vector<Group>> { co_return groups; }));
        overrides.push_back(eeshCatalogProvider.overrideWith(
            [](platform::state::Ref&) -> QCoro::Task<EeshCatalog> { co_return EeshCatalog{}; }));
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }

    EeshPlaygroundScreen* open(std::optional<int> year = {}, QSizeF size = QSizeF(1280, 720),
                               std::optional<QString> chapter = {})
    {
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshPlaygroundScreen(year, chapter, c(), nullptr);
        scene->addItem(screen);
        screen->resize(size);
        EXPECT_TRUE(waitUntil([&] { return screen->served() >= 1 && !screen->loading(); }));
        settle(30);
        return screen;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    QStringList textsIn(const QString& key) const
    {
        QStringList out;
        std::vector<QGraphicsItem*> stack;
        if (QGraphicsWidget* w = shown(key))
            stack.push_back(w);
        while (!stack.empty()) {
            QGraphicsItem* it = stack.back();
            stack.pop_back();
            if (auto* t = qobject_cast<FitText*>(it->toGraphicsObject()))
                out << t->text();
            for (QGraphicsItem* child : it->childItems())
                stack.push_back(child);
        }
        return out;
    }
    std::unique_ptr<QGraphicsScene> scene;
    std::vector<Group> groups;
    QStringList queries;
    int served = 0;
};

TEST_F(EeshPlaygroundScreenTest, NextDuringAFetchDoesNothingAndTheShownTaskStays)
{
    auto* screen = open();
    ASSERT_TRUE(shown("eesh-playground-solve-1"));
    screen->next();
    ASSERT_TRUE(screen->loading());
    screen->next();
    screen->next();
    EXPECT_TRUE(shown("eesh-playground-solve-1"));  // the shown task stays while the next loads
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    settle(60);
    EXPECT_EQ(served, 2);
    EXPECT_EQ(screen->served(), 2);
    EXPECT_TRUE(shown("eesh-playground-solve-2"));
}

TEST_F(EeshPlaygroundScreenTest, ChosenFiltersReachTheFetchAndAllClearsThem)
{
    auto* screen = open();
    // With nothing chosen the two pills say what their "all" is of, so they never read alike.
    EXPECT_TRUE(textsIn("eesh-filter-year").contains(QString::fromUtf8("Он: Бүгд")))
        << textsIn("eesh-filter-year").join(" | ").toStdString();
    EXPECT_TRUE(textsIn("eesh-filter-chapter").contains(QString::fromUtf8("Сэдэв: Бүгд")))
        << textsIn("eesh-filter-chapter").join(" | ").toStdString();
    screen->chooseYear(2023);
    ASSERT_TRUE(waitUntil([&] { return served == 2 && !screen->loading(); }));
    settle(30);
    EXPECT_EQ(QUrlQuery(queries.back()).queryItemValue("year"), QStringLiteral("2023"));
    EXPECT_TRUE(textsIn("eesh-filter-year").contains(QString::fromUtf8("Он: 2023")));
    screen->chooseChapter(QStringLiteral("g acid/1"));
    ASSERT_TRUE(waitUntil([&] { return served == 3 && !screen->loading(); }));
    EXPECT_EQ(QUrlQuery(queries.back()).queryItemValue("chapter", QUrl::FullyDecoded), QStringLiteral("g acid/1"));
    screen->chooseYear(0);  // "Бүгд"
    ASSERT_TRUE(waitUntil([&] { return served == 4 && !screen->loading(); }));
    EXPECT_FALSE(QUrlQuery(queries.back()).hasQueryItem("year"));
    EXPECT_TRUE(QUrlQuery(queries.back()).hasQueryItem("chapter"));
    screen->chooseChapter(QString());
    ASSERT_TRUE(waitUntil([&] { return served == 5 && !screen->loading(); }));
    EXPECT_TRUE(queries.back().isEmpty()) << queries.back().toStdString();
    // The same value again still fetches a new task.
    screen->chooseChapter(QString());
    ASSERT_TRUE(waitUntil([&] { return served == 6 && !screen->loading(); }));
}

TEST_F(EeshPlaygroundScreenTest, NarrowWindowShowsTheYearAloneAndNoTodayChip)
{
    open(std::nullopt, QSizeF(628, 480));  // 600 of content
    EXPECT_TRUE(textsIn("eesh-filter-year").contains(QString::fromUtf8("Он")));
    EXPECT_FALSE(shown("eesh-playground-today"));
    open(2023, QSizeF(628, 480));
    EXPECT_TRUE(textsIn("eesh-filter-year").contains(QStringLiteral("2023")));
    open(2023, QSizeF(1280, 720));
    EXPECT_TRUE(textsIn("eesh-filter-year").contains(QString::fromUtf8("Он: 2023")));
    EXPECT_TRUE(textsIn("eesh-playground-today").contains(QString::fromUtf8("Өнөөдөр 4 даалгавар")));
}

// Every graded answer, right or wrong, counts on the today chip at once, and the result stays.
TEST_F(EeshPlaygroundScreenTest, AnAnswerCountsOnTheTodayChipAndTheResultStays)
{
    const auto handler = api.handler;
    api.handler = [handler](const ApiCall& call) -> ApiReply {
        if (call.path == u"/api/eesh/playground/answer")
            return {200, R"({"correct":false,"earned":0,"points":1,"correctAnswer":{"choice":"A"}})"};
        return handler(call);
    };
    auto* screen = open();
    EXPECT_TRUE(textsIn("eesh-playground-today").contains(QString::fromUtf8("Өнөөдөр 4 даалгавар")));
    auto* view = qobject_cast<EeshSolveView*>(shown("eesh-playground-solve-1"));
    ASSERT_TRUE(view);
    view->submit(EeshAnswer::ofChoice("B"));
    ASSERT_TRUE(waitUntil([&] { return screen->today() == 5; }));
    settle(30);
    EXPECT_TRUE(textsIn("eesh-playground-today").contains(QString::fromUtf8("Өнөөдөр 5 даалгавар")))
        << textsIn("eesh-playground-today").join('|').toStdString();
    // The same solve view still shows its verdict: a fresh one would have none.
    EXPECT_TRUE(shown("eesh-verdict"));
}

TEST_F(EeshPlaygroundScreenTest, TheChapterPillNamesItsGroupOnceTheGroupsArrive)
{
    auto* screen = open(std::nullopt, QSizeF(1280, 720), QStringLiteral("grp-matter"));
    EXPECT_TRUE(textsIn("eesh-filter-chapter").contains(QString::fromUtf8("Сэдэв: grp-matter")));
    Group matter;
    matter.id = QStringLiteral("grp-matter");
    matter.title = QString::fromUtf8("Бодис ба түүний шинж чанар");
    groups = {matter};
    c().invalidate(eeshGroupsProvider);  // the groups come in after the first task
    settle(60);
    EXPECT_TRUE(textsIn("eesh-filter-chapter").contains(QString::fromUtf8("Сэдэв: Бодис ба түүний шинж чанар")));
    EXPECT_TRUE(shown("eesh-playground-solve-1"));  // the task shown stays
    EXPECT_EQ(screen->served(), 1);
}

TEST(EeshChoiceTest, YearAndChapterChoicesAndThePanelsAnswers)
{
    const auto fallback = eeshYearChoices(nullptr);
    ASSERT_EQ(fallback.size(), 12u);  // "Бүгд" and 2025 … 2015
    EXPECT_EQ(fallback[0], (EeshChoice{"0", QString::fromUtf8("Бүгд")}));
    EXPECT_EQ(fallback[1].value, QStringLiteral("2025"));
    EXPECT_EQ(fallback.back().value, QStringLiteral("2015"));
    EeshCatalog catalog;
    for (const int y : {2022, 2026, 2024})
        catalog.years.push_back(EeshYearInfo{.year = y});
    QStringList years;
    for (const EeshChoice& c : eeshYearChoices(&catalog))
        years << c.value;
    EXPECT_EQ(years, (QStringList{"0", "2026", "2024", "2022"}));

    Group b, a;
    b.id = QStringLiteral("g-b");
    b.order = 2;
    a.id = QStringLiteral("g-a");
    a.order = 1;
    QStringList chapters;
    for (const EeshChoice& c : eeshChapterChoices({b, a}))
        chapters << c.value;
    EXPECT_EQ(chapters, (QStringList{"", "g-a", "g-b"}));
    EXPECT_EQ(eeshChapterChoices({}).size(), 1u);

    QGraphicsScene scene;
    std::vector<std::optional<QString>> answers;
    auto* panel = eeshChoicePanel(QStringLiteral("Он"), fallback, QStringLiteral("2020"),
                                  [&](std::optional<QString> v) { answers.push_back(v); });
    scene.addItem(panel);
    panel->resize(620, 400);
    auto find = [&](const char* key) -> QGraphicsWidget* {
        for (QGraphicsItem* item : scene.items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == QLatin1String(key))
                    return w;
        return nullptr;
    };
    tap(scene, find("eesh-filter-2023"));
    tap(scene, find("eesh-filter-0"));
    tap(scene, find("eesh-filter-close"));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], QStringLiteral("2023"));
    EXPECT_EQ(answers[1], QStringLiteral("0"));
    EXPECT_FALSE(answers[2]);
}

}  // namespace
}  // namespace zirvel::test
