// The moderation sheet, the block confirmation and the report form in a real scene over the
// scripted API: what each row opens, what reaches the server and what the caller's screen shows.
#include "../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/social/moderation.h"
#include "app/features/social/reactions.h"
#include "platform/ui/engine.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

namespace zirvel {
namespace {

using platform::ui::AliveToken;

class ModerationSheet : public test::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
        engine = std::make_unique<platform::ui::Engine>();
        engine->view()->resize(1280, 720);
        engine->view()->show();
        root = new platform::ui::OverlayHost;
        page = new QGraphicsWidget;
        page->setObjectName("caller");
        root->setContent(page);
        engine->setRoot(root);
        api.handler = [this](const test::ApiCall& call) {
            if (call.path.startsWith("/api/me/friends") && call.method == "GET")
                return test::ApiReply{200, R"({"friends":[],"requests":[],"friendCode":"X"})"};
            return test::ApiReply{status, "{}"};
        };
        ui();
    }
    void TearDown() override
    {
        alive.reset();
        engine.reset();
        StateTest::TearDown();
    }
    void ui(int ms = 600)
    {
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            time.advanceMs(ms / 6);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
    }
    QGraphicsWidget* key(const QString& k) const
    {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == k && w->isVisible())
                    return w;
        return nullptr;
    }
    void tap(const QString& k)
    {
        QGraphicsWidget* item = key(k);
        ASSERT_TRUE(item) << k.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        ui();
    }
    void tapOutside()
    {
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        ui();
    }
    QString snack() const
    {
        auto* bar = root->messenger()->current();
        return bar ? bar->options().text : QString();
    }
    // Saves the scene at the wide and the small window when ZIRVEL_SOCIAL_SHOTS names a folder.
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_SOCIAL_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            engine->view()->resize(size);
            ui();
            platform::ui::saveScenePng(engine->scene(), QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + u'/' + name + u'-' + QString::number(size.width())
                                           + QStringLiteral(".png"),
                                       1.0);
        }
        engine->view()->resize(1280, 720);
        ui();
    }
    void open(bool isFriend)
    {
        ModerationSheetOptions options;
        options.isFriend = isFriend;
        options.onBlocked = [this] { ++blocked; };
        options.onRemoved = [this] { ++removed; };
        platform::ui::launch([this, options]() {
            return showModerationSheet(page, alive->guard(), c(), QString::fromUtf8("Бат"), "u7",
                                       options);
        });
        ui();
    }

    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::OverlayHost* root = nullptr;
    QGraphicsWidget* page = nullptr;
    std::unique_ptr<AliveToken> alive = std::make_unique<AliveToken>();
    int status = 200;
    int blocked = 0;
    int removed = 0;
};

TEST_F(ModerationSheet, RowsFollowTheFriendshipAndABlockRunsItsSteps)
{
    open(false);
    EXPECT_TRUE(key("moderation-report"));
    EXPECT_TRUE(key("moderation-block"));
    EXPECT_FALSE(key("moderation-remove"));
    tap("moderation-block");
    ASSERT_TRUE(key("block-confirm"));
    // The question says that a block ends a friendship for good: undoing it brings none back.
    QStringList said;
    for (QGraphicsItem* item : engine->scene()->items())
        if (auto* text = dynamic_cast<FitText*>(item); text && key("block-confirm")->isAncestorOf(text))
            said << text->text();
    EXPECT_TRUE(said.join(' ').contains(QString::fromUtf8("блокоо буцаасан ч сэргэхгүй"))) << said.join('|').toStdString();
    // Dismissing the question sends nothing.
    tapOutside();
    EXPECT_FALSE(key("block-confirm"));
    EXPECT_EQ(calls("/api/me/block"), 0);

    open(false);
    tap("moderation-block");
    tap("block-confirm-yes");
    ASSERT_TRUE(waitUntil([&] { return blocked == 1; }));
    ui();
    ASSERT_EQ(calls("/api/me/block"), 1);
    EXPECT_EQ(api.callsTo("/api/me/block")[0].body.at("userId").as_string(), "u7");
    EXPECT_EQ(snack(), QString::fromUtf8("Бат блоклогдлоо."));
}

TEST_F(ModerationSheet, RemovalShowsNoMessage)
{
    open(true);
    shot("moderation-sheet");
    tap("moderation-remove");
    tap("remove-confirm-yes");
    ASSERT_TRUE(waitUntil([&] { return removed == 1; }));
    ui();
    EXPECT_EQ(calls("/api/me/friends/u7"), 1);
    EXPECT_TRUE(snack().isEmpty());
}

TEST_F(ModerationSheet, AFailedReportKeepsTheFormAndTheSecondTryCloses)
{
    open(false);
    tap("moderation-report");
    ASSERT_TRUE(key("report-form"));
    tap("report-reason-hate");
    shot("report-form");
    auto* detail = qobject_cast<platform::ui::TextArea*>(key("report-detail"));
    ASSERT_TRUE(detail);
    detail->setText("  rude  ");
    status = 500;
    tap("report-send");
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/report") == 1 && !snack().isEmpty(); }));
    ui();
    EXPECT_TRUE(key("report-form"));
    EXPECT_EQ(detail->text(), "  rude  ");
    EXPECT_EQ(snack(), QString::fromUtf8("Илгээж чадсангүй. Дахин оролдоорой."));

    status = 200;
    tap("report-send");
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/report") == 2; }));
    settle();
    ui();
    EXPECT_FALSE(key("report-form"));
    ui(4800);  // the failure's bar has its 4 s first
    EXPECT_EQ(snack(), QString::fromUtf8("Мэдээллийг хүлээн авлаа. Баярлалаа — бид хянана."));
    const auto body = api.callsTo("/api/me/report")[1].body.as_object();
    EXPECT_EQ(body.at("reason").as_string(), "hate");
    EXPECT_EQ(body.at("detail").as_string(), "rude");
    EXPECT_FALSE(body.contains("messageId"));  // opened from the sheet, not from a message
}

