#include "app/features/parents/parents_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/social_links_card.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/first_run/heard_from.h"
#include "app/state/auth_controller.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/scene/overlay_host.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

using namespace platform::ui;

namespace {
class GlyphBadge : public QGraphicsWidget {
public:
    GlyphBadge(TileGlyph glyph, quint32 color)
        : m_glyph(glyph)
        , m_color(color)
    {
        setMinimumSize(46, 46);
        setPreferredSize(46, 46);
        setMaximumSize(46, 46);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        QColor tint = AppColors::color(m_color);
        tint.setAlphaF(0.16);
        p->setPen(Qt::NoPen);
        p->setBrush(tint);
        p->drawEllipse(QRectF(0, 0, 46, 46));
        QPen pen(AppColors::color(m_color), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        if (m_glyph == TileGlyph::shield) {
            QPainterPath shield;
            shield.moveTo(23, 12);
            shield.cubicTo(27, 14.5, 31, 15.5, 34, 15.5);
            shield.cubicTo(34, 25, 30, 31, 23, 35);
            shield.cubicTo(16, 31, 12, 25, 12, 15.5);
            shield.cubicTo(15, 15.5, 19, 14.5, 23, 12);
            p->drawPath(shield);
            p->drawPolyline(QPolygonF({{18.5, 23.5}, {22, 27}, {28, 20.5}}));
        } else {
            p->drawLine(QPointF(14, 16), QPointF(32, 16));
            p->drawLine(QPointF(20, 16), QPointF(21, 12.5));
            p->drawLine(QPointF(21, 12.5), QPointF(25, 12.5));
            p->drawLine(QPointF(25, 12.5), QPointF(26, 16));
            QPainterPath bin;
            bin.moveTo(16, 16);
            bin.lineTo(17.5, 34);
            bin.lineTo(28.5, 34);
            bin.lineTo(30, 16);
            p->drawPath(bin);
            p->drawLine(QPointF(21, 20), QPointF(21.4, 30));
            p->drawLine(QPointF(25, 20), QPointF(24.6, 30));
        }
    }

private:
    TileGlyph m_glyph;
    quint32 m_color;
};

StickerButton* dialogButton(const QString& key, const QString& label, quint32 background,
                            quint32 foreground, std::function<void()> onTap)
{
    auto* text = kitText(label, AppText::body(16, {.color = foreground, .weight = 900}));
    text->setTextAlign(Qt::AlignHCenter);
    auto* button = new StickerButton(text, std::move(onTap));
    button->setObjectName(key);
    button->setBackground(background);
    button->setForeground(foreground);
    button->setFullWidth(true);
    button->setPadding(QMarginsF(16, 13, 16, 13));
    button->setDepth(5);
    return button;
}
}  // namespace

DeleteAccountDialog::DeleteAccountDialog(QGraphicsItem* parent)
    : KitPanel(parent)
{
    setObjectName(QStringLiteral("delete-account-dialog"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->add(kitText(QString::fromUtf8("Бүртгэл устгах уу?"),
                        AppText::display(24, {.letterSpacing = -0.5, .weight = 900}), 2));
    column->addSpacing(10);
    column->add(kitText(QString::fromUtf8("Таны бүртгэл, ахиц дэвшил, төлбөрийн мэдээлэл бүрмөсөн "
                                          "устана. Энэ үйлдлийг буцаах боломжгүй."),
                        AppText::body(15, {.color = AppColors::inkSoft, .height = 1.35}), 5));
    column->addSpacing(22);
    auto* buttons = new Row;
    buttons->setSpacing(12);
    buttons->addFlex(dialogButton(QStringLiteral("delete-account-cancel"),
                                  QString::fromUtf8("Болих"), AppColors::white, AppColors::ink,
                                  [this] { closeOverlay(false); }));
    buttons->addFlex(dialogButton(QStringLiteral("delete-account-confirm"),
                                  QString::fromUtf8("Устгах"), AppColors::red, AppColors::white,
                                  [this] { closeOverlay(true); }));
    column->add(buttons);
    auto* box = new DecoratedBox(column);
    box->setBoxStyle(sheetBoxStyle());
    box->setPadding(QMarginsF(24, 22, 24, 22));
    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(new Padding(QMarginsF(2, 2, 2, 8), box));
    setBody(new BoundedPanel(460, scroll));
}

PaperCard* makeActionTile(const QString& key, TileGlyph glyph, quint32 color, const QString& title,
                          const QString& subtitle, std::function<void()> onTap)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(14);
    row->add(new GlyphBadge(glyph, color));
    auto* texts = new Column;
    texts->setSpacing(2);
    texts->add(kitText(title, AppText::display(18, {.color = AppColors::ink, .weight = 900}), 2));
    texts->add(kitText(subtitle, AppText::body(14, {.color = AppColors::muted}), 3));
    row->addFlex(texts);
    if (onTap)
        row->add(kitIcon(KitIcon::arrowForward, 20, AppColors::muted));
    auto* card = new PaperCard(row, std::move(onTap));
    card->setObjectName(key);
    card->setRadius(24);
    card->setShadowOffset(QPointF(0, 4));
    card->setPadding(QMarginsF(16, 14, 16, 14));
    return card;
}

ParentsScreen::ParentsScreen(AccountScreenContext context, QGraphicsItem* parent)
    : AccountPaperPage(AppColors::teal, AppColors::yellow, parent)
    , m_context(std::move(context))
    , m_router(m_context.router)
{
    setObjectName(QStringLiteral("parents"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(12);
    column->add(backHeader(QString::fromUtf8("ЗӨВХӨН НАСАНД ХҮРЭГЧДЭД"),
                           QString::fromUtf8("Эцэг эхэд зориулсан"),
                           [this] { leavePage(m_router, QStringLiteral("/me")); }));
    m_heardCard = new HeardFromCard(m_context.container);
    m_heardSlot = new Collapsible(m_heardCard.data());
    column->add(m_heardSlot.data());
    column->add(makeSocialLinksCard(QStringLiteral("parents")));
    column->add(makeActionTile(QStringLiteral("parents-privacy"), TileGlyph::shield,
                               AppColors::blue, QString::fromUtf8("Нууцлалын бодлого"),
                               QString::fromUtf8("Бид ямар мэдээлэл цуглуулдаг талаар"), [this] {
                                   if (m_router)
                                       m_router->push(QStringLiteral("/privacy"));
                               }));
    column->add(
        makeActionTile(QStringLiteral("parents-delete-account"), TileGlyph::trash, AppColors::red,
                       QString::fromUtf8("Бүртгэл устгах"),
                       QString::fromUtf8("Бүртгэл, ахиц, төлбөрийн мэдээллийг бүрмөсөн устгана"),
                       [this] { deleteAccount(); }));

    auto* scroll = new ScrollView;
    scroll->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    scroll->setContent(
        new Align(Qt::AlignHCenter | Qt::AlignTop,
                  new BoundedPanel(640, new Padding(QMarginsF(20, 24, 20, 32), column))));
    setContent(scroll);

    if (m_context.container) {
        m_consumer = std::make_unique<platform::state::Consumer>(
            *m_context.container, [this](platform::state::Consumer& c) {
                const AuthState auth = c.watch(authControllerProvider);
                const bool unanswered =
                    auth.user && auth.user->heardFrom.value_or(QString()).isEmpty();
                if (m_heardSlot)
                    m_heardSlot->setOpen(unanswered);
            });
        m_consumer->rebuild();
    }
}

ParentsScreen::~ParentsScreen() = default;

bool ParentsScreen::showsHeardFrom() const
{
    return m_heardSlot && m_heardSlot->isOpen();
}

void ParentsScreen::deleteAccount()
{
    if (m_deleting)
        return;
    m_deleting = true;
    handleDeleteAccount(this);
}

QCoro::Task<void> ParentsScreen::handleDeleteAccount(QPointer<ParentsScreen> self)
{
    auto* host = OverlayHost::of(self.data());
    if (!host) {
        self->m_deleting = false;
        co_return;
    }
    DialogOptions options;
    options.barrierColor = AppColors::color(AppColors::ink);
    options.barrierOpacity = 0.45;
    options.insets = QMarginsF(24, 16, 24, 16);
    options.opener = self.data();
    const OverlayValue answer = co_await host->showDialog(new DeleteAccountDialog, options);
    if (!self)
        co_return;
    self->m_deleting = false;
    const bool yes = answer && answer->typeId() == QMetaType::Bool && answer->toBool();
    if (!yes || !pageShown(self.data(), self->m_router))
        co_return;
    self->m_deleting = true;
    const auto controller = self->m_context.container->notifier(authControllerProvider);
    bool deleted = true;
    try {
        co_await controller->deleteAccount();
    } catch (...) {
        deleted = false;
    }
    if (!self || !pageShown(self.data(), self->m_router))
        co_return;
    self->m_deleting = false;
    if (deleted)
        self->m_router->go(QStringLiteral("/login"));
    else
        showAccountSnack(self.data(), QString::fromUtf8("Устгаж чадсангүй. Дахин оролдоно уу."),
                         true);
}

QGraphicsWidget* makeParentsScreen(const AccountScreenContext& context)
{
    return new ParentsScreen(context);
}

}  // namespace zirvel
