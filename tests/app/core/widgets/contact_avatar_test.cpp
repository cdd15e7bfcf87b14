#include "../services/services_fixture.h"
#include "app/core/widgets/avatar_upload.h"
#include "app/core/widgets/social_links_card.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/repositories/auth_repository.h"
#include "platform/app/image_picker.h"
#include "platform/app/system.h"
#include "platform/time/fake_time.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace zirvel;
using zirvel::test::runTask;

namespace {

struct Snack {
    QString text;
    QColor background;
    QFont::Weight weight;
};

class ContactAvatarTest : public zirvel::test::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        runTask(service(analyticsProvider).init({}));
        scene.addItem(host);
        host->resize(480, 800);
        auto* content = new QGraphicsWidget;
        host->setContent(content);
        control = new QGraphicsWidget(content);
        QObject::connect(host->messenger(), &platform::ui::Messenger::currentChanged,
                         [this](platform::ui::SnackBar* bar) {
                             if (bar)
                                 snacks.push_back({bar->options().text, bar->options().background,
                                                   bar->options().textWeight});
                         });
        platform::app::setClipboardText(QStringLiteral("untouched"));
        platform::app::setOpenUrlHandler([this](const QUrl& url) {
            opened << url.toString(QUrl::FullyEncoded);
            return opens;
        });
    }
    void TearDown() override
    {
        platform::app::setOpenUrlHandler({});
        platform::app::setImageFileChooser({});
        ServicesTest::TearDown();
    }
    std::vector<std::pair<std::string, std::string>> socialOpens() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& r : service(analyticsProvider).queuedRecords())
            if (r.at("event") == "social_open")
                out.emplace_back(r.at("props").at("channel").as_string().c_str(),
                                 r.at("props").at("place").as_string().c_str());
        return out;
    }

    platform::time::FakeTime time;
    QGraphicsScene scene;
    platform::ui::OverlayHost* host = new platform::ui::OverlayHost;
    QGraphicsWidget* control = nullptr;
    std::vector<Snack> snacks;
    QStringList opened;
    bool opens = false;
};

}  // namespace

TEST_F(ContactAvatarTest, ChannelsThatDoNotOpenExplainThemselves)
{
    const QString display = ContactNumber::display();
    ASSERT_EQ(display.size(), 9);
    struct Case {
        SocialChannel channel;
        QString clipboard;
        QString snack;
    };
    const Case cases[] = {
        {SocialChannel::telegram, ContactNumber::international(),
         QStringLiteral("Telegram нээгдсэнгүй — дугаар хуулагдлаа: ") + display},
        {SocialChannel::viber, ContactNumber::international(),
         QStringLiteral("Viber нээгдсэнгүй — дугаар хуулагдлаа: ") + display},
        {SocialChannel::facebook, QStringLiteral("untouched"),
         QStringLiteral("Facebook нээгдсэнгүй: ") + channelInfo(SocialChannel::facebook).link},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(channelDebugName(c.channel).toStdString());
        platform::app::setClipboardText(QStringLiteral("untouched"));
        host->messenger()->clearAll();
        time.advanceMs(1000);
        snacks.clear();
        runTask(openSocialChannel(control, c.channel, QStringLiteral("parents")));
        EXPECT_EQ(platform::app::clipboardText(), c.clipboard);
        ASSERT_EQ(snacks.size(), 1u);
        EXPECT_EQ(snacks[0].text, c.snack);
        EXPECT_EQ(snacks[0].background, QColor::fromRgba(0xFF2A1F1D));
        EXPECT_EQ(snacks[0].weight, QFont::Bold);
    }
    EXPECT_EQ(opened.first(), QStringLiteral("https://t.me/") + ContactNumber::international());

    // Opened: no snack, but logged all the same.
    opens = true;
    snacks.clear();
    runTask(openSocialChannel(control, SocialChannel::whatsapp, QStringLiteral("profile")));
    EXPECT_TRUE(snacks.empty());
    const std::vector<std::pair<std::string, std::string>> expected = {{"telegram", "parents"},
                                                                       {"viber", "parents"},
                                                                       {"facebook", "parents"},
                                                                       {"whatsapp", "profile"}};
    EXPECT_EQ(socialOpens(), expected);
}

