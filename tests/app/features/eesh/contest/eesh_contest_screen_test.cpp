// The contest page and the board page over replies the test gives, at a clock the test sets.
#include "../../../state/state_fixture.h"
#include "../../zone_scope.h"
#include "support/ui/underlined_link.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/contest/eesh_board_row.h"
#include "app/features/eesh/contest/eesh_board_screen.h"
#include "app/features/eesh/contest/eesh_contest_screen.h"
#include "app/state/eesh_providers.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <map>

namespace zirvel::test {
namespace {

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

class EeshContestPagesTest : public StateTest {
protected:
    // A device in Mongolia: the contest's hours read as the exam's.
    test::ZoneScope zone{"Asia/Ulaanbaatar"};
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }

    // A fresh container and page for every case.
    template <typename Screen, typename... Args> Screen* open(Args&&... args)
    {
        scene.reset();
        container.reset();
        overrides.clear();
        overrides.push_back(eeshSubjectProvider.overrideWithValue(subject));
        overrides.push_back(eeshClockProvider.overrideWithValue(std::function<QDateTime()>([this] { return now; })));
        overrides.push_back(eeshContestProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshContestCurrent> {
                EeshContestCurrent reply = current;
                co_return reply;
            }));
        for (const char* scope : {"all", "class", "friends"}) {
            const QString s = QString::fromLatin1(scope);
            overrides.push_back(eeshContestBoardProvider({QStringLiteral("c1"), s})
                                    .overrideWith([this, s](platform::state::Ref&) -> QCoro::Task<EeshBoard> {
                                        ++boardLoads[s];
                                        EeshBoard reply = boards[s];
                                        co_return reply;
                                    }));
        }
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new Screen(std::forward<Args>(args)..., c(), nullptr);
        scene->addItem(screen);
        screen->resize(QSizeF(1280, 720));
        settle(60);
        return screen;
    }
    template <typename T = QGraphicsWidget> std::vector<T*> all(const QString& key) const
    {
        std::vector<T*> out;
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<T*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    out.push_back(w);
        return out;
    }
    template <typename T = QGraphicsWidget> T* shown(const QString& key) const
    {
        const auto found = all<T>(key);
        return found.empty() ? nullptr : found.front();
    }
    QString textOf(const QString& key) const
    {
        auto* t = shown<FitText>(key);
        return t ? t->text() : QStringLiteral("<none>");
    }
    // The texts inside the widget named `key`, in paint order.
    QStringList textsIn(const QString& key) const
    {
        QStringList out;
        QGraphicsWidget* box = shown(key);
        if (!box)
            return out;
        for (QGraphicsItem* item : box->childItems()) {
            std::vector<QGraphicsItem*> stack{item};
            while (!stack.empty()) {
                QGraphicsItem* it = stack.back();
                stack.pop_back();
                if (auto* t = qobject_cast<FitText*>(it->toGraphicsObject()))
                    out << t->text();
                for (QGraphicsItem* child : it->childItems())
                    stack.push_back(child);
            }
        }
        return out;
    }
    bool hasText(const QString& text) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                if (t->isVisible() && t->text() == text)
                    return true;
        return false;
    }
    void tap(QGraphicsWidget* w)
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
            scene->sendEvent(w, &e);
        }
    }
    // A press or release as a view delivers it: the scene finds the item and the press grabs the mouse.
    void mouseThroughScene(QEvent::Type type, QPointF at)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(Qt::LeftButton);
        e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        e.setScenePos(at);
        e.setButtonDownScenePos(Qt::LeftButton, at);
        QCoreApplication::sendEvent(scene.get(), &e);
    }
    static EeshContest contest()
    {
        EeshContest k;
        k.id = QStringLiteral("c1");
        k.no = 12;
        k.startsAt = utc("2026-12-13T16:00:00Z");  // Monday 00:00 in exam time
        k.endsAt = utc("2026-12-20T14:00:00Z");    // Sunday 22:00
        k.maxScore = 22.5;
        k.participants = 41;
        return k;
    }
    static EeshContestMine mine(const char* status, std::optional<double> score = {})
    {
        EeshContestMine m;
        m.id = QStringLiteral("a7");
        m.status = QString::fromLatin1(status);
        m.score = score;
        return m;
    }
    static EeshBoardRow row(int rank, const char* name, double score, bool me = false)
    {
        EeshBoardRow r;
        r.rank = rank;
        r.name = QString::fromUtf8(name);
        r.score = score;
        r.durationSec = 600 + rank;
        r.me = me;
        return r;
    }

    std::unique_ptr<QGraphicsScene> scene;
    QDateTime now = utc("2026-12-17T04:00:00Z");
    EeshContestCurrent current;
    std::map<QString, EeshBoard> boards;
    std::map<QString, int> boardLoads;
    Subject subject = subjectById(QStringLiteral("chem"));
};

