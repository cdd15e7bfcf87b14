// The tournament's chat column: reporting another user's line through the reaction sheet and the
// report form, what a refused or unanswered send leaves in the input (through the real room
// controller and the npm Socket.IO server), and the column beside a live match by screen width.
#include "../catalogue_screen_fixture.h"

#include "app/core/services/app_config.h"
#include "app/core/services/socket_service.h"
#include "app/features/tournament/tour_chat_panel.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tournament_live_screen.h"
#include "app/shell/routes.h"
#include "app/state/chat/room_chat_controller.h"
#include "app/state/social/rooms_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "support/outside_peer.h"
#include "support/run_task.h"
#include "support/socketio/socketio_test_server.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;
namespace json = boost::json;

RoomMessage message(const char* id, const char* from, const char* name, const char* text)
{
    RoomMessage m;
    m.id = QString::fromUtf8(id);
    m.fromUserId = QString::fromUtf8(from);
    m.name = QString::fromUtf8(name);
    m.text = QString::fromUtf8(text);
    return m;
}

class TourChatPanelTest : public CatalogueScreenTest {
public:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        withOverlay = true;
        plainRoutes << "/login" << "/tournament/:id";
        screensUnderTest = {
            {"/panel",
             [this](const platform::router::RouteMatch&) {
                 return makeTourChatPanel(c(), router.get(), QStringLiteral("cup"), std::nullopt, {});
             }},
            {"/tournament/:id/live/:idx",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentLiveScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")),
                                                 route_args::matchIndex(m));
             }},
        };
    }
    void TearDown() override
    {
        hold.close();
        CatalogueScreenTest::TearDown();
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == QLatin1String("/api/me/report"))
            return {200, "{}"};
        return {404, "{}"};
    }
    void signIn()
    {
        json::object user{{"_id", "me"}, {"email", "a@b.mn"}, {"name", "Bat"}};
        AuthState s;
        s.user = AppUser::fromJson(user);
        controller()->publish(s);
    }
    // The rooms list as loaded, with or without a mute: the composer reads the mute from it.
    void rooms(std::optional<ChatMute> mute = std::nullopt)
    {
        RoomsSnapshot snapshot;
        snapshot.mute = mute;
        c().notifier(roomsProvider)->setState(platform::state::AsyncValue<RoomsSnapshot>::data(snapshot));
    }
    void rightClick(const QString& key)
    {
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::RightButton, {}, at);
        settle();
    }
    // Every text inside the item with this key, the app's own and the ones shown as written.
    QString textIn(const QString& key) const
    {
        QStringList out;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                out << t->shownText();
            else if (auto* b = dynamic_cast<platform::ui::TextBlock*>(item))
                out << b->text();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        if (QGraphicsWidget* root = find(key))
            walk(root);
        return out.join(u'|');
    }
    platform::ui::LineInput* input() const
    {
        return dynamic_cast<platform::ui::LineInput*>(find(QStringLiteral("tour-chat-input")));
    }
    std::shared_ptr<TournamentViewController> view()
    {
        if (!hold.isActive())
            hold = c().listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
        return c().notifier(tournamentViewProvider(QStringLiteral("cup")));
    }
    void loaded()
    {
        Tournament t;
        t.id = QStringLiteral("cup");
        t.name = QStringLiteral("Cup");
        t.status = TourStatus::running;
        t.modeWire = QStringLiteral("quiz_blitz");
        TourMatch m;
        m.idx = 0;
        m.label = QStringLiteral("Шигшээ");
        m.status = TourMatchStatus::live;
        m.players = {TourPlayer{QStringLiteral("a"), QStringLiteral("A")}, TourPlayer{QStringLiteral("b"), QStringLiteral("B")}};
        t.matches = {m};
        auto v = view();
        v->setState(v->state().copyWith({.tournament = t, .loading = false}));
    }
    platform::state::Subscription hold;
};

