#pragma once
// What the first-run and account pages need from the app frame, and the parts they share: the
// dotted paper page with two blobs, the header with a round back button, the small heading,
// verbatim text and the floating snack bars after an action.
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "platform/router/router.h"
#include "platform/ui/layout/stack.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

class Blob;

struct AccountScreenContext {
    platform::router::Router* router = nullptr;
    platform::state::ProviderContainer* container = nullptr;
    // Whether the first-run subject question applies now (asked once per run). Unset: never.
    std::function<QCoro::Task<bool>()> shouldAskSubject;
    // Makes a pack subject's content present (showing the download page) and answers whether it
    // is ready. Unset: every subject counts as ready.
    std::function<QCoro::Task<bool>(Subject)> ensureSubjectReady;
    // Takes the navigation target held during start-up and clears it. Unset: none is held.
    std::function<std::optional<QString>()> takePendingNav;
};

// The dotted paper page with a blob at the top left and one at the bottom right.
class AccountPaperPage : public platform::ui::Stack {
    Q_OBJECT
public:
    AccountPaperPage(quint32 firstBlob, quint32 secondBlob, QGraphicsItem* parent = nullptr);
    void setBlobColors(quint32 first, quint32 second);
    void setContent(QGraphicsWidget* content);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QPointer<Blob> m_first;
    QPointer<Blob> m_second;
    QPointer<QGraphicsWidget> m_content;
};

// Holds a child that takes no room while closed.
class Collapsible : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit Collapsible(QGraphicsWidget* child, bool open = false,
                         QGraphicsItem* parent = nullptr);
    void setOpen(bool open);
    bool isOpen() const { return m_open; }
    QGraphicsWidget* child() const { return m_child; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    bool m_open;
};

// A text shown as it stands, never through the translation table, at the face's own line
// spacing.
QGraphicsWidget* verbatimText(const QString& text, const TextStyle& style, int maxLines = 0,
                              Qt::Alignment align = Qt::AlignLeft);

// The small spaced heading above a title.
QGraphicsWidget* eyebrowText(const QString& source, quint32 color = AppColors::orangeDeep);

// Back button, small heading and title in one row; `onBack` runs on the button.
QGraphicsWidget* backHeader(const QString& eyebrow, const QString& title,
                            std::function<void()> onBack);

// A floating snack bar with the translated message, on ink or (bad) on red.
void showAccountSnack(const QGraphicsItem* context, const QString& source, bool bad = false);

// Pops when the router can, else replaces the location with the fallback.
void leavePage(platform::router::Router* router, const QString& fallback);

// Whether the page is still the top route of its router (shown, not covered or removed).
bool pageShown(const QGraphicsWidget* page, const QPointer<platform::router::Router>& router);

}  // namespace zirvel