TEST_F(ContactAvatarTest, CardHoldsTheFivePillsAndATapOpensTheChannel)
{
    PaperCard* card = makeSocialLinksCard(QStringLiteral("profile"), control);
    card->resize(360, 200);
    EXPECT_EQ(card->objectName(), QStringLiteral("social-links-profile"));
    QStringList keys;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
        if (auto* w = item->toGraphicsObject(); w && w->objectName().startsWith("social-")
                                                && !w->objectName().startsWith("social-links"))
            keys << w->objectName();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"social-facebook", "social-instagram", "social-telegram",
                                 "social-viber", "social-whatsapp"}));

    QGraphicsView view(&scene);
    view.resize(480, 800);
    view.setSceneRect(0, 0, 480, 800);
    view.show();
    QGraphicsObject* viber = nullptr;
    for (QGraphicsItem* item : scene.items())
        if (auto* o = item->toGraphicsObject(); o && o->objectName() == "social-viber")
            viber = o;
    ASSERT_NE(viber, nullptr);
    const QPoint at = view.mapFromScene(viber->mapToScene(viber->boundingRect().center()));
    opens = true;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0],
              QStringLiteral("viber://chat?number=%2B") + ContactNumber::international().mid(1));
}

TEST_F(ContactAvatarTest, AvatarUploadOutcomes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("me.png"));
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path));
    std::optional<QString> chosen;
    platform::app::setImageFileChooser([&chosen] { return chosen; });

    // Cancelled: nothing at all.
    QStringList uploaded;
    const AvatarUpload recordUpload = [&uploaded](QString b64) -> QCoro::Task<void> {
        uploaded << b64;
        co_return;
    };
    runTask(pickAndUploadAvatar(control, recordUpload));
    time.advanceMs(10000);
    EXPECT_TRUE(snacks.empty());
    EXPECT_TRUE(uploaded.isEmpty());

    chosen = path;
    runTask(pickAndUploadAvatar(control, recordUpload));
    time.advanceMs(10000);
    ASSERT_EQ(uploaded.size(), 1);
    const QImage sent = QImage::fromData(QByteArray::fromBase64(uploaded[0].toLatin1()), "JPG");
    EXPECT_EQ(sent.size(), QSize(600, 300));
    ASSERT_EQ(snacks.size(), 2u);
    EXPECT_EQ(snacks[0].text, QStringLiteral("Зураг хадгалж байна…"));
    EXPECT_EQ(snacks[1].text,
              QStringLiteral("Профайл зураг шинэчлэгдлээ! 📸"));
    EXPECT_EQ(snacks[1].background, QColor::fromRgba(0xFF2A1F1D));
    EXPECT_EQ(snacks[1].weight, QFont::Normal);

    // Rejected by the server: its own text when it sends one.
    QByteArray reply;
    server.server().route("/api/me/avatar", [&reply](const QHttpServerRequest&) {
        return QHttpServerResponse("application/json", reply,
                                   QHttpServerResponse::StatusCode::BadRequest);
    });
    const AvatarUpload serverUpload = [](QString b64) -> QCoro::Task<void> {
        AuthRepository repository(service(apiClientProvider).http());
        const AppUser user = co_await repository.uploadAvatar(std::move(b64));
        Q_UNUSED(user);
    };
    for (const auto& [body, text] :
         {std::pair{QByteArray(R"({"error":"Зураг хэт том"})"), QStringLiteral("Зураг хэт том")},
          std::pair{QByteArray(), QStringLiteral("Зураг оруулж чадсангүй.")},
          std::pair{QByteArray(R"({"error":""})"), QStringLiteral("Зураг оруулж чадсангүй.")}}) {
        snacks.clear();
        reply = body;
        runTask(pickAndUploadAvatar(control, serverUpload));
        time.advanceMs(10000);
        ASSERT_EQ(snacks.size(), 2u);
        EXPECT_EQ(snacks[1].text, text);
        EXPECT_EQ(snacks[1].background, QColor::fromRgba(0xFFD94B3D));
        time.advanceMs(10000);
    }
}
