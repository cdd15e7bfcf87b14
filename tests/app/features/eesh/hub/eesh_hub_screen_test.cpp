// The exam-prep hub over data the test provides, with its starts recorded instead of sent.
#include "../../../state/state_fixture.h"
#include "../../zone_scope.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/eesh/hub/eesh_hub_screen.h"
#include "app/features/eesh/hub/eesh_hub_texts.h"
#include "app/state/eesh_providers.h"
#include "platform/state/shared_future.h"
#include "platform/ui/layout/layout_box.h"
#include "support/ui/painted_bounds.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace zirvel::test {
namespace {

QDateTime at(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

const QDateTime kNow = at("2026-05-06T04:00:00Z");  // Wednesday 12:00 in Ulaanbaatar

EeshCatalog catalogOf(std::optional<QString> active = std::nullopt)
{
    EeshCatalog c;
    for (const int year : {2025, 2024, 2023}) {
        EeshYearInfo y;
        y.year = year;
        for (const char* v : {"A", "B"}) {
            EeshVariantInfo info;
            info.variant = QString::fromLatin1(v);
            info.taskCount = 44;
            y.variants.push_back(info);
        }
        c.years.push_back(y);
    }
    c.activeAttemptId = active;
    return c;
}

class EeshHubScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        reset();
        StateTest::TearDown();
    }
    // Lets a catalogue still pending fail while its container lives, then drops the hub.
    void reset()
    {
        pendingCatalog.fail(std::make_exception_ptr(std::runtime_error("released")));
        settle(10);
        scene.reset();
        container.reset();
        overrides.clear();
        pendingCatalog = {};
    }

    EeshHubScreen* open(QSizeF size = QSizeF(1280, 720), std::optional<QString> assignment = std::nullopt)
    {
        overrides.push_back(eeshClockProvider.overrideWithValue(std::function<QDateTime()>([] { return kNow; })));
        overrides.push_back(eeshCatalogProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshCatalog> {
                if (!catalog)
                    co_return co_await pendingCatalog.wait();
                EeshCatalog reply = *catalog;
                co_return reply;
            }));
        overrides.push_back(eeshPlanProvider.overrideWith([this](platform::state::Ref&) -> QCoro::Task<EeshPlan> {
            if (!plan)
                throw std::runtime_error("no plan");
            EeshPlan reply = *plan;
            co_return reply;
        }));
        overrides.push_back(eeshProgressProvider.overrideWith(
            [](platform::state::Ref&) -> QCoro::Task<EeshProgress> { co_return EeshProgress{}; }));
        overrides.push_back(eeshMistakesProvider(QStringLiteral("today"))
                                .overrideWith([](platform::state::Ref&) -> QCoro::Task<EeshMistakes> {
                                    EeshMistakes m;
                                    m.today = 3;
                                    co_return m;
                                }));
        overrides.push_back(eeshContestProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshContestCurrent> {
                if (contestFails)
                    throw std::runtime_error("contest down");
                co_return EeshContestCurrent{};
            }));
        overrides.push_back(eeshAssignmentsProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshAssignments> {
                ++assignmentLoads;
                EeshAssignments reply{assignments};
                co_return reply;
            }));
        overrides.push_back(eeshGroupsProvider.overrideWith(
            [](platform::state::Ref&) -> QCoro::Task<std::vector<Group>> { co_return {}; }));
        scene = std::make_unique<QGraphicsScene>();
        auto* hub = new EeshHubScreen(c(), nullptr, std::move(assignment));
        hub->setStarter([this](QGraphicsWidget*, platform::state::ProviderContainer&, platform::router::Router*,
                               EeshStartRequest request, std::function<void(bool)>) {
            starts.push_back(request);
        });
        scene->addItem(hub);
        hub->resize(size);
        settle(60);
        return hub;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    bool hasText(const QString& text) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                if (t->isVisible() && t->text() == text)
                    return true;
        return false;
    }

    std::unique_ptr<QGraphicsScene> scene;
    std::optional<EeshCatalog> catalog;
    platform::state::SharedFuture<EeshCatalog> pendingCatalog;
    std::optional<EeshPlan> plan;
    bool contestFails = false;
    std::vector<EeshAssignment> assignments;
    int assignmentLoads = 0;
    std::vector<EeshStartRequest> starts;
};

