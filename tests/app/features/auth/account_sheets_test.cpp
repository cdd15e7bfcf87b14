#include "auth_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/auth/account_sheets.h"
#include "platform/ui/layout/grid.h"

namespace zirvel::test {
namespace {

using platform::ui::OverlayHost;

class AccountSheetsTest : public AuthScreenTest {
protected:
    void TearDown() override
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        AuthScreenTest::TearDown();
    }
    ChangeNameDialog* dialog() const
    {
        auto* overlay = root->topOverlay();
        return overlay ? qobject_cast<ChangeNameDialog*>(overlay->content()) : nullptr;
    }
    static QCoro::Task<void> openDialog(QGraphicsItem* context,
                                        platform::state::ProviderContainer* c,
                                        std::shared_ptr<std::optional<bool>> result)
    {
        const bool changed =
            co_await showChangeNameDialog(context, *c, QStringLiteral("Бат Эрдэнэ"));
        *result = changed;
    }
    static QCoro::Task<void> openSheet(QGraphicsItem* context, std::shared_ptr<bool> done)
    {
        co_await showLanguageSheet(context);
        *done = true;
    }
};

TEST_F(AccountSheetsTest, NamesAreCleanedAndTestedBeforeSending)
{
    const QString rule = QStringLiteral("Нэр 2–40 тэмдэгттэй, дор хаяж нэг үсэгтэй байх ёстой.");
    const QString same = QStringLiteral("Энэ нэр одоогийн нэртэй ижил байна.");
    // 40 letters, each with a combining mark: 80 code units, 40 characters.
    QString marked;
    for (int i = 0; i < 40; ++i)
        marked += QStringLiteral("a\u0301");
    struct Case {
        QString typed;
        std::optional<QString> error;  // none: sent
    };
    const std::vector<Case> cases{
        {QStringLiteral("Б"), rule},     {QStringLiteral("1234 !!"), rule},
        {QString::fromUtf8("😀😀"), rule}, {QStringLiteral("  Бат   Эрдэнэ "), same},
        {marked, std::nullopt},
    };
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/me/name")
            return ApiReply{200, userReply()};
        return ApiReply{500, "{}"};
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        auto result = std::make_shared<std::optional<bool>>();
        openDialog(screens, &c(), result);
        ui();
        ChangeNameDialog* d = dialog();
        ASSERT_TRUE(d);
        // Past the field's own limit, as a paste beyond it would be cut.
        d->field()->lineEdit()->setText(k.typed);
        d->save();
        if (k.error) {
            EXPECT_EQ(d->errorText(), k.error);
            EXPECT_EQ(textOf(QStringLiteral("change-name-error")), *k.error);
            if (k.typed == QStringLiteral("Б"))
                shot(QStringLiteral("30-change-name-error"));
            d->cancel();
            ui();
            EXPECT_EQ(*result, false);
        } else {
            ASSERT_TRUE(until([&] { return result->has_value(); }));
            EXPECT_EQ(*result, true);
        }
    }
    // The field stops at 40, so a longer name only arrives from elsewhere.
    EXPECT_FALSE(displayNameAcceptable(QString(41, u'a')));
    EXPECT_TRUE(displayNameAcceptable(QString(40, u'a')));
    ASSERT_EQ(api.callsTo("/api/me/name").size(), 1u);
    EXPECT_EQ(api.callsTo("/api/me/name")[0].body.at("name").as_string(), marked.toStdString());
}

TEST_F(AccountSheetsTest, RefusedNameStaysOpenAndConflictRereadsTheUser)
{
    storeToken();
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/me/name")
            return ApiReply{409, R"({"error":"Нэрээ аль хэдийн сольсон"})"};
        return ApiReply{200, userReply()};
    };
    auto result = std::make_shared<std::optional<bool>>();
    openDialog(screens, &c(), result);
    ui();
    ChangeNameDialog* d = dialog();
    ASSERT_TRUE(d);
    d->field()->setText(QStringLiteral("Болд  Бат"));
    const int reads = int(api.callsTo("/api/me").size());
    d->save();
    ASSERT_TRUE(until([&] { return !d->busy(); }));
    EXPECT_EQ(d->errorText(), QStringLiteral("Нэрээ аль хэдийн сольсон"));
    EXPECT_EQ(api.callsTo("/api/me/name")[0].body.at("name"), "Болд Бат");
    EXPECT_TRUE(until([&] { return int(api.callsTo("/api/me").size()) > reads; }));
    EXPECT_FALSE(*result);
    shot(QStringLiteral("31-change-name-refused"));
}

TEST_F(AccountSheetsTest, LanguageSheetOrderColumnsAndChoice)
{
    const QStringList order{"en", "mn", "ru", "de", "fr", "es", "pl", "sv", "kk", "uz", "ky"};
    EXPECT_EQ(languageSheetOrder(), order);
    EXPECT_EQ(languageNativeName(QStringLiteral("uz")), QStringLiteral("Oʻzbekcha"));
    EXPECT_EQ(languageNativeName(QStringLiteral("xx")), QStringLiteral("xx"));

    for (const auto& [width, columns] :
         {std::pair{1280, 3}, std::pair{600, 2}, std::pair{300, 2}}) {
        resize(width, 720);
        auto done = std::make_shared<bool>(false);
        openSheet(screens, done);
        ui();
        auto* sheet = qobject_cast<LanguageSheet*>(root->topOverlay()->content());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->columns(), columns);
        // Cells follow the sheet's order, left to right, top to bottom.
        QGraphicsWidget* en = key(QStringLiteral("lang-en"));
        QGraphicsWidget* mn = key(QStringLiteral("lang-mn"));
        QGraphicsWidget* ky = key(QStringLiteral("lang-ky"));
        ASSERT_TRUE(en && mn && ky);
        EXPECT_LT(en->scenePos().x(), mn->scenePos().x());
        EXPECT_GT(ky->scenePos().y(), en->scenePos().y());
        if (width != 600)
            shot(QStringLiteral("32-language-sheet-%1").arg(width));
        // The current language only closes the sheet.
        tap(QStringLiteral("lang-mn"));
        ASSERT_TRUE(until([&] { return *done; }));
        EXPECT_EQ(service(appLocaleProvider).current(), QStringLiteral("mn"));
    }
    auto done = std::make_shared<bool>(false);
    openSheet(screens, done);
    ui();
    tap(QStringLiteral("lang-en"));
    ASSERT_TRUE(until([&] { return *done; }));
    EXPECT_EQ(service(appLocaleProvider).current(), QStringLiteral("en"));
    EXPECT_FALSE(root->topOverlay() && root->topOverlay()->isOpen());
}

}  // namespace
}  // namespace zirvel::test
