#include "app/features/first_run/account_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/router/router.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/scene/messenger.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

AccountPaperPage::AccountPaperPage(quint32 firstBlob, quint32 secondBlob, QGraphicsItem* parent)
    : Stack(parent)
{
    setObjectName(QStringLiteral("paper-page"));
    add(new DotPaperBackground);
    setBlobColors(firstBlob, secondBlob);
}

void AccountPaperPage::setBlobColors(quint32 first, quint32 second)
{
    // Blobs keep their colour for life; new colours mean new blobs below the content.
    for (Blob* old : {m_first.data(), m_second.data()}) {
        if (old) {
            remove(old);
            old->hide();
            old->deleteLater();
        }
    }
    m_first = new Blob(340, first, 0.31, 0.22);
    m_second = new Blob(300, second, 0.72, 0.2);
    add(m_first.data(), Qt::AlignTop | Qt::AlignLeft);
    add(m_second.data(), Qt::AlignBottom | Qt::AlignRight);
    m_first->setPos(-90, -110);
    if (m_content) {
        // Keep the content above the blobs.
        remove(m_content.data());
        add(m_content.data());
    }
}

void AccountPaperPage::setContent(QGraphicsWidget* content)
{
    if (m_content)
        remove(m_content.data());
    m_content = content;
    add(content);
}

void AccountPaperPage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

Collapsible::Collapsible(QGraphicsWidget* child, bool open, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
    , m_open(open)
{
    adopt(child);
    child->setVisible(open);
}

void Collapsible::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    m_child->setVisible(open);
    updateGeometry();
}

QSizeF Collapsible::measureContent(QSizeF constraint) const
{
    return m_open ? measure(m_child, constraint) : QSizeF(0, 0);
}

void Collapsible::arrange(const QRectF& content)
{
    place(m_child, m_open ? content : QRectF(content.topLeft(), QSizeF(0, 0)));
}

QGraphicsWidget* verbatimText(const QString& text, const TextStyle& style, int maxLines,
                              Qt::Alignment align)
{
    auto* block = new TextBlock(text);
    block->setFont(style.font());
    block->setColor(AppColors::color(style.color));
    block->setMaxLines(maxLines);
    block->setAlignment(align);
    return block;
}

QGraphicsWidget* eyebrowText(const QString& source, quint32 color)
{
    return kitText(source, AppText::body(12, {.color = color, .letterSpacing = 2, .weight = 900}));
}

QGraphicsWidget* backHeader(const QString& eyebrow, const QString& title,
                            std::function<void()> onBack)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    auto* back = makeStickerIconButton(QStringLiteral("←"), std::move(onBack));
    back->setObjectName(QStringLiteral("back"));
    row->add(back);
    row->addSpacing(14);
    auto* texts = new Column;
    texts->setSpacing(2);
    texts->add(eyebrowText(eyebrow));
    texts->add(kitText(title, AppText::display(28, {.letterSpacing = -0.5, .weight = 900})));
    row->addFlex(texts);
    return row;
}

void showAccountSnack(const QGraphicsItem* context, const QString& source, bool bad)
{
    auto* messenger = Messenger::of(context);
    if (!messenger)
        return;
    SnackBarOptions options;
    options.text = zirvel::tr(source);
    options.background = AppColors::color(bad ? AppColors::red : AppColors::ink);
    options.textPixelSize = 14;
    options.textWeight = QFont::Bold;
    options.maxWidth = 560;
    messenger->showSnackBar(std::move(options));
}

void leavePage(platform::router::Router* router, const QString& fallback)
{
    if (router)
        router->popOrGo(fallback);
}

bool pageShown(const QGraphicsWidget* page, const QPointer<platform::router::Router>& router)
{
    if (!page || !router)
        return false;
    for (const auto& entry : router->pages()) {
        if (entry.item == page)
            return true;
    }
    return false;
}

}  // namespace zirvel