// Outside the base subject both pages name the subject after their title, in the learner's
// language; the base subject's pages carry the title alone.
TEST_F(EeshContestPagesTest, TitlesNameTheSubjectOutsideTheBaseSubject)
{
    struct Case {
        const char* subject;
        const char* language;
        const char* contestTitle;
        const char* boardTitle;
    };
    const Case cases[] = {
        {"chem", "mn", "7 хоногийн сорил", "Сорил №12 · дүн"},
        {"bio", "mn", "7 хоногийн сорил · Биологи", "Сорил №12 · дүн · Биологи"},
        {"bio", "en", "Weekly contest · Biology", "Contest #12 · results · Biology"},
    };
    current.contest = contest();
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.subject) + " " + row.language);
        L10n::current().setTable(QString::fromLatin1(row.language),
                                 {{QString::fromUtf8("7 хоногийн сорил"), QStringLiteral("Weekly contest")},
                                  {QString::fromUtf8("Сорил №{0} · дүн"), QStringLiteral("Contest #{0} · results")},
                                  {QString::fromUtf8("Биологи"), QStringLiteral("Biology")}});
        if (std::string_view(row.language) == "mn")
            L10n::current().setTable(QStringLiteral("mn"), {});
        subject = subjectById(QString::fromLatin1(row.subject));
        open<EeshContestScreen>();
        EXPECT_EQ(textOf("eesh-contest-title"), QString::fromUtf8(row.contestTitle));
        open<EeshBoardScreen>(QStringLiteral("c1"));
        EXPECT_EQ(textOf("eesh-board-title"), QString::fromUtf8(row.boardTitle));
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST_F(EeshContestPagesTest, ContestActionFollowsTheAttemptAndClosesExactlyAtTheEnd)
{
    struct Case {
        std::optional<EeshContestMine> mine;
        const char* at;
        const char* action;
        bool closed;
    };
    const Case cases[] = {
        {std::nullopt, "2026-12-17T04:00:00Z", "Эхлэх", false},
        {mine("active"), "2026-12-17T04:00:00Z", "Үргэлжлүүлэх", false},
        {mine("active"), "2026-12-20T14:00:00Z", "Дүн харах", true},  // at the end exactly
        {mine("finished", 7.5), "2026-12-17T04:00:00Z", "Дүн харах", false},
        {std::nullopt, "2026-12-20T14:00:00Z", "Дүн харах", true},
    };
    for (const Case& k : cases) {
        current = {};
        current.contest = contest();
        current.myAttempt = k.mine;
        now = utc(k.at);
        open<EeshContestScreen>();
        const QString where = QString::fromLatin1(k.at) + QLatin1Char(' ') + (k.mine ? *k.mine->status : QStringLiteral("none"));
        auto* start = shown<StickerButton>("eesh-contest-start");
        ASSERT_TRUE(start) << where.toStdString();
        EXPECT_TRUE(textsIn("eesh-contest-start").contains(QString::fromUtf8(k.action))) << where.toStdString();
        EXPECT_TRUE(start->isEnabled());
        EXPECT_EQ(textOf("eesh-contest-left") == QString::fromUtf8("Хаагдсан"), k.closed) << where.toStdString();
        // A finished attempt without time or rank: only the score part of the result line.
        if (k.mine && k.mine->finished())
            EXPECT_EQ(textOf("eesh-contest-mine"), QString::fromUtf8("Таны дүн: 7.5 / 22.5"));
        else
            EXPECT_FALSE(shown("eesh-contest-mine"));
    }
}

