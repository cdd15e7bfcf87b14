#include "app/features/duel/duel_lobby_screen.h"

#include "app/core/content/content_image.h"
#include "app/core/decorations/decorations.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/item_context.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/duel_friend_picker.h"
#include "app/features/duel/duel_lobby_layout.h"
#include "app/features/duel/duel_picker_order.h"
#include "app/features/duel/duel_mode_icon.h"
#include "app/features/subjects/subject_sheet.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/duel_subjects.h"
#include "app/state/eesh_providers.h"
#include "app/state/social/friends_controller.h"
#include "app/state/tournament/tournament_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/feedback.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
namespace state = platform::state;

namespace {

constexpr quint32 kAccentTint = 0xFFFFEDB8;  // the accent yellow at 38 % over white
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kPurple = 0xFF8E5CD4;

// What an invitation answers once the controller is gone (the app or the user closed it).
QCoro::Task<std::optional<DuelRequestError>> noController()
{
    co_return DuelRequestError{QStringLiteral("OFFLINE"), QString()};
}

FitText* label(const QString& text, double size, quint32 color, int weight, int lines = 1,
               Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = kitText(text, AppText::body(size, {.color = color, .weight = weight}), lines);
    t->setTextAlign(align);
    return t;
}

// A two-line label whose size never splits a word.
FitText* wordSafe(const QString& text, double size, double width, quint32 color,
                  Qt::Alignment align)
{
    QFont font(AppText::bodyFamily);
    font.setPointSizeF(size);
    const double fitted = duelWordSafeFontSize(text, font, width, align);
    auto* t = kitText(text, AppText::display(fitted, {.color = color, .weight = 900}), 2);
    t->setTextAlign(align);
    return t;
}

// A small person: a head over rounded shoulders, in one colour.
class PersonGlyph : public QGraphicsWidget {
public:
    PersonGlyph(double size, quint32 color)
        : m_size(size)
        , m_color(color)
    {
        setPreferredSize(size, size);
        setMinimumSize(size, size);
        setMaximumSize(size, size);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double u = m_size / 12;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(m_color));
        p->drawEllipse(QPointF(6 * u, 3.6 * u), 2.6 * u, 2.6 * u);
        QPainterPath body;
        body.moveTo(1.2 * u, 11.5 * u);
        body.cubicTo(1.2 * u, 6.6 * u, 10.8 * u, 6.6 * u, 10.8 * u, 11.5 * u);
        body.closeSubpath();
        p->drawPath(body);
    }

private:
    double m_size;
    quint32 m_color;
};

DecoratedBox* outlined(QGraphicsWidget* child, quint32 fill, double border, double radius,
                       QMarginsF padding)
{
    auto* box = new DecoratedBox(child);
    BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    if (border > 0) {
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = border;
    }
    style.radius = radius;
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(padding);
    return box;
}

// How many wait in a queue: on a tile or a category a green badge with the bare number, under
// the random button a white pill with the whole line.
QGraphicsWidget* waitingPill(const QString& key, int count, bool badge)
{
    auto* row = new Row;
    row->setSpacing(badge ? 2 : 4);
    row->setCrossAlign(CrossAlign::Center);
    row->add(new PersonGlyph(badge ? 10 : 12, badge ? AppColors::white : AppColors::green));
    if (badge)
        row->add(label(QString::number(count), 10.5, AppColors::white, 900));
    else
        row->add(kitText(zirvel::trArgs(QStringLiteral("{0} хүн хүлээж байна"),
                                        {QString::number(count)}),
                         AppText::body(11.5, {.color = AppColors::green, .weight = 800})));
    auto* pill = badge ? outlined(row, AppColors::green, 1.5, 9, QMarginsF(5, 1, 6, 1))
                       : outlined(row, AppColors::white, 0, 9, QMarginsF(7, 2, 8, 2));
    pill->setObjectName(key + QStringLiteral("-waiting"));
    return pill;
}

StickerButton* panelButton(const QString& key, const QString& source, quint32 background,
                           double height, std::function<void()> onTap,
                           QGraphicsWidget* under = nullptr)
{
    auto* text = label(source, 15, AppColors::white, 900, 1, Qt::AlignHCenter);
    QGraphicsWidget* content = text;
    if (under) {
        auto* column = new Column;
        column->setSpacing(2);
        column->setCrossAlign(CrossAlign::Center);
        column->add(text);
        column->add(under);
        content = column;
        height += 20;
    }
    auto* button = new StickerButton(new FitBox(FitBox::Fit::ScaleDown, content), std::move(onTap));
    button->setObjectName(key);
    button->setBackground(background);
    button->setFullWidth(true);
    button->setPadding(QMarginsF(12, (height - 22) / 2, 12, (height - 22) / 2));
    return button;
}