TEST_F(TourChatPanelTest, AnotherUsersLineIsReportedWithItsSenderAndIdAndOwnLinesOfferNothing)
{
    signIn();
    rooms();
    open(QStringLiteral("/panel"), QStringLiteral("tour-chat"), {400, 600});
    RoomChatState s;
    s.loading = false;
    s.messages = {message("m3", "u8", "Болд", "Шигшээ хэзээ эхлэх вэ? Бид бүгдээрээ хүлээж байна шүү, хурдан эхлүүлээрэй!"),
                  message("m2", "me", "Bat", "hi"), message("m1", "u7", "Сараа", "амжилт")};
    c().notifier(roomChatProvider(QStringLiteral("tour:cup")))->setState(s);
    settle();
    // Oldest at the top. A long line wraps and keeps the room for its lines below the one before.
    const QRectF first = find(QStringLiteral("tour-chat-line-m1"))->sceneBoundingRect();
    const QRectF own = find(QStringLiteral("tour-chat-line-m2"))->sceneBoundingRect();
    const QRectF wrapped = find(QStringLiteral("tour-chat-line-m3"))->sceneBoundingRect();
    EXPECT_NEAR(first.height(), own.height(), 0.5);
    EXPECT_LE(first.bottom(), own.top() + 0.5);
    EXPECT_GT(wrapped.height(), 1.8 * own.height());
    EXPECT_GE(wrapped.top(), own.bottom() - 0.5);

    // The user's own line: no sheet.
    rightClick(QStringLiteral("tour-chat-line-m2"));
    EXPECT_TRUE(overlay->overlays().isEmpty());
    EXPECT_FALSE(find(QStringLiteral("reaction-report")));

    // Another user's line: the sheet with the report row only, then the form for that sender.
    rightClick(QStringLiteral("tour-chat-line-m1"));
    ASSERT_TRUE(find(QStringLiteral("reaction-report")));
    EXPECT_FALSE(find(QStringLiteral("reaction-picker")));
    tap(QStringLiteral("reaction-report"));
    ASSERT_TRUE(waitUntil([&] { settle(); return find(QStringLiteral("report-form")) != nullptr; }, 4000));
    EXPECT_TRUE(textIn(QStringLiteral("report-form")).contains(QString::fromUtf8("«Сараа»")))
        << textIn(QStringLiteral("report-form")).toStdString();
    tap(QStringLiteral("report-reason-hate"));
    tap(QStringLiteral("report-send"));
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("/api/me/report")) == 1; }, 4000));
    const auto body = api.callsTo(QStringLiteral("/api/me/report"))[0].body.as_object();
    EXPECT_EQ(body.at("userId").as_string(), "u7");
    EXPECT_EQ(body.at("messageId").as_string(), "m1");
    EXPECT_EQ(body.at("reason").as_string(), "hate");
}

// A ten-minute mute counts down on the banner as the minutes pass, and the composer comes back
// when it ends, with no new word from the server.
TEST_F(TourChatPanelTest, TheMuteBannerCountsDownAndGivesWayToTheComposerWhenItEnds)
{
    signIn();
    const ChatMute mute{platform::time::now().addSecs(10 * 60), false};
    rooms(mute);
    open(QStringLiteral("/panel"), QStringLiteral("tour-chat"), {400, 600});
    settle();
    ASSERT_TRUE(find(QStringLiteral("tour-chat-muted")));
    const QString first = textIn(QStringLiteral("tour-chat-muted"));
    EXPECT_TRUE(first.contains(QStringLiteral("10"))) << first.toStdString();
    for (const int minutesLeft : {7, 2, 1}) {
        time->advanceMs(mute.until.toMSecsSinceEpoch() - platform::time::nowMs() - minutesLeft * 60000 + 500);
        settle();
        ASSERT_TRUE(find(QStringLiteral("tour-chat-muted"))) << minutesLeft;
        EXPECT_EQ(textIn(QStringLiteral("tour-chat-muted")), mute.bannerText()) << minutesLeft;
        EXPECT_TRUE(textIn(QStringLiteral("tour-chat-muted")).contains(QString::number(minutesLeft))) << minutesLeft;
    }
    time->advanceMs(mute.until.toMSecsSinceEpoch() - platform::time::nowMs() + 500);
    settle();
    EXPECT_FALSE(find(QStringLiteral("tour-chat-muted")));
    EXPECT_TRUE(input()) << "the composer is back";
}