TEST_F(EeshContestPagesTest, RulesShowPointsOnlyWithAMaximumAndTheOpeningTimeOnlyWithAnEnd)
{
    current.contest = contest();
    open<EeshContestScreen>();
    EXPECT_TRUE(textsIn("eesh-contest-rule-tasks").contains(QString::fromUtf8("9 даалгавар (22.5 оноо), 20 минут, нэг л удаа")));
    EXPECT_TRUE(textsIn("eesh-contest-rule-answers").contains(QString::fromUtf8("Хариу, бодолт Ням 22:00-д нээгдэнэ")));
    EXPECT_TRUE(textOf("eesh-contest-meta").endsWith(QString::fromUtf8("41 хүн оролцсон")));

    EeshContest bare;
    bare.id = QStringLiteral("c1");
    bare.taskCount = 7;
    current.contest = bare;
    open<EeshContestScreen>();
    EXPECT_TRUE(textsIn("eesh-contest-rule-tasks").contains(QString::fromUtf8("7 даалгавар, 20 минут, нэг л удаа")));
    EXPECT_TRUE(textsIn("eesh-contest-rule-answers").contains(QString::fromUtf8("Хариу, бодолт сорил дуусмагц нээгдэнэ")));
    EXPECT_FALSE(shown("eesh-contest-left"));  // no end: no end text, never closed
    EXPECT_FALSE(shown("eesh-contest-meta"));  // no end and nobody yet: no meta line
    EXPECT_TRUE(textsIn("eesh-contest-start").contains(QString::fromUtf8("Эхлэх")));
}

TEST_F(EeshContestPagesTest, WithoutAContestThePreviousWeekShowsItsFirstSeven)
{
    current.previousNo = 11;
    current.previousId = QStringLiteral("c0");
    for (int i = 1; i <= 9; ++i)
        current.previousTop.push_back(row(i, "Сараа", 20 - i));
    auto* screen = open<EeshContestScreen>();
    EXPECT_TRUE(shown("eesh-contest-none"));
    EXPECT_FALSE(shown("eesh-contest-start"));
    EXPECT_TRUE(shown("eesh-board-row-7"));
    EXPECT_FALSE(shown("eesh-board-row-8"));
    // The whole board is a bold text button that reads as a link.
    EXPECT_EQ(test_support::underlinedLinkLabel(screen, QStringLiteral("eesh-contest-previous-board")),
              QString::fromUtf8("Бүтэн жагсаалт, хариу"));

    current.previousId.reset();
    current.previousTop.clear();
    open<EeshContestScreen>();
    EXPECT_FALSE(shown("eesh-contest-previous-board"));
    EXPECT_TRUE(hasText(QString::fromUtf8("Өнгөрсөн 7 хоногийн шилдэгүүд энд гарна.")));
}

TEST_F(EeshContestPagesTest, BoardListsTiesInReplyOrderAndTheOwnRowAfterAGap)
{
    EeshBoard& b = boards[QStringLiteral("all")];
    b.rows = {row(1, "Болд", 22.5), row(1, "Сараа", 22.5), row(3, "Тэмүүлэн", 20)};
    b.me = row(9, "", 12, true);
    b.total = 40;
    current.contest = contest();
    open<EeshBoardScreen>(QStringLiteral("c1"));
    EXPECT_EQ(all("eesh-board-row-1").size(), 2u);  // both first, each with its own (gold) badge
    EXPECT_TRUE(shown("eesh-board-gap"));
    EXPECT_TRUE(shown("eesh-board-row-9-me"));
    EXPECT_TRUE(textsIn("eesh-board-row-1").contains(QStringLiteral("22.5")));
    EXPECT_EQ(textOf("eesh-board-my-rank"), QStringLiteral("9"));
    EXPECT_EQ(textOf("eesh-board-my-total"), QStringLiteral(" / 40"));
    EXPECT_EQ(textOf("eesh-board-title"), QString::fromUtf8("Сорил №12 · дүн"));

    // Listed among the rows: highlighted in place, not repeated; a total of 0 has no " / ".
    b.rows.push_back(row(9, "", 12, true));
    b.total = 0;
    open<EeshBoardScreen>(QStringLiteral("c1"));
    EXPECT_FALSE(shown("eesh-board-gap"));
    EXPECT_EQ(all("eesh-board-row-9-me").size(), 1u);
    EXPECT_EQ(textOf("eesh-board-my-rank"), QStringLiteral("9"));
    EXPECT_FALSE(shown("eesh-board-my-total"));
}