class DuelLobbyScreen : public QGraphicsWidget {
public:
    DuelLobbyScreen(state::ProviderContainer& container, platform::router::Router& router,
                    std::optional<QString> friendId, std::optional<QString> modeWire)
        : m_container(container)
        , m_router(&router)
        , m_friend(std::move(friendId))
    {
        setObjectName(QStringLiteral("duel-lobby"));
        m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
        if (modeWire)
            m_queryMode = DuelMode::fromWire(*modeWire);
        m_notice = container.listen(
            duelControllerProvider.select([](const DuelState& s) { return s.notice; }),
            [this](const std::optional<QString>& next) {
                if (next && !next->isEmpty() && m_router && m_router->holdsOnTop(this))
                    showSnack(this, zirvel::tr(*next));
            });
        m_consumer = std::make_unique<state::Consumer>(
            container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    }
    ~DuelLobbyScreen() override
    {
        *m_alive = false;
        m_notice = {};
        m_consumer.reset();
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_consumer && event->oldSize() != event->newSize())
            m_consumer->rebuild();
    }

private:
    Subject subjectOf(const std::vector<Subject>& subjects, const Subject& fallback) const
    {
        if (subjects.size() < 2)
            return subjectById(QStringLiteral("chem"));
        for (const Subject& s : subjects)
            if (m_subjectId && s.id == *m_subjectId)
                return s;
        return fallback;
    }