TEST_F(TourChatPanelTest, APanelGoneWhileTheSheetIsOpenOpensNoReportForm)
{
    signIn();
    rooms();
    open(QStringLiteral("/panel"), QStringLiteral("tour-chat"), {400, 600});
    RoomChatState s;
    s.loading = false;
    s.messages = {message("m1", "u7", "Сараа", "амжилт")};
    c().notifier(roomChatProvider(QStringLiteral("tour:cup")))->setState(s);
    settle();
    rightClick(QStringLiteral("tour-chat-line-m1"));
    ASSERT_TRUE(find(QStringLiteral("reaction-report")));
    (void)router->replace(QStringLiteral("/login"));
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("page:/login")) != nullptr; }, 4000));
    if (find(QStringLiteral("reaction-report")))
        tap(QStringLiteral("reaction-report"));
    settle();
    EXPECT_FALSE(find(QStringLiteral("report-form")));
}

// The panel's room controller against the npm Socket.IO server, whose `room:send` answers are
// scripted one by one.
class TourChatSendTest : public TourChatPanelTest {
public:
    void SetUp() override
    {
        TourChatPanelTest::SetUp();
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        ASSERT_TRUE(server.startWithQuietPings()) << server.errorText().toStdString();
        AppConfig::setBackendBaseUrl(server.url().toString());
        storeToken();
        restored();  // the session's own start, before the test signs the user in
        zirvel::test::runTask(service(socketServiceProvider).connect());
        ASSERT_TRUE(waitUntil([] { return service(socketServiceProvider).connected.value(); }, 5000));
    }
    void TearDown() override
    {
        TourChatPanelTest::TearDown();
        AppConfig::reset();
    }
    void script(const char* event, json::array answers)
    {
        json::object order;
        order["event"] = event;
        order["answers"] = std::move(answers);
        order["delayMs"] = 0;
        zirvel::test::runTask(service(socketServiceProvider).emitAck(QStringLiteral("script"), std::move(order)), 5000);
    }
    test_support::SocketIoTestServer server;
};

