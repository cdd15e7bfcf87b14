#include "app/features/home/home_tile_view.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/built_pages.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/eesh_providers.h"
#include "app/state/social/assistant_summary_controller.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/rooms_controller.h"
#include "platform/state/consumer.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/text/text_scale.h"

#include <QPainter>

namespace zirvel {

namespace {

using namespace platform::ui;

TextStyle tileLabelStyle(double size)
{
    return AppText::display(
        size, {.color = AppColors::ink, .height = 1.15, .letterSpacing = -0.3, .weight = 900});
}

double measureLabel(const QString& text, double size)
{
    return singleLineWidth(text, tileLabelStyle(size).toUi(), 1.0);
}

// Stand-ins while a tile's picture is not on the device.
QString tileEmoji(const QString& route)
{
    static const QHash<QString, QString> emoji = {
        {QStringLiteral("/groups"), QStringLiteral("🧪")},
        {QStringLiteral("/simulators"), QStringLiteral("🔬")},
        {QStringLiteral("/periodic"), QStringLiteral("⚛️")},
        {QStringLiteral("/daily"), QStringLiteral("📅")},
        {QStringLiteral("/progress"), QStringLiteral("🏅")},
        {QStringLiteral("/eesh"), QStringLiteral("✍️")},
        {QStringLiteral("/duel"), QStringLiteral("⚔️")},
        {QStringLiteral("/labs"), QStringLiteral("🫧")},
        {QStringLiteral("/leaderboard"), QStringLiteral("🏆")},
        {QStringLiteral("/friends"), QStringLiteral("🤝")},
        {QStringLiteral("/chats"), QStringLiteral("💬")},
        {QStringLiteral("/me"), QStringLiteral("🧑‍🔬")},
        {QStringLiteral("/glossary"), QStringLiteral("📖")},
    };
    return emoji.value(route, QStringLiteral("⭐"));
}

QColor tintOf(QRgb accent)
{
    const QColor a = QColor::fromRgba(accent | 0xFF000000u);
    const double k = 0.16;
    return QColor::fromRgbF(1 - k + k * a.redF(), 1 - k + k * a.greenF(), 1 - k + k * a.blueF());
}

// The icon picture scaled to fit its box, at most 180 × 180.
class TileIcon : public QGraphicsWidget {
public:
    TileIcon(const HomeTile& tile)
        : m_tile(tile)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The tinted square with its ink ring, as a box: a sprite (or its pieces) rather than a
        // stroked path at every new size.
        painter->setRenderHint(QPainter::Antialiasing);
        platform::ui::BoxStyle style;
        style.fill = tintOf(m_tile.accent);
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2;
        style.radius = 17;
        platform::ui::paintBox(painter, rect(), style);
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        const double side =
            std::max(8.0, std::min({180.0, size().width() - 12, size().height() - 12}));
        if (!m_image || std::abs(m_side - side) > 0.5) {
            delete m_image;
            m_side = side;
            const QString emoji = m_tile.emoji.isEmpty() ? tileEmoji(m_tile.route) : m_tile.emoji;
            m_image = new ContentImage(m_tile.icon, side, side, ImageFit::contain,
                                       [emoji, side](const QString&) -> QGraphicsItem* {
                                           return new EmojiIcon(emoji, side, side * 0.72);
                                       });
            m_image->setParentItem(this);
            m_image->resize(side, side);
        }
        m_image->setPos((size().width() - side) / 2, (size().height() - side) / 2);
    }

private:
    HomeTile m_tile;
    QGraphicsWidget* m_image = nullptr;
    double m_side = 0;
};

class TileFace : public LayoutBox {
public:
    TileFace(const HomeTile& tile, const PlacedTile& look, FitText* label)
        : m_look(look)
        , m_label(label)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        m_icon = new TileIcon(tile);
        adopt(m_icon);
        adopt(label);
    }
    void setLook(const PlacedTile& look)
    {
        m_look = look;
        relayout();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const double gap = 0.7 * m_look.inset;
        const double size = m_look.label.size;
        const double lh = 1.2 * size * m_look.label.lines + 0.1 * size;
        if (m_look.wide) {
            const double side = c.height();
            place(m_icon, QRectF(c.left(), c.top(), side, side));
            place(m_label, QRectF(c.left() + side + gap, c.center().y() - lh / 2,
                                  std::max(0.0, c.width() - side - gap), lh));
            return;
        }
        const double iconH = std::max(0.0, c.height() - lh - gap);
        place(m_icon, QRectF(c.left(), c.top(), c.width(), iconH));
        place(m_label, QRectF(c.left(), c.top() + iconH + gap, c.width(), lh));
    }

private:
    PlacedTile m_look;
    FitText* m_label;
    QGraphicsWidget* m_icon;
};

}  // namespace

