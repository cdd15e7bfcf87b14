// The assistant chat against the scripted API and the Socket.IO peer: the list from the bottom
// up, the composer by quota and mode, suggestions that leave the input alone, refusals, a failed
// first load told to the reporter, an answer that arrives as a realtime update, and the button of
// an answer's topic.
#include "../../state/chat/chat_fixture.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/people/assistant_screen.h"
#include "platform/router/router.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <functional>

namespace zirvel::test {
namespace {

class AssistantScreenTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // As the app's engine: no index, items are found by walking the scene.
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        api.handler = [this](const ApiCall& call) {
            if (call.path == "/api/me/assistant")
                return conversation;
            if (call.path == "/api/me/assistant/messages" && call.method == "POST") {
                sentTexts.push_back(QString::fromUtf8(call.body.at("text").as_string().c_str()));
                return sendReply;
            }
            return ApiReply{200, "{}"};
        };
    }
    void TearDown() override
    {
        delete screen;
        settle(50);
        ChatTest::TearDown();
    }
    void open(platform::router::Router* router = nullptr)
    {
        screen = new AssistantScreen(c(), router);
        scene.addItem(screen);
        screen->resize(1280, 720);
        ASSERT_TRUE(waitUntil([&] {
            return find(QStringLiteral("assistant-disclaimer")) || find(QStringLiteral("assistant-load-more"))
                   || find(QStringLiteral("assistant-load-error"));
        }));
        settle(50);
    }
    // A shown item with that key (a replaced one may linger hidden until it is deleted).
    QGraphicsWidget* find(const QString& key) const
    {
        for (QGraphicsItem* item : scene.items())
            if (item->isWidget() && item->isVisible()
                && static_cast<QGraphicsWidget*>(item)->objectName() == key)
                return static_cast<QGraphicsWidget*>(item);
        return nullptr;
    }
    qreal top(const QString& key) const
    {
        QGraphicsWidget* item = find(key);
        return item ? item->mapToScene(QPointF(0, 0)).y() : -1;
    }
    void tap(const QString& key)
    {
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPointF at = item->mapToScene(item->rect().center());
        for (const QEvent::Type type :
             {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton
                                                                      : Qt::NoButton);
            event.setScenePos(at);
            event.setPos(item->mapFromScene(at));
            QCoreApplication::sendEvent(&scene, &event);
        }
        settle();
    }
    // The texts inside a widget, in no particular order.
    static QStringList textsOf(QGraphicsItem* root)
    {
        QStringList out;
        if (auto* text = dynamic_cast<FitText*>(root))
            out << text->text();
        if (auto* text = dynamic_cast<platform::ui::TextBlock*>(root))
            out << text->text();
        for (QGraphicsItem* child : root->childItems())
            out << textsOf(child);
        return out;
    }
    platform::ui::TextArea* input() const
    {
        return qobject_cast<platform::ui::TextArea*>(find(QStringLiteral("assistant-input")));
    }
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_PEOPLE_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            screen->resize(size);
            settle(80);
            platform::ui::saveScenePng(&scene, QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + QStringLiteral("/assistant-") + name + u'-'
                                           + QString::number(size.width()) + QStringLiteral(".png"),
                                       1.0);
        }
        screen->resize(1280, 720);
        settle(50);
    }

    ApiReply conversation{200, R"({"enabled":true,"hasMore":false,"messages":[],"mode":"ai"})"};
    ApiReply sendReply{200, "{}"};
    std::vector<QString> sentTexts;
    QGraphicsScene scene;
    QPointer<AssistantScreen> screen;
};