TEST_F(EeshHubScreenTest, TheStateCardIsTheFirstThatApplies)
{
    struct Case {
        const char* name;
        bool catalogue;
        bool active;
        bool withPlan;
        const char* card;
    };
    for (const Case& k : {Case{"before the catalogue", false, false, false, "eesh-status"},
                          Case{"active attempt beats the plan", true, true, true, "eesh-continue"},
                          Case{"plan", true, false, true, "eesh-plan-card"},
                          Case{"neither", true, false, false, "eesh-status"}}) {
        SCOPED_TRACE(k.name);
        reset();
        catalog = k.catalogue ? std::optional(catalogOf(k.active ? std::optional<QString>(QStringLiteral("at1"))
                                                                   : std::nullopt))
                              : std::nullopt;
        plan = k.withPlan ? std::optional(EeshPlan{}) : std::nullopt;
        open();
        for (const char* key : {"eesh-status", "eesh-continue", "eesh-plan-card"})
            EXPECT_EQ(shown(QString::fromLatin1(key)) != nullptr, qstrcmp(key, k.card) == 0) << key;
        if (!k.catalogue) {
            EXPECT_TRUE(hasText(QString::fromUtf8("ЭЕШ-ийн бэлтгэл")));
            EXPECT_TRUE(hasText(QStringLiteral("…")));
        }
        if (k.catalogue && !k.active && !k.withPlan) {
            EXPECT_TRUE(hasText(QString::fromUtf8("6 хувилбар")));
            EXPECT_TRUE(hasText(QString::fromUtf8("2023–2025 он")));
        }
    }
}

TEST_F(EeshHubScreenTest, ModeCardsGoCompactBelow200AndAFailedContestLeavesItsCardOut)
{
    catalog = catalogOf();
    contestFails = true;
    auto* hub = open(QSizeF(1280, 720));
    auto* full = qobject_cast<EeshHubModeCard*>(shown(QStringLiteral("eesh-mode-full")));
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->compact());
    EXPECT_TRUE(shown(QStringLiteral("eesh-mistakes-row")));
    EXPECT_FALSE(shown(QStringLiteral("eesh-contest-row")));
    EXPECT_TRUE(hasText(QString::fromUtf8("Өнөөдөр 3 даалгавар")));
    // At 640 the right column is 640 − 28 − 200 − 14 = 398 wide: two cards of 194.
    hub->resize(QSizeF(640, 400));
    settle(30);
    auto* narrow = qobject_cast<EeshHubModeCard*>(shown(QStringLiteral("eesh-mode-full")));
    ASSERT_TRUE(narrow);
    EXPECT_LT(narrow->size().width(), 200);
    EXPECT_TRUE(narrow->compact());
    EXPECT_TRUE(hasText(QString::fromUtf8("Он сонгоно · 100 мин")));
    // Less than 300 high: the hub scrolls.
    EXPECT_FALSE(shown(QStringLiteral("eesh-hub-scroll")));
    hub->resize(QSizeF(640, 280));
    settle(30);
    EXPECT_TRUE(shown(QStringLiteral("eesh-hub-scroll")));
}