TEST_F(ModerationSheet, ACallerGoneWhileTheQuestionIsOpenGetsNothing)
{
    open(false);
    tap("moderation-block");
    alive.reset();
    tap("block-confirm-yes");
    ui();
    EXPECT_EQ(calls("/api/me/block"), 0);
    EXPECT_EQ(blocked, 0);
}

TEST_F(ModerationSheet, ReactionSheetGivesTheChoiceAndOpensOnlyWithSomethingToOffer)
{
    struct Case {
        const char* name;
        bool canReport;
        bool canReact;
        std::optional<QString> current;
        const char* tapKey;  // none: dismiss
        std::optional<ReactionSheetResult> result;
    };
    const Case cases[] = {
        {"current kind clears", true, true, QString("like"), "reaction-pick-like",
         ReactionSheetResult{}},
        {"another kind replaces", false, true, QString("like"), "reaction-pick-sad",
         ReactionSheetResult{QString("sad"), false}},
        {"report row", true, true, std::nullopt, "reaction-report",
         ReactionSheetResult{std::nullopt, true}},
        {"dismissed", true, true, std::nullopt, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::optional<ReactionSheetResult>> got;
        platform::ui::launch([&, c]() -> QCoro::Task<void> {
            got = co_await showReactionSheet(page, c.canReport, c.canReact, c.current);
        });
        ui();
        if (c.current && c.canReport)
            shot("reaction-sheet");
        EXPECT_EQ(bool(key("reaction-report")), c.canReport);
        if (c.tapKey)
            tap(c.tapKey);
        else
            tapOutside();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.result);
    }

    // Only the report row; and with neither, no sheet at all and no result.
    std::optional<std::optional<ReactionSheetResult>> got;
    platform::ui::launch([&]() -> QCoro::Task<void> {
        got = co_await showReactionSheet(page, true, false);
    });
    ui();
    EXPECT_FALSE(key("reaction-picker"));
    EXPECT_TRUE(key("reaction-report"));
    tapOutside();
    got.reset();
    platform::ui::launch([&]() -> QCoro::Task<void> {
        got = co_await showReactionSheet(page, false, false);
    });
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());
    EXPECT_EQ(root->topOverlay(), nullptr);
}

// Whether an area of the window holds coloured pixels (a colour emoji), not only ink and white.
bool drawsInColour(const QImage& image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > 120 && c.value() > 120)
                ++coloured;
        }
    return coloured >= 6;
}

TEST_F(ModerationSheet, EveryReactionIsDrawnAsAColourEmojiInTheChipsAndTheSheet)
{
    ReactionCounts all;
    for (const QString& kind : reactionKinds())
        all.push_back({kind, 1});
    auto* chips = new ReactionChips(all, std::nullopt, {}, page);
    chips->setGeometry(QRectF(100, 100, 400, 40));
    ui();
    const auto pixels = [this](const QString& k) {
        QGraphicsWidget* w = key(k);
        return w ? platform::ui::renderSceneArea(engine->scene(), w->sceneBoundingRect(), 2.0) : QImage();
    };
    for (const QString& kind : reactionKinds())
        EXPECT_TRUE(drawsInColour(pixels(QStringLiteral("reaction-chip-") + kind))) << kind.toStdString();

    std::optional<std::optional<ReactionSheetResult>> got;
    platform::ui::launch([&]() -> QCoro::Task<void> { got = co_await showReactionSheet(page, false, true); });
    ui();
    for (const QString& kind : reactionKinds())
        EXPECT_TRUE(drawsInColour(pixels(QStringLiteral("reaction-pick-") + kind))) << kind.toStdString();
    tapOutside();
}

TEST_F(ModerationSheet, ChipsToggleOnlyWithATapAction)
{
    QStringList tapped;
    auto* live = new ReactionChips({{"sad", 2}, {"heart", 1}}, QString("sad"),
                                   [&](QString kind) { tapped << kind; }, page);
    auto* locked = new ReactionChips({{"like", 1}}, std::nullopt, {}, page);
    live->setGeometry(QRectF(100, 100, 300, 40));
    locked->setGeometry(QRectF(100, 200, 300, 40));
    ui();
    ASSERT_EQ(live->chips().size(), 2u);
    EXPECT_EQ(live->chips()[0].kind, "heart");
    EXPECT_LT(key("reaction-chip-heart")->scenePos().x(), key("reaction-chip-sad")->scenePos().x());
    tap("reaction-chip-sad");
    EXPECT_EQ(tapped, QStringList{"sad"});
    tap("reaction-chip-like");
    EXPECT_EQ(tapped.size(), 1);
    EXPECT_FALSE(locked->tappable());
}

}  // namespace
}  // namespace zirvel