TEST_F(EeshContestPagesTest, ClassTabStaysOnceShownAndTheRankCardKeepsTheOverallRank)
{
    EeshBoard& a = boards[QStringLiteral("all")];
    a.rows = {row(1, "Болд", 20), row(2, "", 18, true)};
    a.me = row(2, "", 18, true);
    a.total = 2;
    a.hasClass = true;
    a.className = QStringLiteral("10А");
    boards[QStringLiteral("friends")] = {};  // no rows, no class flag
    auto* screen = open<EeshBoardScreen>(QStringLiteral("c1"));
    EXPECT_TRUE(textsIn("eesh-board-tab-class").contains(QString::fromUtf8("10А анги")));
    tap(shown("eesh-board-tab-friends"));
    settle(60);
    EXPECT_EQ(screen->scope(), QStringLiteral("friends"));
    EXPECT_TRUE(shown("eesh-board-tab-class"));
    EXPECT_TRUE(hasText(QString::fromUtf8("Найзуудаас оролцсон хүн алга.")));
    EXPECT_EQ(textOf("eesh-board-my-rank"), QStringLiteral("2"));
    EXPECT_EQ(textOf("eesh-board-my-total"), QStringLiteral(" / 2"));
    tap(shown("eesh-board-tab-class"));
    settle(60);
    EXPECT_EQ(screen->scope(), QStringLiteral("class"));
    EXPECT_TRUE(hasText(QString::fromUtf8("Одоогоор оролцсон хүн алга.")));
    EXPECT_EQ(boardLoads[QStringLiteral("class")], 1);
}

TEST_F(EeshContestPagesTest, ATabHeldWhileTheBoardReloadsStillSwitchesOnRelease)
{
    boards[QStringLiteral("all")].rows = {row(1, "Болд", 20)};
    auto* screen = open<EeshBoardScreen>(QStringLiteral("c1"));
    QGraphicsWidget* tab = shown("eesh-board-tab-friends");
    ASSERT_TRUE(tab);
    const QPointF at = tab->mapToScene(tab->rect().center());
    mouseThroughScene(QEvent::GraphicsSceneMousePress, at);
    ASSERT_EQ(scene->mouseGrabberItem(), tab);
    c().invalidate(eeshContestBoardProvider({QStringLiteral("c1"), QStringLiteral("all")}));
    settle(60);
    EXPECT_EQ(boardLoads[QStringLiteral("all")], 2);
    mouseThroughScene(QEvent::GraphicsSceneMouseRelease, at);
    settle(60);
    EXPECT_EQ(screen->scope(), QStringLiteral("friends"));
    EXPECT_TRUE(hasText(QString::fromUtf8("Найзуудаас оролцсон хүн алга.")));
}

TEST_F(EeshContestPagesTest, AnswersOpenOnlyOnceTheContestIsOver)
{
    boards[QStringLiteral("all")].myAttemptId = QStringLiteral("a7");
    current.contest = contest();
    open<EeshBoardScreen>(QStringLiteral("c1"));
    EXPECT_EQ(textOf("eesh-board-locked"),
              QString::fromUtf8("Ням 22:00-д нээгдэнэ. Тэр хүртэл дүн, байр л харагдана."));
    EXPECT_TRUE(hasText(QString::fromUtf8("Дараагийн сорил: Даваа 00:00")));
    EXPECT_FALSE(shown("eesh-board-review"));

    now = utc("2026-12-20T14:00:00Z");
    open<EeshBoardScreen>(QStringLiteral("c1"));
    EXPECT_TRUE(shown("eesh-board-review"));

    boards[QStringLiteral("all")].myAttemptId.reset();
    open<EeshBoardScreen>(QStringLiteral("c1"));
    EXPECT_FALSE(shown("eesh-board-review"));
    EXPECT_TRUE(hasText(QString::fromUtf8("Сорил дууссан.")));
    // Neither the board nor the current reply names the contest: closed once the board is in.
    current = {};
    open<EeshBoardScreen>(QStringLiteral("c1"));
    EXPECT_TRUE(hasText(QString::fromUtf8("Сорил дууссан.")));
    EXPECT_EQ(textOf("eesh-board-title"), QString::fromUtf8("Сорилын дүн"));
}

TEST(EeshBoardLocationTest, IdsAreEncodedAndIdsThatAreNoSegmentAreRefused)
{
    EXPECT_EQ(eeshBoardLocation(QStringLiteral("c1")), QStringLiteral("/eesh/contest/c1/board"));
    EXPECT_EQ(eeshBoardLocation(QStringLiteral("a/b c?d")), QStringLiteral("/eesh/contest/a%2Fb%20c%3Fd/board"));
    EXPECT_EQ(eeshAttemptLocation(QStringLiteral("x#1")), QStringLiteral("/eesh/attempt/x%231"));
    for (const char* bad : {"", ".", ".."}) {
        EXPECT_FALSE(eeshBoardLocation(QString::fromLatin1(bad))) << bad;
        EXPECT_FALSE(eeshReviewLocation(QString::fromLatin1(bad))) << bad;
    }
}

}  // namespace
}  // namespace zirvel::test