    void build(state::Consumer& c)
    {
        const std::vector<Subject> subjects = c.watch(duelSubjectsProvider);
        const Subject subject = subjectOf(subjects, c.watch(defaultDuelSubjectProvider));
        const QString sid = duelSubjectOf(subject.id);
        const bool ageRestricted = c.watch(isAgeRestrictedProvider);
        const bool exam = c.watch(eeshVisibleProvider) && sid == QLatin1String("chem");
        const QList<DuelLobbyGroup> groups = duelVisibleGroups(exam);
        const auto history = c.watch(duelHistoryProvider);
        m_counts = c.watch(duelQueueCountsProvider);
        // The contest's rule counts the tasks the exam's catalogue says a contest holds.
        m_contestTasks.reset();
        if (exam)
            if (const auto catalog = c.watch(eeshCatalogProvider); catalog.valueOrNull())
                m_contestTasks = catalog.valueOrNull()->contestTaskCount;
        const bool tournaments = c.watch(tournamentVisibleProvider);

        if (m_queryMode && !m_queryApplied) {
            m_queryApplied = true;
            for (int i = 0; i < groups.size(); ++i)
                if (groups[i].modes.contains(*m_queryMode)) {
                    m_group = i;
                    m_selected = DuelLobbyItem::ofMode(*m_queryMode);
                    m_userPicked = true;
                }
        }
        const int group = m_group < groups.size() ? m_group : 0;
        const QList<DuelLobbyItem> items = duelLobbyItems(groups[group].modes, true);
        DuelLobbyItem selected = *duelLobbyFirstOf(items, sid);
        if (items.contains(m_selected) && (m_userPicked || duelLobbyAvailable(m_selected, sid)))
            selected = m_selected;

        const double W = std::min(size().width(), 1180.0);
        const double H = std::min(size().height(), 620.0);
        const DuelLobbyMetrics metrics = duelLobbyMetrics(W, H);
        const double s = metrics.scale;

        // The rebuild may come from a tap on the old page's own card: it is retired, not deleted.
        if (m_page)
            m_retired.retire(m_page);
        m_page = nullptr;
        auto* page = new Column;
        page->setCrossAlign(CrossAlign::Stretch);
        page->setSpacing(metrics.compact ? 6 : 10);
        const double headerH = metrics.compact ? 38 : 44 * s;

        // Header.
        auto* header = new Row;
        header->setSpacing(12);
        header->setCrossAlign(CrossAlign::Center);
        const QPointer<platform::router::Router> router = m_router;
        auto* back = makeStickerIconButton(QStringLiteral("←"), [router] {
            if (router)
                router->popOrGo(QStringLiteral("/"));
        }, AppColors::white, AppColors::ink, headerH - 6);
        back->setObjectName(QStringLiteral("back"));
        header->add(back);
        header->add(kitText(QStringLiteral("Дуэль"),
                            AppText::display(metrics.compact ? 24 * s : 28 * s, {.weight = 900})));
        if (subjects.size() >= 2) {
            auto* button = new SubjectButton(subject, (metrics.compact ? 0.85 : 0.95) * s, false,
                                             [this, subject, subjects] { pickSubject(subject, subjects); });
            button->setObjectName(QStringLiteral("lobby-subject"));
            header->add(button);
        }
        if (tournaments) {
            // The way to the tournament list.
            auto* row = new Row;
            row->setSpacing(6);
            row->setCrossAlign(CrossAlign::Center);
            row->add(new EmojiIcon(QString::fromUtf8("🏆"), 20, 17));
            row->add(label(QStringLiteral("Тэмцээн"), 15, AppColors::ink, 900));
            auto* pill = new StickerButton(row, [router] {
                if (router)
                    (void)router->push(QStringLiteral("/tournaments"));
            });
            pill->setObjectName(QStringLiteral("lobby-tournaments"));
            pill->setBackground(0xFFFFD166);
            pill->setRadius((headerH - 6) / 2);
            pill->setPadding(QMarginsF(14, 0, 16, 0));
            pill->setMinimumHeight(headerH - 6);
            pill->setMaximumHeight(headerH - 6);
            header->add(pill);
        }
        header->addFlex(new SizedBox(QSizeF(0, 0)));
        if (const auto* h = history.valueOrNull()) {
            const auto stat = [&](const QString& key, const QString& emoji, const QString& name, int n,
                                  quint32 color) {
                auto* row = new Row;
                row->setSpacing(4);
                row->setCrossAlign(CrossAlign::Center);
                // The content picture; its emoji while the picture is not shipped.
                const double side = 20;
                row->add(new ContentImage(
                    QStringLiteral("assets/images/icons/content/") + key.mid(11)
                        + QStringLiteral(".png"),
                    side, side, ImageFit::contain, [emoji, side](const QString&) -> QGraphicsItem* {
                        return new EmojiIcon(emoji, side, 0.85 * side);
                    }));
                row->add(label(QString::number(n), 15, color, 900));
                auto* chip = new DecoratedBox(row);
                BoxStyle style;
                style.fill = Qt::white;
                style.borderColor = QColor::fromRgba(AppColors::ink);
                style.borderWidth = 2;
                style.radius = 14;
                chip->setBoxStyle(style);
                chip->setPadsBorder(true);
                chip->setPadding(QMarginsF(10, 4, 10, 4));
                chip->setObjectName(key);
                // A picture and a number alone: hovering or holding the chip names what it counts.
                const QString named = zirvel::tr(name);
                platform::ui::setSemantics(chip, {.label = named,
                                                  .role = platform::ui::SemanticsRole::Text,
                                                  .value = QString::number(n),
                                                  .excludeDescendants = true});
                auto* tip = new platform::ui::TooltipArea(named);
                tip->setContent(chip);
                tip->setObjectName(key + QStringLiteral("-tip"));
                header->add(tip);
            };
            stat(QStringLiteral("lobby-stat-trophy"), QString::fromUtf8("🏆"), QStringLiteral("Хожил"),
                 h->stats.wins, 0xFF1A936F);
            stat(QStringLiteral("lobby-stat-muscle"), QString::fromUtf8("💪"), QStringLiteral("Хожигдол"),
                 h->stats.losses, 0xFFD94B3D);
            stat(QStringLiteral("lobby-stat-handshake"), QString::fromUtf8("🤝"), QStringLiteral("Тэнцээ"),
                 h->stats.draws, kBlue);
        }
        page->add(new SizedBox(QSizeF(-1, headerH), header));

        // Body: categories, grid, panel.
        const double bodyW = W - 32;
        const double bodyH = H - headerH - (metrics.compact ? 6 : 10) - 24;
        const double b = (bodyH >= 200 ? 12.0 : 8.0) * std::min(s, 1.2);
        const double catW = std::clamp(0.18 * bodyW, 108.0, 200.0);
        const double panelW = std::clamp(0.29 * bodyW, 186.0, 330.0);
        const double G = bodyW - catW - panelW - 2 * b;
        const double t = 0.85 * b;
        const double w = (G - 2 * t) / 3;
        const double h = std::min((bodyH - t) / 2, 1.5 * w);
        const double gridH = 2 * h + t;

        auto* body = new Row;
        body->setSpacing(b);
        body->setCrossAlign(CrossAlign::Stretch);

        auto* cats = new Column;
        cats->setSpacing(0.7 * b);
        cats->setCrossAlign(CrossAlign::Stretch);
        const double catH = (gridH - 3 * 0.7 * b) / 4;
        for (int i = 0; i < 4; ++i) {
            if (i >= groups.size()) {
                cats->add(new SizedBox(QSizeF(-1, catH)));
                continue;
            }
            const bool on = i == group;
            auto* row = new Row;
            row->setSpacing(8);
            row->setCrossAlign(CrossAlign::Stretch);
            auto* bar = new DecoratedBox;
            BoxStyle barStyle;
            barStyle.fill = QColor::fromRgba(groups[i].accent);
            barStyle.radius = 3;
            bar->setBoxStyle(barStyle);
            row->add(new SizedBox(QSizeF(6, -1), bar));
            row->addFlex(new Align(Qt::AlignVCenter | Qt::AlignLeft,
                                   wordSafe(zirvel::tr(groups[i].title), 14 * s, catW - 34,
                                            AppColors::ink, Qt::AlignLeft)));
            const QList<DuelLobbyItem> groupItems = duelLobbyItems(groups[i].modes, true);
            auto* button = new PaperCard(row, [this, i, groupItems, sid] {
                m_group = i;
                m_userPicked = false;
                m_selected = *duelLobbyFirstOf(groupItems, sid);
                m_consumer->rebuild();
            });
            button->setColor(on ? AppColors::yellow : AppColors::white);
            button->setPadding(QMarginsF(8, 6, 8, 6));
            button->setObjectName(QStringLiteral("lobby-cat-%1").arg(i));
            int waiting = 0;
            if (!m_counts.isEmpty())
                for (const DuelMode& m : groups[i].modes)
                    if (duelModeHasSubject(m, sid))
                        waiting += duelQueueCount(m_counts, m, sid);
            if (waiting > 0) {
                auto* stack = new Stack;
                stack->add(button);
                stack->add(waitingPill(button->objectName(), waiting, true),
                           Qt::AlignTop | Qt::AlignRight);
                cats->add(new SizedBox(QSizeF(-1, catH), stack));
            } else {
                cats->add(new SizedBox(QSizeF(-1, catH), button));
            }
        }
        body->add(new SizedBox(QSizeF(catW, gridH), cats));

        auto* grid = new Column;
        grid->setSpacing(t);
        for (int r = 0; r < 2; ++r) {
            auto* line = new Row;
            line->setSpacing(t);
            for (int col = 0; col < 3; ++col) {
                const int index = r * 3 + col;
                if (index >= items.size()) {
                    line->add(new SizedBox(QSizeF(w, h)));
                    continue;
                }
                line->add(new SizedBox(QSizeF(w, h), tile(items[index], items[index] == selected,
                                                           sid, w, h, s)));
            }
            grid->add(line);
        }
        body->add(new SizedBox(QSizeF(G, gridH), grid));
        body->add(new SizedBox(QSizeF(panelW, gridH), panel(selected, sid, ageRestricted,
                                                             panelW, gridH, s)));
        page->addFlex(new Align(Qt::AlignCenter, body));

        m_page = new Padding(QMarginsF(16, 12, 16, 12), page, this);
        const QRectF box(QPointF(0, 0), size());
        m_background->setGeometry(box);
        m_page->setGeometry(QRectF((box.width() - W) / 2, (box.height() - H) / 2, W, H));
    }