TEST_F(AssistantScreenTest, TheComposerFollowsTheQuotaAndTheModeAndTheListReadsFromTheBottomUp)
{
    struct Case {
        const char* name;
        std::string body;
        bool chips, waiting, limitBox, inputShown;
        const char* left;  // the questions-left line, or null for none
    };
    const std::vector<Case> cases = {
        {"ai-12", R"({"enabled":true,"messages":[],"mode":"ai","limit":15,"usedToday":12})", true,
         false, false, true, "3"},
        {"ai-11", R"({"enabled":true,"messages":[],"mode":"ai","limit":15,"usedToday":11})", true,
         false, false, true, nullptr},
        {"limit", R"({"enabled":true,"messages":[],"mode":"ai","limit":15,"usedToday":15})", true,
         false, true, false, nullptr},
        {"human", R"({"enabled":true,"messages":[],"mode":"human","needsHuman":true,
                      "limit":15,"usedToday":15})",
         false, true, false, true, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        conversation = {200, row.body};
        open();
        EXPECT_EQ(find(QStringLiteral("assistant-suggest-Моль гэж юу вэ?")) != nullptr, row.chips);
        EXPECT_EQ(find(QStringLiteral("assistant-waiting")) != nullptr, row.waiting);
        EXPECT_EQ(find(QStringLiteral("assistant-limit")) != nullptr, row.limitBox);
        EXPECT_EQ(input() != nullptr, row.inputShown);
        QGraphicsWidget* left = find(QStringLiteral("assistant-left"));
        EXPECT_EQ(left != nullptr, row.left != nullptr);
        EXPECT_TRUE(find(QStringLiteral("assistant-intro")));
        // From the top: the disclaimer, the introduction, then the chips or the waiting note.
        EXPECT_LT(top(QStringLiteral("assistant-disclaimer")), top(QStringLiteral("assistant-intro")));
        if (row.chips)
            EXPECT_LT(top(QStringLiteral("assistant-intro")),
                      top(QStringLiteral("assistant-suggest-Моль гэж юу вэ?")));
        if (row.waiting)
            EXPECT_LT(top(QStringLiteral("assistant-intro")), top(QStringLiteral("assistant-waiting")));
        if (std::string_view(row.name) == "limit")
            shot(QStringLiteral("limit"));
        if (std::string_view(row.name) == "human")
            shot(QStringLiteral("human-waiting"));
        if (std::string_view(row.name) == "ai-12")
            shot(QStringLiteral("empty"));
        delete screen;
        settle(50);
    }

    // Messages newest at the bottom, under them the typing row; older ones to load at the top
    // in place of the disclaimer; a system line of an unknown kind leaves nothing.
    conversation = {200, R"({"enabled":true,"hasMore":true,"mode":"ai","pending":true,"messages":[
        {"id":"m1","role":"user","text":"Моль гэж юу вэ?","at":1000},
        {"id":"m2","role":"system","kind":"weird","at":1500},
        {"id":"m3","role":"ai","text":"Бодисын хэмжээ.","at":2000},
        {"id":"m4","role":"system","kind":"to_human","at":2500}]})"};
    open();
    EXPECT_FALSE(find(QStringLiteral("assistant-disclaimer")));
    EXPECT_FALSE(find(QStringLiteral("assistant-msg-m2")));
    ASSERT_TRUE(find(QStringLiteral("assistant-typing")));
    const qreal order[] = {top(QStringLiteral("assistant-load-more")),
                           top(QStringLiteral("assistant-msg-m1")),
                           top(QStringLiteral("assistant-msg-m3")),
                           top(QStringLiteral("assistant-msg-m4")),
                           top(QStringLiteral("assistant-typing"))};
    for (int i = 1; i < 5; ++i)
        EXPECT_LT(order[i - 1], order[i]) << "item " << i;
    EXPECT_FALSE(find(QStringLiteral("assistant-send"))->isEnabled())
        << "a pending answer blocks sending in mode ai";
    EXPECT_TRUE(input()->isEnabled()) << "while the field stays editable";
}

TEST_F(AssistantScreenTest, AChipSendsWithoutTouchingTheInputAndARefusalKeepsTheTypedText)
{
    open();
    input()->setText(QStringLiteral("draft"));
    sendReply = {200, R"({"message":{"id":"q1","role":"user","text":"Моль гэж юу вэ?","at":5000},
                         "state":{"mode":"ai","pending":true}})"};
    tap(QStringLiteral("assistant-suggest-Моль гэж юу вэ?"));
    ASSERT_TRUE(waitUntil([&] { return sentTexts.size() == 1; }));
    EXPECT_EQ(sentTexts[0], QStringLiteral("Моль гэж юу вэ?"));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("assistant-msg-q1")) != nullptr; }));
    EXPECT_EQ(input()->text(), QStringLiteral("draft")) << "a suggestion leaves the input alone";
    EXPECT_TRUE(find(QStringLiteral("assistant-typing")));

    // A refusal with the server's status: the text stays and the composer becomes the limit box.
    sendReply = {429, R"({"code":"DAILY_LIMIT","state":{"mode":"ai","limit":15,"usedToday":15}})"};
    screen->send();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("assistant-limit")) != nullptr; }));
    EXPECT_EQ(sentTexts.back(), QStringLiteral("draft"));
    EXPECT_EQ(input(), nullptr) << "no input under the limit box";
    auto* field = qobject_cast<platform::ui::TextArea*>([&]() -> QGraphicsWidget* {
        for (QGraphicsItem* item : scene.items())
            if (item->isWidget()
                && static_cast<QGraphicsWidget*>(item)->objectName() == u"assistant-input")
                return static_cast<QGraphicsWidget*>(item);
        return nullptr;
    }());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("draft"));
}

