#include "app/core/services/app_config.h"
#include "app/core/services/invite_links.h"
#include "platform/app/system.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "services_fixture.h"

#include <QGraphicsScene>
#include <stdexcept>

using namespace zirvel;
using zirvel::test::runTask;

namespace {

constexpr qint64 kHour = 60LL * 60 * 1000;
constexpr qint64 kDay = 24 * kHour;

class InviteLinksTest : public zirvel::test::ServicesTest {
protected:
    void store(const QString& code, std::optional<qint64> at)
    {
        runTask(platform::storage::preferences().setString(InviteLinks::kCodeKey, code));
        if (at)
            runTask(platform::storage::preferences().setInt(InviteLinks::kAtKey, *at));
    }
    bool has(const QString& key) const { return prefs->values().count(key) > 0; }

    platform::time::FakeTime time;
};

QCoro::Task<QString> failingFetch()
{
    co_await platform::time::sleepFor(std::chrono::milliseconds(0));
    throw std::runtime_error("offline");
}
QCoro::Task<QString> fetchCode()
{
    co_return QStringLiteral("K9");
}

}  // namespace

TEST_F(InviteLinksTest, RestoresOnlyCodesYoungerThanSevenDays)
{
    struct Case {
        const char* name;
        std::optional<qint64> age;  // none: stored without a time
        bool restored;
    };
    const Case cases[] = {
        {"6 d 23 h", 6 * kDay + 23 * kHour, true},
        {"exactly 7 d", 7 * kDay, false},
        {"no time", std::nullopt, false},
        {"in the future", -kHour, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.services().invalidate(pendingInviteProvider);  // a new start
        runTask(InviteLinks::persist(std::nullopt));
        store(QStringLiteral("AB12"),
              c.age ? std::optional<qint64>(platform::time::nowMs() - *c.age) : std::nullopt);
        runTask(InviteLinks::init());
        EXPECT_EQ(InviteLinks::pendingCode(),
                  c.restored ? std::optional<QString>(QStringLiteral("AB12")) : std::nullopt);
        // An expired code loses only its code key.
        EXPECT_EQ(has(InviteLinks::kCodeKey), c.restored);
        EXPECT_EQ(has(InviteLinks::kAtKey), c.age.has_value());
    }
}

TEST_F(InviteLinksTest, InitKeepsAPendingCodeAndSurvivesFailingPreferences)
{
    runTask(InviteLinks::persist(QStringLiteral("FIRST")));
    runTask(InviteLinks::init());
    runTask(InviteLinks::persist(QStringLiteral("SECOND")));
    runTask(InviteLinks::init());
    EXPECT_EQ(InviteLinks::pendingCode(), QStringLiteral("FIRST"));

    InviteLinks::clear();
    EXPECT_EQ(InviteLinks::pendingCode(), std::nullopt);
    EXPECT_FALSE(has(InviteLinks::kCodeKey));
    EXPECT_FALSE(has(InviteLinks::kAtKey));

    prefs->setFailing(true);
    EXPECT_NO_THROW(runTask(InviteLinks::init()));
    EXPECT_NO_THROW(runTask(InviteLinks::persist(QStringLiteral("X"))));
    EXPECT_NO_THROW(InviteLinks::clear());
}

TEST_F(InviteLinksTest, LinkAndTextFollowLanguageAndSubjects)
{
    const QString site = AppConfig::siteUrl();
    EXPECT_EQ(friendInviteUrl(QStringLiteral("C7")), site + QStringLiteral("/f/C7"));
    EXPECT_EQ(
        friendInviteText(QStringLiteral("C7"), false),
        QStringLiteral(
            "Zirvel chem аппаар хамтдаа хими сурцгаая! 🧪\nНадтай "
            "найз "
            "болох "
            "холбоос: ")
            + site + QStringLiteral("/f/C7\nМиний найзын код: C7"));
    EXPECT_TRUE(friendInviteText(QStringLiteral("C7"), true)
                    .startsWith(QStringLiteral("Zirvel chem аппаар хамтдаа хими, биологи "
                                               "сурцгаая! 🧪\n")));

    runTask(service(appLocaleProvider).set(QStringLiteral("ru")));
    EXPECT_EQ(friendInviteUrl(QStringLiteral("C7")), site + QStringLiteral("/ru/f/C7"));
}

class ShareInviteTest : public InviteLinksTest {
protected:
    void SetUp() override
    {
        InviteLinksTest::SetUp();
        runTask(service(analyticsProvider).init({}));
        scene.addItem(host);
        host->resize(400, 600);
        auto* content = new QGraphicsWidget;
        host->setContent(content);
        button = new QGraphicsWidget(content);
        platform::app::setClipboardText(QString());
    }
    const platform::ui::SnackBarOptions* snack() const
    {
        auto* bar = host->messenger()->current();
        return bar ? &bar->options() : nullptr;
    }
    int invitesLogged() const
    {
        int n = 0;
        for (const auto& record : service(analyticsProvider).queuedRecords())
            if (const auto* event = record.if_contains("event");
                event && event->is_string() && event->get_string() == "friend_invite") {
                EXPECT_EQ(record.at("props").at("place"), "friends");
                ++n;
            }
        return n;
    }

    QGraphicsScene scene;
    platform::ui::OverlayHost* host = new platform::ui::OverlayHost;
    QGraphicsWidget* button = nullptr;
};

TEST_F(ShareInviteTest, FetchedCodeIsCopiedWithAPlainSnack)
{
    FriendInviteSources sources;
    sources.fetchFriendCode = fetchCode;
    runTask(shareFriendInvite(button, sources, QStringLiteral("friends")));
    EXPECT_EQ(platform::app::clipboardText(), friendInviteText(QStringLiteral("K9"), false));
    ASSERT_NE(snack(), nullptr);
    EXPECT_EQ(snack()->text, QStringLiteral("Урилга хуулагдлаа — найздаа мессежээр илгээгээрэй."));
    EXPECT_EQ(snack()->background, QColor::fromRgba(0xFF2A1F1D));
    EXPECT_EQ(snack()->textWeight, QFont::Bold);
    EXPECT_EQ(invitesLogged(), 1);
}

TEST_F(ShareInviteTest, NoCodeAnywhereShowsTheErrorSnackAndSharesNothing)
{
    FriendInviteSources sources;
    sources.fetchFriendCode = failingFetch;
    auto task = shareFriendInvite(button, sources, QStringLiteral("friends"));
    time.advanceMs(0);
    runTask(std::move(task));
    EXPECT_TRUE(platform::app::clipboardText().isEmpty());
    ASSERT_NE(snack(), nullptr);
    EXPECT_EQ(snack()->text, QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."));
    EXPECT_EQ(snack()->background, QColor::fromRgba(0xFFD94B3D));
    EXPECT_EQ(invitesLogged(), 0);
}

TEST_F(ShareInviteTest, ControlGoneBeforeTheCodeArrivesStops)
{
    FriendInviteSources sources;
    sources.fetchFriendCode = failingFetch;
    auto task = shareFriendInvite(button, sources, QStringLiteral("friends"));
    delete button;
    time.advanceMs(0);
    runTask(std::move(task));
    EXPECT_EQ(snack(), nullptr);
}