// The playground's card is named and described in the learner's language, Mongolian included.
TEST_F(EeshHubScreenTest, ThePlaygroundCardSpeaksTheLearnersLanguage)
{
    struct Row {
        const char* language;
        const char* title;
        const char* body;
    };
    const Row rows[] = {
        {"mn", "Дасгалын талбай", "Дармагц хариу, бодолт, холбогдох хичээл гарна"},
        {"ru", "Тренажёр", "Нажмите — и увидите ответ, решение и урок по теме"},
        {"de", "Übungsplatz", "Antippen zeigt Lösung, Rechenweg und die passende Lektion"},
        {"en", "Playground", "Tap for the answer, the solution and the lesson it belongs to"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        runTask(L10n::current().load(QString::fromLatin1(row.language)));
        catalog = catalogOf();
        open(QSizeF(1280, 720));
        ASSERT_TRUE(shown(QStringLiteral("eesh-mode-playground")));
        EXPECT_TRUE(hasText(QString::fromUtf8(row.title)));
        EXPECT_TRUE(hasText(QString::fromUtf8(row.body)));
        if (QString::fromLatin1(row.language) != u"en")
            EXPECT_FALSE(hasText(QStringLiteral("Playground")));
        reset();
    }
    runTask(L10n::current().load(QStringLiteral("mn")));
}

TEST_F(EeshHubScreenTest, TheMiniCardCountsTheTasksTheCatalogueSaysAShortPaperHolds)
{
    struct Case {
        const char* name;
        std::optional<int> count;
        const char* body;
    };
    for (const Case& k : {Case{"a pool smaller than a short paper", 7, "7 даалгавар · 20 мин · нэг он эсвэл бүх оноос"},
                          Case{"not said", std::nullopt, "9 даалгавар · 20 мин · нэг он эсвэл бүх оноос"}}) {
        SCOPED_TRACE(k.name);
        reset();
        catalog = catalogOf();
        catalog->miniTaskCount = k.count;
        auto* hub = open(QSizeF(1280, 720));
        EXPECT_TRUE(hasText(QString::fromUtf8(k.body)));
        hub->resize(QSizeF(640, 400));
        settle(30);
        EXPECT_TRUE(hasText(QString::fromUtf8(k.body).section(QString::fromUtf8(" · "), 0, 1)));
    }
}

TEST_F(EeshHubScreenTest, TheFullPaperAndContestCardsCountTheTasksTheCatalogueSays)
{
    struct Case {
        const char* name;
        std::vector<int> variantTasks;  // one year each, newest first
        std::optional<int> contestTasks;
        const char* full;
        const char* contest;
        std::optional<int> limitSec = std::nullopt;  // every variant's
    };
    for (const Case& k : {Case{"papers of 120 minutes", {40, 40}, 9,
                               "Он, хувилбараа сонгоно · 40 даалгавар · 120 мин", "Бүгдтэй ижил 9 даалгавар", 7200},
                          Case{"papers of different lengths and a small pool", {7, 6}, 7,
                               "Он, хувилбараа сонгоно · 6–7 даалгавар · 100 мин", "Бүгдтэй ижил 7 даалгавар"},
                          Case{"papers of one length, contest not said", {40, 40}, std::nullopt,
                               "Он, хувилбараа сонгоно · 40 даалгавар · 100 мин", "Бүгдтэй ижил 9 даалгавар"},
                          Case{"no variant says its length", {0}, 5,
                               "Он, хувилбараа сонгоно · 44 даалгавар · 100 мин", "Бүгдтэй ижил 5 даалгавар"}}) {
        SCOPED_TRACE(k.name);
        reset();
        catalog = EeshCatalog{};
        int year = 2025;
        for (const int tasks : k.variantTasks) {
            EeshYearInfo y;
            y.year = year--;
            y.variants.push_back(
                EeshVariantInfo{.variant = QStringLiteral("A"), .taskCount = tasks, .timeLimitSec = k.limitSec});
            catalog->years.push_back(y);
        }
        catalog->contestTaskCount = k.contestTasks;
        open(QSizeF(1280, 720));
        EXPECT_TRUE(hasText(QString::fromUtf8(k.full)));
        EXPECT_TRUE(hasText(QString::fromUtf8(k.contest)));
    }
}

TEST(EeshHubMiniQuestion, EachPillCountsTheTasksItsPaperWillHold)
{
    EeshCatalog catalog;
    catalog.miniTaskCount = 9;
    for (const auto& [year, count] : std::vector<std::pair<int, std::optional<int>>>{{2025, 7}, {2024, 6}, {2023, {}}}) {
        EeshYearInfo y;
        y.year = year;
        y.miniTaskCount = count;
        catalog.years.push_back(y);
    }
    const auto pillTexts = [](const EeshCatalog* c) {
        std::unique_ptr<QGraphicsWidget> panel(eeshMiniYearPanel({2025, 2024, 2023}, [](std::optional<int>) {}, c));
        QGraphicsScene dialogScene;
        dialogScene.addItem(panel.get());
        panel->resize(500, 300);
        QStringList texts;
        for (const char* key : {"eesh-mini-all", "eesh-mini-2025", "eesh-mini-2024", "eesh-mini-2023"})
            for (QGraphicsItem* item : dialogScene.items())
                if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject());
                    w && w->objectName() == QLatin1String(key))
                    for (QGraphicsItem* inner : dialogScene.items())
                        if (auto* t = qobject_cast<FitText*>(inner->toGraphicsObject()); t && w->isAncestorOf(t))
                            texts << t->text();
        dialogScene.removeItem(panel.get());
        return texts;
    };
    EXPECT_EQ(pillTexts(&catalog), QStringList({QString::fromUtf8("Бүх оноос · 9 даалгавар"),
                                                QString::fromUtf8("2025 · 7 даалгавар"),
                                                QString::fromUtf8("2024 · 6 даалгавар"), QStringLiteral("2023")}));
    // Without a catalogue the pills name the years only.
    EXPECT_EQ(pillTexts(nullptr), QStringList({QString::fromUtf8("Бүх оноос"), QStringLiteral("2025"),
                                               QStringLiteral("2024"), QStringLiteral("2023")}));
}