    QGraphicsWidget* tile(const DuelLobbyItem& item, bool selected, const QString& sid, double w,
                          double h, double s)
    {
        const bool big = h >= 92;
        const double pad = h < 70 ? 4 : 8;
        const double icon = std::min({0.5 * w, (big ? 0.40 : 0.46) * h, 58 * s});
        auto* column = new Column;
        column->setSpacing(4);
        column->setCrossAlign(CrossAlign::Center);
        if (item.kind == DuelLobbyItem::Kind::mode)
            column->add(new DuelModeIcon(*item.mode, icon));
        else
            column->add(new ContentImage(item.kind == DuelLobbyItem::Kind::race
                                             ? QStringLiteral("assets/images/icons/content/dice.png")
                                             : QStringLiteral("assets/images/icons/content/trophy.png"),
                                         icon, icon, ImageFit::contain));
        column->add(wordSafe(item.name(), std::clamp(0.13 * h, 11.5, 15 * s), w - 14,
                             AppColors::ink, Qt::AlignHCenter),
                    CrossAlign::Stretch);
        if (big) {
            // The duration goes under the name only where the tile holds it at its size: with a
            // name of two lines it would make the whole tile shrink its words, and the panel
            // beside the grid tells the chosen mode's duration anyway.
            const QSizeF inner(w - 2 * (pad + 3.5), h - 2 * (pad + 3.5));
            auto* sub = label(item.subLine(), std::clamp(11.5 * s, 11.5, 14.0), AppColors::muted,
                              700, 1, Qt::AlignHCenter);
            const double subH = LayoutBox::measure(sub, {inner.width(), -1}).height();
            if (LayoutBox::measure(column, {inner.width(), -1}).height() + 4 + subH <= inner.height())
                column->add(sub, CrossAlign::Stretch);
            else
                delete sub;
        }
        auto* stack = new Stack;
        // The column takes the tile's width, so that a long name wraps inside it and only a
        // column taller than the tile is scaled down.
        stack->add(new FitBox(FitBox::Fit::ScaleDown,
                              new SizedBox(QSizeF(std::max(1.0, w - 2 * (pad + 3.5)), -1), column)));
        if (!duelLobbyAvailable(item, sid)) {
            // A small dark disc with a lock.
            auto* lock = outlined(new SizedBox(QSizeF(16, 16), new Align(Qt::AlignCenter,
                                  new EmojiIcon(QString::fromUtf8("🔒"), 12, 10))),
                                  AppColors::ink, 0, 11, QMarginsF(3, 3, 3, 3));
            lock->setObjectName(item.key() + QStringLiteral("-chemonly"));
            stack->add(lock, Qt::AlignTop | Qt::AlignLeft);
        } else if (item.kind == DuelLobbyItem::Kind::mode) {
            const int waiting =
                m_counts.isEmpty() ? 0 : duelQueueCount(m_counts, *item.mode, sid);
            if (waiting > 0)
                stack->add(waitingPill(item.key(), waiting, true), Qt::AlignTop | Qt::AlignLeft);
        }
        if (item.isNew()) {
            auto* fresh = outlined(label(QStringLiteral("ШИНЭ"), 9, AppColors::ink, 900),
                                   AppColors::yellow, 1.5, 8, QMarginsF(6, 1, 6, 1));
            fresh->setObjectName(item.key() + QStringLiteral("-new"));
            stack->add(fresh, Qt::AlignTop | Qt::AlignRight);
        }
        auto* card = new PaperCard(stack, [this, item] {
            m_selected = item;
            m_userPicked = true;
            m_consumer->rebuild();
        });
        card->setColor(selected ? kAccentTint : AppColors::white);
        card->setBorderWidth(selected ? 3.5 : 2.5);
        card->setPadding(pad);
        card->setObjectName(item.key());
        return card;
    }