TEST_F(TourChatSendTest, RefusalsForSwearingOrAMuteClearTheInputAndOthersKeepIt)
{
    signIn();
    rooms();
    open(QStringLiteral("/panel"), QStringLiteral("tour-chat"), {400, 600});
    const qint64 inAnHour = platform::time::now().addSecs(3600).toMSecsSinceEpoch();
    const QString offline = QString::fromUtf8("Илгээж чадсангүй. Холболтоо шалгаарай.");
    struct Case {
        const char* name;
        json::value answer;
        bool cleared;
        QString snack;
        bool muted;  // the composer gives way to the mute banner
    };
    const std::vector<Case> cases{
        {"swearing with a mute",
         json::object{{"ok", false}, {"code", "PROFANITY"}, {"message", "Муу үг хэрэглэж болохгүй."},
                      {"data", json::object{{"until", inAnHour}}}},
         true, QString::fromUtf8("Муу үг хэрэглэж болохгүй."), true},
        {"swearing without a mute",
         json::object{{"ok", false}, {"code", "PROFANITY"}, {"message", "Муу үг хэрэглэж болохгүй."}}, true,
         QString::fromUtf8("Муу үг хэрэглэж болохгүй."), false},
        {"muted", json::object{{"ok", false}, {"code", "MUTED"}, {"data", json::object{{"until", inAnHour}, {"by", "admin"}}}},
         true, offline, true},
        {"too fast", json::object{{"ok", false}, {"code", "RATE_LIMITED"}, {"message", "Түр хүлээгээрэй."}}, false,
         QString::fromUtf8("Түр хүлээгээрэй."), false},
        {"refused without a text", json::object{{"ok", false}, {"code", "BLOCKED"}}, false, offline, false},
        {"no answer", json::value("__no_ack__"), false, offline, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        rooms();
        overlay->messenger()->clearAll();
        settle();
        ASSERT_TRUE(input()) << textIn(QStringLiteral("tour-chat")).toStdString() << " muted " << bool(find(QStringLiteral("tour-chat-muted")))
                             << " age " << bool(find(QStringLiteral("tour-chat-age"))) << " login " << bool(find(QStringLiteral("tour-chat-login")));
        script("room:send", json::array{k.answer});
        input()->setText(QStringLiteral("  kept text "));
        tap(QStringLiteral("tour-chat-send"));
        ASSERT_TRUE(waitUntil(
            [&] {
                time->advanceMs(250);  // past the channel's wait for an answer that never comes
                return !snack().isEmpty();
            },
            8000));
        settle();
        EXPECT_EQ(snack(), k.snack);
        EXPECT_EQ(overlay->messenger()->current()->options().background, QColor::fromRgba(0xFFD94B3D));
        EXPECT_EQ(bool(find(QStringLiteral("tour-chat-muted"))), k.muted);
        if (k.muted) {
            EXPECT_FALSE(input());
            rooms();
            settle();
        }
        // The input is the same field while the panel lives: what it holds after a refusal.
        ASSERT_TRUE(input());
        EXPECT_EQ(input()->text(), k.cleared ? QString() : QStringLiteral("  kept text "));
    }
    EXPECT_EQ(c().read(roomChatProvider(QStringLiteral("tour:cup"))).messages.size(), 0u);
}

TEST_F(TourChatPanelTest, BesideALiveMatchTheChatFollowsTheWidthAndTheUsersChoice)
{
    signIn();
    rooms();
    loaded();
    struct Case {
        QSize size;
        bool open;  // at first
    };
    for (const Case& k : std::vector<Case>{{{1280, 720}, true}, {{720, 600}, true}, {{700, 600}, false}, {{854, 480}, true}}) {
        SCOPED_TRACE(k.size.width());
        open(QStringLiteral("/tournament/cup/live/0"), QStringLiteral("tour-live-screen"), k.size);
        QGraphicsWidget* chat = find(QStringLiteral("tour-chat"));
        ASSERT_EQ(chat != nullptr, k.open);
        if (k.open) {
            // Open from the start, no close action, and no "ЧАТ".
            EXPECT_NEAR(chat->size().width(), tourChatWidth(k.size.width()), 0.5);
            EXPECT_NEAR(chat->mapToScene(chat->rect().topRight()).x(), k.size.width(), 0.5);
            EXPECT_FALSE(find(QStringLiteral("tour-chat-close")));
            EXPECT_FALSE(find(QStringLiteral("tour-chat-open")));
            EXPECT_TRUE(textIn(QStringLiteral("tour-chat")).contains(QString::fromUtf8("тэмцээний нийт")))
                << textIn(QStringLiteral("tour-chat")).toStdString();
            // The match keeps clear of the column.
            QGraphicsWidget* badge = find(QStringLiteral("tour-live-badge"));
            ASSERT_TRUE(badge);
            EXPECT_LE(badge->mapToScene(badge->rect().topRight()).x(), k.size.width() - chat->size().width() - 13.5);
            EXPECT_TRUE(c().exists(roomChatProvider(QStringLiteral("tour:cup"))));
        } else {
            EXPECT_FALSE(c().exists(roomChatProvider(QStringLiteral("tour:cup"))));
            tap(QStringLiteral("tour-chat-open"));
            ASSERT_TRUE(find(QStringLiteral("tour-chat")));
            EXPECT_FALSE(find(QStringLiteral("tour-chat-open")));
            EXPECT_TRUE(input());
            // What is typed survives the screen's rebuilds.
            input()->setText(QStringLiteral("go"));
            loaded();
            settle();
            ASSERT_TRUE(input());
            EXPECT_EQ(input()->text(), QStringLiteral("go"));
            tap(QStringLiteral("tour-chat-close"));
            EXPECT_FALSE(find(QStringLiteral("tour-chat")));
            EXPECT_TRUE(find(QStringLiteral("tour-chat-open")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settle();
            EXPECT_FALSE(c().exists(roomChatProvider(QStringLiteral("tour:cup"))));
        }
    }
}

TEST_F(TourChatPanelTest, BesideALiveMatchAGuestIsAskedToSignInAndOpensNoRoom)
{
    loaded();
    open(QStringLiteral("/tournament/cup/live/0"), QStringLiteral("tour-live-screen"), {1280, 720});
    ASSERT_TRUE(find(QStringLiteral("tour-chat-login")));
    EXPECT_FALSE(find(QStringLiteral("tour-chat-input")));
    EXPECT_FALSE(c().exists(roomChatProvider(QStringLiteral("tour:cup"))));
    // Before the tournament is known there is neither a chat nor "ЧАТ".
    auto v = view();
    v->setState(TourViewState{});
    settle();
    EXPECT_FALSE(find(QStringLiteral("tour-chat")));
    EXPECT_FALSE(find(QStringLiteral("tour-chat-open")));
}

}  // namespace