// Every pill of the short-paper question shows its whole shadow: none reaches past an area that
// clips it, the last row's neither (at widths that put the last pill alone on a row and not).
TEST(EeshHubMiniQuestion, NoPillsShadowIsCutByTheAreaAroundIt)
{
    for (const double width : {300.0, 500.0, 560.0}) {
        std::unique_ptr<QGraphicsWidget> panel(eeshMiniYearPanel({2025, 2024, 2023}, [](std::optional<int>) {}, nullptr));
        QGraphicsScene dialogScene;
        dialogScene.addItem(panel.get());
        // As the dialog gives it: its own height at the width.
        panel->resize(width, platform::ui::LayoutBox::measure(panel.get(), QSizeF(width, -1)).height());
        int pills = 0;
        for (QGraphicsItem* item : dialogScene.items()) {
            auto* pill = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject());
            if (!pill || !pill->objectName().startsWith(QLatin1String("eesh-mini-"))
                || pill->objectName() == QLatin1String("eesh-mini-close") || pill->objectName() == QLatin1String("eesh-mini-dialog"))
                continue;
            ++pills;
            const QRectF painted = pill->mapRectToScene(test_support::ui::paintedArea(pill));
            ASSERT_FALSE(painted.isEmpty());
            for (QGraphicsItem* up = pill->parentItem(); up; up = up->parentItem())
                if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape) {
                    const QRectF clip = up->mapRectToScene(up->shape().boundingRect());
                    EXPECT_LE(painted.bottom(), clip.bottom() + 0.5)
                        << pill->objectName().toStdString() << " at " << width;
                }
        }
        EXPECT_EQ(pills, 4) << width;
        dialogScene.removeItem(panel.get());
    }
}

TEST_F(EeshHubScreenTest, TheMiniQuestionStartsAllYearsOrOneYearAndClosingStartsNothing)
{
    std::vector<std::optional<int>> answers;
    std::unique_ptr<QGraphicsWidget> panel(
        eeshMiniYearPanel({2025, 2024}, [&](std::optional<int> v) { answers.push_back(v); }));
    QGraphicsScene dialogScene;
    dialogScene.addItem(panel.get());
    panel->resize(500, 300);
    for (const char* key : {"eesh-mini-all", "eesh-mini-2024", "eesh-mini-close"}) {
        QGraphicsWidget* pill = nullptr;
        for (QGraphicsItem* item : dialogScene.items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == QLatin1String(key))
                    pill = w;
        ASSERT_TRUE(pill) << key;
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent e(type);
            e.setButton(Qt::LeftButton);
            e.setPos(pill->rect().center());
            dialogScene.sendEvent(pill, &e);
        }
    }
    dialogScene.removeItem(panel.get());
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{0, 2024, std::nullopt}));

    catalog = catalogOf();
    auto* hub = open();
    for (const auto& answer : answers)
        hub->miniChosen(answer);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], (EeshStartRequest{.mode = EeshMode::mini}));
    EXPECT_EQ(starts[1], (EeshStartRequest{.mode = EeshMode::mini, .year = 2024}));
}

TEST_F(EeshHubScreenTest, AnAssignmentInTheLocationStartsOnceOnlyWhenOpenAndUnstarted)
{
    auto assignment = [](const char* id) {
        EeshAssignment a;
        a.id = QString::fromLatin1(id);
        a.endsAt = at("2026-05-08T00:00:00Z");
        return a;
    };
    EeshAssignment open1 = assignment("open");
    EeshAssignment done = assignment("done");
    done.myAttempt = EeshContestMine{};
    done.myAttempt->status = QStringLiteral("finished");
    EeshAssignment expired = assignment("expired");
    expired.endsAt = at("2026-05-01T00:00:00Z");
    EeshAssignment later = assignment("later");
    later.startsAt = at("2026-05-07T00:00:00Z");
    struct Case {
        const char* id;
        bool starts;
    };
    for (const Case& k : {Case{"open", true}, Case{"done", false}, Case{"expired", false},
                          Case{"later", false}, Case{"unknown", false}}) {
        SCOPED_TRACE(k.id);
        reset();
        starts.clear();
        catalog = catalogOf();
        assignments = {open1, done, expired, later};
        open(QSizeF(1280, 720), QString::fromLatin1(k.id));
        ASSERT_EQ(starts.size(), k.starts ? 1u : 0u);
        if (k.starts)
            EXPECT_EQ(starts[0], (EeshStartRequest{.mode = EeshMode::assignment, .assignmentId = QStringLiteral("open")}));
        // Coming back refreshes the data; the hub does not start it again.
        const int loads = assignmentLoads;
        invalidateEesh(c());
        settle(60);
        EXPECT_GT(assignmentLoads, loads);
        EXPECT_EQ(starts.size(), k.starts ? 1u : 0u);
    }
}