TEST_F(AssistantScreenTest, AFailedFirstLoadIsReportedAndShowsItsErrorUntilARetryLoads)
{
    struct Case {
        const char* name;
        ApiReply reply;
    };
    const std::vector<Case> cases = {
        {"server error", {500, "{}"}},
        {"unreadable", {200, R"({"enabled":true,"messages":"broken"})"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const size_t before = logged("app_error").size();
        conversation = row.reply;
        open();
        ASSERT_TRUE(find(QStringLiteral("assistant-load-error")));
        ASSERT_TRUE(waitUntil([&] { return logged("app_error").size() > before; }));
        EXPECT_EQ(logged("app_error").back().at("kind").as_string(), "assistant");
        EXPECT_TRUE(find(QStringLiteral("assistant-mode"))) << "the header stays usable";

        conversation = {200, R"({"enabled":true,"messages":[],"mode":"ai"})"};
        tap(QStringLiteral("assistant-retry"));
        EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("assistant-intro")) != nullptr; }));
        delete screen;
        settle(50);
    }
}

TEST_F(AssistantScreenTest, LiveAnAnswerByRealtimeUpdateReplacesTheTypingRow)
{
    connect();
    conversation = {200, R"({"enabled":true,"mode":"ai","pending":true,"messages":[
        {"id":"m1","role":"user","text":"Моль гэж юу вэ?","at":1000}]})"};
    open();
    ASSERT_TRUE(find(QStringLiteral("assistant-typing")));
    push("assistant:update", R"({"messages":[{"id":"m2","role":"ai","text":"Бодисын хэмжээ.",
        "at":2000}],"state":{"mode":"ai","pending":true}})");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("assistant-msg-m2")) != nullptr; }));
    settle(50);
    EXPECT_FALSE(find(QStringLiteral("assistant-typing")));
    EXPECT_GT(top(QStringLiteral("assistant-msg-m2")), top(QStringLiteral("assistant-msg-m1")));
}

// An answer that names a catalogue topic carries a button to it, titled from the catalogue; a
// topic the catalogue does not hold shows nothing.
TEST_F(AssistantScreenTest, AnAnswersTopicIsAButtonToTheTopicWhileTheCatalogueHoldsIt)
{
    using namespace platform::router;
    RouteDef any;
    any.pattern = QStringLiteral("/topic/:slug");
    any.builder = [](const RouteMatch&) { return new QGraphicsWidget; };
    RouteDef assistant;
    assistant.pattern = QStringLiteral("/assistant");
    assistant.builder = [](const RouteMatch&) { return new QGraphicsWidget; };
    RouterConfig config;
    config.routes = {assistant, any};
    config.initialLocation = QStringLiteral("/assistant");
    Router router(config);
    router.start();

    conversation = {200, R"({"enabled":true,"mode":"ai","messages":[
        {"id":"m1","role":"user","text":"Протон гэж юу вэ?","at":1000},
        {"id":"m2","role":"ai","text":"Цөмд байдаг эерэг бөөм.","topic":"atomyn-hesguud","at":2000},
        {"id":"m3","role":"ai","text":"Өөр сэдэв.","topic":"no-such-topic","at":3000}]})"};
    open(&router);
    ASSERT_TRUE(waitUntil([&] {
        QGraphicsWidget* button = find(QStringLiteral("assistant-topic-atomyn-hesguud"));
        return button && button->size().height() > 0;
    }));
    QGraphicsWidget* button = find(QStringLiteral("assistant-topic-atomyn-hesguud"));
    EXPECT_EQ(textsOf(button).join(u'|'), QString::fromUtf8("📖|СЭДЭВ ҮЗЭХ: Атомын бүрэлдэхүүн хэсгүүд"));
    EXPECT_TRUE(find(QStringLiteral("assistant-msg-m2"))->isAncestorOf(button));
    QGraphicsWidget* unknown = find(QStringLiteral("assistant-topic-no-such-topic"));
    EXPECT_TRUE(!unknown || unknown->size().height() == 0);

    tap(QStringLiteral("assistant-topic-atomyn-hesguud"));
    ASSERT_TRUE(waitUntil([&] { return router.pages().back().location().format() == "/topic/atomyn-hesguud"; }))
        << router.pages().back().location().format().toStdString();
}