HomeTileCard::HomeTileCard(const HomeTile& tile, const PlacedTile& look,
                           std::function<void()> onTap, QGraphicsItem* parent)
    : PaperCard(nullptr, std::move(onTap), parent)
    , m_tile(tile)
    , m_look(look)
{
    setObjectName(QStringLiteral("home-tile") + tile.route);
    setColor(AppColors::white);
    setRadius(24);
    setShadowOffset({0, 5});
    m_label = new FitText(QString::fromUtf8(tile.title), tileLabelStyle(look.label.size));
    m_label->setMinFontSize(9);
    m_label->setWholeWords(true);
    m_face = new TileFace(tile, look, m_label);
    setChild(m_face);
    setLook(look);
}

void HomeTileCard::setLook(const PlacedTile& look)
{
    m_look = look;
    m_label->setStyle(tileLabelStyle(look.label.size));
    m_label->setMaxLines(look.label.lines);
    m_label->setTextAlign(look.wide ? Qt::AlignLeft | Qt::AlignVCenter
                                    : Qt::AlignHCenter | Qt::AlignVCenter);
    static_cast<TileFace*>(m_face)->setLook(look);
    setPadding(look.inset);
}

HomeTileBadge::HomeTileBadge(const QString& route, int count, double labelSize,
                             QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_count(count)
    , m_fontSize(std::clamp(0.8 * labelSize, 11.0, 15.0))
{
    setObjectName((count > 0 ? QStringLiteral("home-badge") : QStringLiteral("home-dot")) + route);
    setAcceptedMouseButtons(Qt::NoButton);
    if (count > 0) {
        QFont f = AppText::body(m_fontSize, {.weight = 900}).font();
        const double w = QFontMetricsF(f).horizontalAdvance(text());
        const double h = m_fontSize + 12;
        resize(std::max(h, w + 16), h);
    } else {
        resize(18, 18);
    }
}

QString HomeTileBadge::text() const
{
    return homeBadgeText(m_count);
}

void HomeTileBadge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect().adjusted(1, 1, -1, -1);
    painter->setPen(QPen(Qt::white, 2));
    painter->setBrush(QColor::fromRgba(AppColors::red));
    painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    if (m_count <= 0)
        return;
    painter->setPen(Qt::white);
    painter->setFont(AppText::body(m_fontSize, {.weight = 900}).font());
    painter->drawText(r, Qt::AlignCenter, text());
}

HomeGridState readHomeGridState(platform::state::Consumer& consumer)
{
    HomeGridState out;
    const bool signedIn = consumer.watch(authControllerProvider).user.has_value();
    const Subject subject = consumer.watch(currentSubjectProvider);
    HomeTileInputs in;
    in.multiSubject = consumer.watch(multiSubjectProvider);
    in.ageRestricted = consumer.watch(isAgeRestrictedProvider);
    in.eeshVisible = consumer.watch(eeshVisibleProvider);
    in.eeshAvailable = consumer.watch(eeshAvailableProvider(subject.id));
    in.subjectId = subject.id;
    in.subjectHomeRoutes = subject.homeRoutes;
    in.subjectIcon = subject.iconAsset;
    in.subjectSign = subject.sign;
    in.subjectColor = subject.color;
    in.pageBuilt = leadsToBuiltPage;
    out.tiles = selectHomeTiles(in);

    out.unread.signedIn = signedIn;
    out.unread.direct = consumer.watch(totalUnreadProvider);
    if (signedIn) {
        out.unread.assistant = consumer.watch(assistantSummaryProvider).unread;
        out.unread.classRooms = consumer.watch(classRoomsUnreadProvider);
        out.unread.publicRooms = consumer.watch(publicRoomsUnreadProvider);
    }
    return out;
}

HomeTileGrid::HomeTileGrid(platform::state::ProviderContainer& container,
                           std::function<void(const QString&)> push, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_push(std::move(push))
{
    setObjectName(QStringLiteral("home-grid"));
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& consumer) {
            m_state = readHomeGridState(consumer);
            m_builtFor.clear();
            relayout();
        });
    m_consumer->rebuild();
}