TEST_F(EeshHubScreenTest, ABiologyHubNamesItsSubjectAndTheCataloguesCommonestLimit)
{
    struct Case {
        const char* name;
        std::vector<std::optional<int>> limits;  // per variant, in catalogue order
        const char* fullBody;
        const char* randomBody;
    };
    for (const Case& k :
         {Case{"commonest limit", {5400, 4800, 5400, std::nullopt, 5400, 4800}, "Он, хувилбараа сонгоно · 90 мин",
               "Хийгээгүй хувилбараас сонгоно · 90 мин"},
          Case{"no limits", {}, "Он, хувилбараа сонгоно · 80 мин",
               "Хийгээгүй хувилбараас сонгоно · 80 мин"}}) {
        SCOPED_TRACE(k.name);
        reset();
        catalog = catalogOf();
        std::size_t i = 0;
        for (EeshYearInfo& y : catalog->years)
            for (EeshVariantInfo& v : y.variants) {
                v.taskCount = 40;
                if (i < k.limits.size())
                    v.timeLimitSec = k.limits[i];
                ++i;
            }
        overrides.push_back(eeshSubjectProvider.overrideWithValue(subjectById(QStringLiteral("bio"))));
        open();
        EXPECT_TRUE(hasText(QString::fromUtf8("ЭЕШ · Биологи")));
        EXPECT_TRUE(hasText(QString::fromUtf8(k.fullBody)));
        EXPECT_TRUE(hasText(QString::fromUtf8(k.randomBody)));
        // Chemistry's fixed paper texts stay on chemistry.
        for (QGraphicsItem* item : scene->items())
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                EXPECT_FALSE(t->text().contains(QString::fromUtf8("44 даалгавар"))) << t->text().toStdString();
    }
}

TEST(EeshHubTexts, CardTextsFollowTheData)
{
    test::ZoneScope zone{"Asia/Ulaanbaatar"};  // a device in Mongolia
    // Plan card: days left first, the target in the detail, raw targets out of 100.
    EeshPlan plan;
    EXPECT_EQ(eeshHubPlanText(plan).main, QString::fromUtf8("Зорилгоо тавих"));
    EXPECT_EQ(eeshHubPlanText(plan).kicker, QString::fromUtf8("Зорилго, төлөвлөгөө"));
    plan.target = 650;
    plan.currentScaled = 610;
    EXPECT_EQ(eeshHubPlanText(plan).main, QString::fromUtf8("Зорилго 650"));
    EXPECT_EQ(eeshHubPlanText(plan).detail, QString::fromUtf8("одоо ≈610"));
    plan.daysLeft = 40;
    EXPECT_EQ(eeshHubPlanText(plan).kicker, QString::fromUtf8("ЭЕШ хүртэл"));
    EXPECT_EQ(eeshHubPlanText(plan).main, QString::fromUtf8("40 хоног"));
    EXPECT_EQ(eeshHubPlanText(plan).detail, QString::fromUtf8("Зорилго 650 · одоо ≈610"));
    plan.targetUnit = QStringLiteral("raw");
    plan.target = 75;
    plan.currentRaw = 72.5;
    EXPECT_EQ(eeshHubPlanText(plan).detail, QString::fromUtf8("Зорилго 75 / 100 · одоо 72.5 / 100"));

    // Notebook row.
    EXPECT_EQ(eeshHubMistakesText(std::nullopt), QString::fromUtf8("Буруу бодсоноо давтана"));
    EXPECT_EQ(eeshHubMistakesText(0), QString::fromUtf8("Өнөөдөр давтах зүйлгүй"));
    EXPECT_EQ(eeshHubMistakesText(4), QString::fromUtf8("Өнөөдөр 4 даалгавар"));

    // Contest row: none, open, ended exactly now, finished with and without participants.
    EXPECT_EQ(eeshHubContestText(nullptr, kNow), QString::fromUtf8("Бүгдтэй ижил 9 даалгавар"));
    EeshContestCurrent current;
    current.contest = EeshContest{};
    EXPECT_EQ(eeshHubContestText(&current, kNow), QString::fromUtf8("Энэ 7 хоногт нэг удаа"));
    current.contest->endsAt = kNow;
    EXPECT_EQ(eeshHubContestText(&current, kNow), QString::fromUtf8("Дүн гарсан"));
    current.myAttempt = EeshContestMine{};
    current.myAttempt->status = QStringLiteral("finished");
    EXPECT_EQ(eeshHubContestText(&current, kNow), QString::fromUtf8("Оролцсон · дүн харах"));
    current.myAttempt->rank = 3;
    EXPECT_EQ(eeshHubContestText(&current, kNow), QString::fromUtf8("Таны байр 3"));
    current.contest->participants = 40;
    EXPECT_EQ(eeshHubContestText(&current, kNow), QString::fromUtf8("Таны байр 3 / 40"));

    // Banner: an assignment not open yet names its start in exam time and offers no pill.
    EeshAssignment a;
    a.kind = QStringLiteral("mini");
    a.teacherName = QStringLiteral("Болд");
    a.startsAt = at("2026-05-07T01:30:00Z");  // Thursday 09:30 in Ulaanbaatar
    const EeshHubBannerText banner = eeshHubBannerText(a, kNow);
    EXPECT_FALSE(banner.open);
    EXPECT_EQ(banner.headline, QString::fromUtf8("Багшийн даалгавар · Мини"));
    EXPECT_TRUE(banner.detail.startsWith(QString::fromUtf8("Болд · "))) << banner.detail.toStdString();
    EXPECT_TRUE(banner.detail.endsWith(QString::fromUtf8("09:30-д эхэлнэ"))) << banner.detail.toStdString();
}