// A long answer wraps within the bubble's width, and the bubble is measured at that width: its
// text and its time lie inside it, not past its lower edge.
TEST_F(AssistantScreenTest, ALongMessageWrapsInsideItsBubbleWithItsTime)
{
    conversation = {200, R"({"enabled":true,"mode":"ai","messages":[
        {"id":"m1","role":"ai","text":"Атом нь цөм ба түүнийг тойрох электронуудаас тогтоно. Цөмд эерэг цэнэгтэй протон ба цэнэггүй нейтрон байдаг, электронууд сөрөг цэнэгтэй бөгөөд бүрхүүлүүдэд байрлана.","at":1000},
        {"id":"m2","role":"user","text":"Баярлалаа, одоо ойлголоо. Протоны тоо элементийн дугаартай тэнцүү гэдгийг ч бас санаж авлаа.","at":2000}]})"};
    open();
    for (const QString& key : {QStringLiteral("assistant-msg-m1"), QStringLiteral("assistant-msg-m2")}) {
        QGraphicsWidget* bubble = find(key);
        ASSERT_TRUE(bubble) << key.toStdString();
        EXPECT_LE(bubble->size().width(), 560.5) << key.toStdString();
        const QRectF box = bubble->mapRectToScene(bubble->rect());
        int texts = 0;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* text = dynamic_cast<platform::ui::TextBlock*>(item)) {
                ++texts;
                // Where its lines are drawn: the wrapped text's own height at its width.
                const QRectF r = text->mapRectToScene(QRectF(
                    QPointF(0, 0), text->effectiveSizeHint(Qt::PreferredSize,
                                                           QSizeF(text->size().width(), -1))));
                EXPECT_GE(r.top(), box.top()) << key.toStdString() << " " << text->text().toStdString();
                EXPECT_LE(r.bottom(), box.bottom() + 0.5) << key.toStdString() << " " << text->text().toStdString();
            }
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        walk(bubble);
        EXPECT_GE(texts, 2) << key.toStdString();
    }
}

// The mode button's label is whole in every language at the smallest window, in both modes
// (Russian «ГОВОРИТЬ С ЧЕЛОВЕКОМ» was cut to «ГОВОРИТЬ С…»).
TEST_F(AssistantScreenTest, TheModeButtonsLabelIsWholeInEveryLanguage)
{
    for (const char* mode : {"ai", "human"}) {
        conversation = {200, std::string(R"({"enabled":true,"hasMore":false,"messages":[],"mode":")")
                                 + mode + R"("})"};
        for (const char* lang : {"mn", "en", "ru", "kk", "ky", "uz", "de", "fr", "es", "pl", "sv"}) {
            SCOPED_TRACE(std::string(mode) + " " + lang);
            runTask(L10n::current().load(QString::fromLatin1(lang)));
            open();
            screen->resize(854, 480);
            settle(50);
            QGraphicsWidget* button = find(QStringLiteral("assistant-mode"));
            ASSERT_TRUE(button);
            int labels = 0;
            std::function<void(QGraphicsItem*)> visit = [&](QGraphicsItem* item) {
                if (auto* text = dynamic_cast<platform::ui::TextBlock*>(item); text && text->isVisible()) {
                    ++labels;
                    EXPECT_FALSE(text->paragraphExceeded()) << text->text().toStdString();
                }
                for (QGraphicsItem* child : item->childItems())
                    visit(child);
            };
            visit(button);
            EXPECT_GE(labels, 2);  // the picture and the label
            delete screen;
            settle(50);
        }
    }
    runTask(L10n::current().load(QStringLiteral("mn")));
}

}  // namespace
}  // namespace zirvel::test