    QGraphicsWidget* panel(const DuelLobbyItem& item, const QString& sid, bool ageRestricted,
                           double panelW, double P, double s)
    {
        const DuelPanelStep step = duelPanelStep(P);
        const double k = std::min(s, 1.2);
        const double buttonH = (step == DuelPanelStep::tight ? 32 : step == DuelPanelStep::shortened ? 36 : 44) * k;
        const double iconSize = (step == DuelPanelStep::tight ? 26 : step == DuelPanelStep::shortened ? 32 : 48) * s;
        const double nameSize = (step == DuelPanelStep::full ? 19 : 16) * s;
        const bool available = duelLobbyAvailable(item, sid);

        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(step == DuelPanelStep::full ? 8 : 5);
        auto* top = new Row;
        top->setSpacing(8 * s);
        top->setCrossAlign(CrossAlign::Center);
        if (item.kind == DuelLobbyItem::Kind::mode)
            top->add(new DuelModeIcon(*item.mode, iconSize));
        top->addFlex(wordSafe(item.name(), nameSize, panelW - 28 - iconSize - 8 * s,
                              AppColors::ink, Qt::AlignLeft));
        column->add(top);
        auto* rule = kitText(duelLobbyRule(item, sid, m_contestTasks),
                             AppText::body(13.5 * s, {.color = 0xFF4F3E38, .weight = 700}),
                             5);
        rule->setMinFontSize(8);
        rule->setObjectName(QStringLiteral("lobby-rule"));
        column->addFlex(rule);
        if (duelPanelShowsChips(step)) {
            auto* chips = new Row;
            chips->setSpacing(6);
            chips->add(label(item.subLine(), 12, AppColors::ink, 800));
            if (!available) {
                auto* only = label(QString::fromUtf8("🔒 ") + zirvel::tr(QStringLiteral("Зөвхөн хими")),
                                   12, AppColors::muted, 800);
                only->setObjectName(QStringLiteral("lobby-access-chemonly"));
                chips->add(only);
            }
            column->add(chips);
        }
        if (!available) {
            column->add(panelButton(QStringLiteral("lobby-chemonly-switch"),
                                    QStringLiteral("Химиэр тоглох"), kBlue, buttonH, [this] {
                                        m_subjectId = QStringLiteral("chem");
                                        m_consumer->rebuild();
                                    }));
        } else if (item.kind == DuelLobbyItem::Kind::mode) {
            const DuelMode mode = *item.mode;
            column->add(panelButton(QStringLiteral("lobby-friend"),
                                    m_friend ? QStringLiteral("Урих") : QStringLiteral("Найзтайгаа"),
                                    kBlue, buttonH, [this, mode, sid] { withFriend(mode, sid); }));
            if (ageRestricted) {
                column->add(panelButton(QStringLiteral("lobby-bot"), QStringLiteral("Боттой тоглох"),
                                        AppColors::green, buttonH,
                                        [this, mode, sid] { play(mode, sid, true); }));
            } else {
                const int waiting = m_counts.isEmpty() ? 0 : duelQueueCount(m_counts, mode, sid);
                column->add(panelButton(
                    QStringLiteral("lobby-random"), QStringLiteral("Санамсаргүй хүнтэй"),
                    AppColors::orange, buttonH, [this, mode, sid] { play(mode, sid, false); },
                    waiting > 0 ? waitingPill(QStringLiteral("lobby-random"), waiting, false)
                                : nullptr));
            }
        } else {
            const QString target = item.kind == DuelLobbyItem::Kind::race
                                       ? QStringLiteral("/race")
                                       : QStringLiteral("/eesh/contest");
            const QPointer<platform::router::Router> router = m_router;
            column->add(panelButton(QStringLiteral("lobby-open"), QStringLiteral("Нээх"), kPurple,
                                    buttonH, [router, target] {
                                        if (router)
                                            (void)router->push(target);
                                    }));
        }
        auto* card = new PaperCard(column);
        card->setPadding(14);
        card->setObjectName(QStringLiteral("lobby-panel"));
        return card;
    }

