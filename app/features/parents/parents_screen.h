#pragma once
// The adults' page of a signed-in account (opened behind the parental gate): the heard-from
// card while unanswered, the contact card, the privacy policy and account deletion.
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/first_run/account_screen.h"

#include <memory>

namespace platform::state {
class Consumer;
}

namespace zirvel {

class HeardFromCard;

// "Бүртгэл устгах уу?" with "Болих" (false) and "Устгах" (true).
class DeleteAccountDialog : public KitPanel {
    Q_OBJECT
public:
    explicit DeleteAccountDialog(QGraphicsItem* parent = nullptr);
};

enum class TileGlyph { shield, trash };

// A tappable paper row: a tinted round badge with the icon, title over subtitle, a chevron.
PaperCard* makeActionTile(const QString& key, TileGlyph glyph, quint32 color, const QString& title,
                          const QString& subtitle, std::function<void()> onTap);

class ParentsScreen : public AccountPaperPage {
    Q_OBJECT
public:
    explicit ParentsScreen(AccountScreenContext context, QGraphicsItem* parent = nullptr);
    ~ParentsScreen() override;

    HeardFromCard* heardFromCard() const { return m_heardCard; }
    bool showsHeardFrom() const;
    // Asks, then deletes the account and goes to sign-in, or says it failed.
    void deleteAccount();

private:
    static QCoro::Task<void> handleDeleteAccount(QPointer<ParentsScreen> self);

    AccountScreenContext m_context;
    QPointer<platform::router::Router> m_router;
    QPointer<Collapsible> m_heardSlot;
    QPointer<HeardFromCard> m_heardCard;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    bool m_deleting = false;
};

QGraphicsWidget* makeParentsScreen(const AccountScreenContext& context);

}  // namespace zirvel