HomeTileGrid::~HomeTileGrid()
{
    m_consumer.reset();
}

QList<HomeTileCard*> HomeTileGrid::cards() const
{
    QList<HomeTileCard*> out;
    for (QGraphicsWidget* item : m_items)
        if (auto* card = qobject_cast<HomeTileCard*>(item))
            out << card;
    return out;
}

QList<HomeTileBadge*> HomeTileGrid::badges() const
{
    QList<HomeTileBadge*> out;
    for (QGraphicsWidget* item : m_items)
        if (auto* badge = qobject_cast<HomeTileBadge*>(item))
            out << badge;
    return out;
}

QSizeF HomeTileGrid::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void HomeTileGrid::arrange(const QRectF& content)
{
    const QString key = QStringLiteral("%1x%2@%3,%4")
                            .arg(content.width())
                            .arg(content.height())
                            .arg(content.left())
                            .arg(content.top());
    if (key == m_builtFor)
        return;
    m_builtFor = key;
    rebuild(content);
}

void HomeTileGrid::clearTiles()
{
    for (QGraphicsWidget* item : std::as_const(m_items)) {
        item->hide();
        if (qobject_cast<HomeTileCard*>(item))
            release(item);
        item->setParentItem(nullptr);
        item->deleteLater();
    }
    m_items.clear();
}

void HomeTileGrid::rebuild(const QRectF& box)
{
    const HomeTileSelection& sel = m_state.tiles;
    const std::vector<PlacedTile> placed =
        box.width() <= 0 || box.height() <= 0 ? std::vector<PlacedTile>{}
        : sel.sections
            ? layoutSectionGrid(sel.section, sel.shared, box.width(), box.height(), measureLabel)
            : layoutPlainGrid(sel.plain, box.width(), box.height(), measureLabel);
    const auto tileOf = [&sel](const PlacedTile& p) -> const HomeTile& {
        const std::vector<HomeTile>& list =
            sel.sections ? (p.block == 0 ? sel.section : sel.shared) : sel.plain;
        return list[size_t(p.index)];
    };
    // The same tiles at another size (a window being resized) keep their cards, pictures and all:
    // only their places and label fits change.
    QList<HomeTileCard*> cards;
    for (QGraphicsWidget* item : std::as_const(m_items))
        if (auto* card = qobject_cast<HomeTileCard*>(item))
            cards << card;
    bool same = !placed.empty() && cards.size() == qsizetype(placed.size());
    for (size_t i = 0; same && i < placed.size(); ++i) {
        const HomeTile& was = cards[qsizetype(i)]->tile();
        const HomeTile& now = tileOf(placed[i]);
        same = was.route == now.route && qstrcmp(was.title, now.title) == 0 && was.icon == now.icon
               && was.accent == now.accent;
    }
    if (same) {
        for (QGraphicsWidget* item : std::as_const(m_items)) {
            if (qobject_cast<HomeTileBadge*>(item)) {
                item->hide();
                item->setParentItem(nullptr);
                item->deleteLater();
            }
        }
        m_items.clear();
    } else {
        clearTiles();
        cards.clear();
    }
    QList<HomeTileBadge*> marks;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedTile& p = placed[i];
        const HomeTile& tile = tileOf(p);
        const QString route = tile.route;
        HomeTileCard* card = nullptr;
        if (same) {
            card = cards[qsizetype(i)];
            card->setLook(p);
        } else {
            card = new HomeTileCard(tile, p, [this, route] {
                if (m_push)
                    m_push(route);
            });
            adopt(card);
        }
        const QRectF r = p.rect.translated(box.topLeft());
        place(card, r);
        m_items << card;
        const int count = homeBadgeCount(route, m_state.unread);
        if (count > 0 || homeDot(route, m_state.unread)) {
            auto* badge = new HomeTileBadge(route, count, p.label.size);
            badge->setParentItem(this);
            badge->setZValue(5);
            const QSizeF s = badge->size();
            badge->setPos(std::min(r.right() - s.width() * 0.6, box.right() - s.width()),
                          std::max(r.top() - s.height() * 0.35, box.top() - 4));
            marks << badge;
        }
    }
    for (HomeTileBadge* b : marks)
        m_items << b;
}

}  // namespace zirvel