    void play(DuelMode mode, QString sid, bool vsBot)
    {
        if (!duelModeHasSubject(mode, sid)) {
            showSnack(this, QStringLiteral(  // l10n: source only
                "Энэ тоглоом зөвхөн химиэр тоглогдоно. Хичээлээ «Хими» болгоорой."));
            return;
        }
        // The container owns the controller; a search still waiting when the app closes must
        // not keep it alive.
        const std::weak_ptr<DuelController> weak = m_container.notifier(duelControllerProvider);
        const QPointer<platform::router::Router> router = m_router;
        const std::weak_ptr<bool> alive = m_alive;
        launch([weak, router, alive, mode, sid, vsBot]() -> QCoro::Task<void> {
            QCoro::Task<void> join = [&] {
                auto controller = weak.lock();
                return controller ? controller->joinQueue(mode, sid, vsBot)
                                  : []() -> QCoro::Task<void> { co_return; }();
            }();
            co_await std::move(join);
            const auto controller = weak.lock();
            if (alive.expired() || !router || !controller)
                co_return;
            if (controller->state().phase != DuelPhase::idle)
                (void)router->push(QStringLiteral("/duel/play"));
        });
    }

    void withFriend(DuelMode mode, QString sid)
    {
        if (!duelModeHasSubject(mode, sid)) {
            showSnack(this, QStringLiteral(  // l10n: source only
                "Энэ тоглоом зөвхөн химиэр тоглогдоно. Хичээлээ «Хими» болгоорой."));
            return;
        }
        const std::weak_ptr<DuelController> weak = m_container.notifier(duelControllerProvider);
        const QPointer<platform::router::Router> router = m_router;
        const std::weak_ptr<bool> alive = m_alive;
        if (m_friend) {
            const QString id = *m_friend;
            const std::optional<QString> name =
                m_container.notifier(friendsControllerProvider)->friendName(id);
            launch([weak, router, alive, id, name, mode, sid]() -> QCoro::Task<void> {
                // Built outside the co_await: g++ 12 destroys temporaries there twice. The
                // controller is not held across the wait: the container owns it.
                QCoro::Task<std::optional<DuelRequestError>> invited = [&] {
                    auto c = weak.lock();
                    return c ? c->inviteFriend(id, mode, name, sid) : noController();
                }();
                (void)co_await std::move(invited);
                const auto c = weak.lock();
                if (!alive.expired() && router && c && c->state().phase != DuelPhase::idle)
                    (void)router->push(QStringLiteral("/duel/play"));
            });
            return;
        }
        state::ProviderContainer* container = &m_container;
        launch([container, weak, router, alive, mode, sid]() -> QCoro::Task<void> {
            if (!router)
                co_return;
            // The page and the dialog's task are built outside the co_await: g++ 12 destroys
            // temporaries there twice, and this page holds a weak reference to the controller,
            // which a second release would free under the container.
            auto page = [container, weak, router, mode, sid](const platform::router::RouteMatch&) {
                DuelInviteAction invite = [weak, mode, sid](QString id, QString name)
                    -> QCoro::Task<std::optional<DuelRequestError>> {
                    // The sending row waits for the connection; it must not keep the
                    // controller alive when the picker and the lobby are gone before it answers.
                    QCoro::Task<std::optional<DuelRequestError>> invited = [&] {
                        auto c = weak.lock();
                        return c ? c->inviteFriend(id, mode, name, sid) : noController();
                    }();
                    co_return co_await std::move(invited);
                };
                return makeDuelFriendPicker(*container, mode, invite, [router](bool sent) {
                    if (router)
                        router->pop(QVariant(sent));
                });
            };
            auto dialog = router->showDialog(std::move(page));
            const QVariant result = co_await std::move(dialog);
            auto c = weak.lock();
            if (alive.expired() || !router || !c)
                co_return;
            const DuelPhase phase = c->state().phase;
            const std::optional<bool> sent =
                result.isValid() ? std::optional<bool>(result.toBool()) : std::nullopt;
            switch (duelAfterPicker(sent, phase == DuelPhase::idle,
                                    phase == DuelPhase::inviteSent, phase == DuelPhase::ended)) {
            case DuelAfterPicker::openPlay:
                (void)router->push(QStringLiteral("/duel/play"));
                break;
            case DuelAfterPicker::cancelInvitation:
                c->cancelSearch();
                break;
            case DuelAfterPicker::stay:
                break;
            }
        });
    }