// Each subject's cards give the minutes the catalogue's variants share, and the exam's own length
// (100 minutes in chemistry, 80 in the others) while the catalogue says none.
TEST(EeshHubTexts, EverySubjectUsesTheCommonTimeLimit)
{
    struct Case {
        const char* subject;
        std::optional<int> limitSec;
        const char* fullBody;
        const char* fullShort;
        const char* randomBody;
        const char* randomShort;
        const char* confirm;
    };
    const Case cases[] = {
        {"chem", std::nullopt, "Он, хувилбараа сонгоно · 44 даалгавар · 100 мин", "Он сонгоно · 100 мин",
         "Хийгээгүй хувилбараас сонгоно · 100 мин", "Хийгээгүйгээс · 100 мин", "100 минутын"},
        {"chem", 4800, "Он, хувилбараа сонгоно · 44 даалгавар · 80 мин", "Он сонгоно · 80 мин",
         "Хийгээгүй хувилбараас сонгоно · 80 мин", "Хийгээгүйгээс · 80 мин", "80 минутын"},
        {"chem", 7170, "Он, хувилбараа сонгоно · 44 даалгавар · 120 мин", "Он сонгоно · 120 мин",
         "Хийгээгүй хувилбараас сонгоно · 120 мин", "Хийгээгүйгээс · 120 мин", "120 минутын"},
        {"bio", std::nullopt, "Он, хувилбараа сонгоно · 80 мин", "Он сонгоно · 80 мин",
         "Хийгээгүй хувилбараас сонгоно · 80 мин", "Хийгээгүйгээс · 80 мин", "80 минутын"},
        {"bio", 5400, "Он, хувилбараа сонгоно · 90 мин", "Он сонгоно · 90 мин",
         "Хийгээгүй хувилбараас сонгоно · 90 мин", "Хийгээгүйгээс · 90 мин", "90 минутын"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.subject) + " " + (k.limitSec ? std::to_string(*k.limitSec) : "none"));
        const EeshHubModeTexts t = eeshHubModeTexts(subjectById(QString::fromLatin1(k.subject)), k.limitSec);
        EXPECT_EQ(t.fullBody, QString::fromUtf8(k.fullBody));
        EXPECT_EQ(t.fullShort, QString::fromUtf8(k.fullShort));
        EXPECT_EQ(t.randomBody, QString::fromUtf8(k.randomBody));
        EXPECT_EQ(t.randomShort, QString::fromUtf8(k.randomShort));
        EXPECT_TRUE(t.randomConfirm.contains(QString::fromUtf8(k.confirm))) << t.randomConfirm.toStdString();
    }
    EXPECT_EQ(eeshSubjectHubTitle(subjectById(QStringLiteral("bio"))), QString::fromUtf8("ЭЕШ · Биологи"));
}

}  // namespace
}  // namespace zirvel::test