    void pickSubject(Subject current, std::vector<Subject> subjects)
    {
        const std::weak_ptr<bool> alive = m_alive;
        launch([this, alive, current, subjects]() -> QCoro::Task<void> {
            // Built outside the co_await: g++ 12 destroys temporaries there twice.
            auto sheet = showSubjectSheet(this, current, subjects);
            const std::optional<Subject> chosen = co_await std::move(sheet);
            if (alive.expired() || !chosen)
                co_return;
            m_subjectId = chosen->id;
            m_userPicked = false;
            m_consumer->rebuild();
        });
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::optional<QString> m_friend;
    std::optional<DuelMode> m_queryMode;
    bool m_queryApplied = false;
    int m_group = 0;
    DuelLobbyItem m_selected = DuelLobbyItem::ofMode(DuelMode::elementName);
    bool m_userPicked = false;
    std::optional<QString> m_subjectId;
    DuelQueueCountMap m_counts;
    std::optional<int> m_contestTasks;
    QGraphicsWidget* m_background = nullptr;
    QPointer<QGraphicsWidget> m_page;
    platform::ui::RetiredParts m_retired;
    state::Subscription m_notice;
    std::unique_ptr<state::Consumer> m_consumer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace

QGraphicsWidget* makeDuelLobbyScreen(state::ProviderContainer& container,
                                     platform::router::Router& router,
                                     std::optional<QString> friendId,
                                     std::optional<QString> modeWire)
{
    return new DuelLobbyScreen(container, router, std::move(friendId), std::move(modeWire));
}

}  // namespace zirvel
