#include "app/features/activities/content/duel_activity.h"

#include "app/core/content/content_store.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/remote_config.h"
#include "app/core/services/socket_service.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/duel/duel_mode_icon.h"
#include "app/features/subjects/subject_download.h"
#include "app/state/auth_controller.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/duel_rules.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/time/async.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kBotBlue = 0xFF3D84C6;
constexpr quint32 kWonGreen = 0xFF1A936F;
constexpr quint32 kNoteInk = 0xFF4F3E38;
constexpr double kTitleTop = 20;
constexpr double kCardTop = 84;
constexpr double kCardBottom = 80;

QColor tint(const QColor& c, double amount)
{
    const auto mix = [amount](int v) { return int(255 + (v - 255) * amount); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// The white card with the orange strip on top; its one child is the content column.
class DuelCard : public LayoutBox {
public:
    DuelCard(QGraphicsWidget* content, double s)
        : m_content(content)
        , m_s(s)
    {
        setObjectName(QStringLiteral("duel-act-card"));
        setPadding(QMarginsF(18 * s, 8 + 16 * s, 18 * s, 18 * s));
        adopt(m_content);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF card = rect().adjusted(1.5, 1.5, -1.5, -7.5);
        const double radius = 24 * m_s;
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(AppColors::ink));
        painter->drawRoundedRect(card.translated(0, 6), radius, radius);
        QPainterPath shape;
        shape.addRoundedRect(card, radius, radius);
        painter->fillPath(shape, Qt::white);
        painter->save();
        painter->setClipPath(shape);
        painter->fillRect(QRectF(card.left(), card.top(), card.width(), 8),
                          QColor::fromRgba(kOrange));
        painter->restore();
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(shape);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QSizeF inner = measure(m_content, QSizeF(constraint.width(), -1));
        return {constraint.width() >= 0 ? constraint.width() : inner.width(), inner.height() + 6};
    }
    void arrange(const QRectF& content) override
    {
        place(m_content, QRectF(content.topLeft(), QSizeF(content.width(), content.height() - 6)));
        update();
    }

private:
    QGraphicsWidget* m_content;
    double m_s;
};

FitText* note(const QString& source, double s, const QString& key = {})
{
    auto* text = new FitText(source, AppText::body(13 * s, {.color = kNoteInk, .weight = 700}));
    text->setMaxLines(3);
    text->setMinFontSize(10);
    if (!key.isEmpty())
        text->setObjectName(key);
    return text;
}

StickerButton* actionButton(const QString& key, const QString& source, bool primary, double s,
                            std::function<void()> action)
{
    const quint32 fg = primary ? AppColors::white : AppColors::ink;
    auto* text = new FitText(source, AppText::body(15 * s, {.color = fg, .weight = 900}));
    text->setMinFontSize(10);
    text->setTextAlign(Qt::AlignHCenter);
    auto* button = new StickerButton(text, std::move(action));
    button->setObjectName(key);
    button->setBackground(primary ? kOrange : AppColors::white);
    button->setForeground(fg);
    button->setPadding(QMarginsF(18 * s, 10 * s, 18 * s, 10 * s));
    button->setDepth(5);
    // Without an action the button is there but cannot be pressed.
    button->setOpacity(button->acceptedMouseButtons() == Qt::NoButton ? 0.5 : 1.0);
    return button;
}

QGraphicsWidget* roundMark(QGraphicsWidget* inside, quint32 colour, double size)
{
    auto* box = new DecoratedBox(new Align(Qt::AlignCenter, inside));
    BoxStyle style;
    style.fill = tint(QColor::fromRgba(colour), 0.25);
    style.borderColor = QColor::fromRgba(colour);
    style.borderWidth = 3;
    style.radius = size / 2;
    box->setBoxStyle(style);
    return new SizedBox(QSizeF(size, size), box);
}

QGraphicsWidget* player(QGraphicsWidget* picture, const QString& name, double s)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->setSpacing(4 * s);
    column->add(picture);
    auto* label =
        new FitText(name, AppText::body(12 * s, {.color = AppColors::ink, .weight = 800}));
    label->setMinFontSize(9);
    label->setTextAlign(Qt::AlignHCenter);
    column->add(new SizedBox(QSizeF(84 * s, -1), label));
    return column;
}

QGraphicsWidget* chip(const QString& text, double s)
{
    auto* label =
        new FitText(text, AppText::body(11.5 * s, {.color = AppColors::ink, .weight = 800}));
    label->setMinFontSize(9);
    auto* box = new DecoratedBox(label);
    BoxStyle style;
    style.fill = QColor(0xFF, 0xF3, 0xE0);
    style.borderColor = QColor::fromRgba(AppColors::ink);
    style.borderWidth = 1.5;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(9 * s, 3 * s, 9 * s, 3 * s));
    return box;
}

}  // namespace

DuelActivity::DuelActivity(Setup setup, ActivityGameInputs inputs, QGraphicsWidget* backButton,
                           platform::state::ProviderContainer& container,
                           platform::router::Router* router)
    : ActivityGame(std::move(inputs))
    , m_setup(std::move(setup))
    , m_container(&container)
    , m_router(router)
    , m_back(backButton)
{
    setObjectName(QStringLiteral("duel-activity"));
    m_title =
        new FitText(m_setup.title, AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setMinFontSize(14);
    m_title->setObjectName(QStringLiteral("duel-act-title"));
    adopt(m_title);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, m_setup.successLabel,
                                          DuelActivityFlow::noWinText());
    m_banner->setAcceptedMouseButtons(Qt::NoButton);
    m_banner->setZValue(5);
    adopt(m_banner);

    m_done = new ActivityDoneSticker(
        false, false, [this] { pressDone(); }, 54);
    m_done->setObjectName(QStringLiteral("duel-act-done"));
    m_done->setZValue(6);
    adopt(m_done);
    if (m_back) {
        m_back->setZValue(6);
        adopt(m_back);
    }

    m_flow.changed = [this] {
        showFeedback();
        scheduleCard();
    };
    m_notice =
        container.listen(duelControllerProvider.select([](const DuelState& s) { return s.notice; }),
                         [this](const std::optional<QString>& next) {
                             // A notice that came while another page covered this one is not news
                             // any more.
                             if (next && !next->isEmpty() && onTop())
                                 m_flow.showWrong(*next, DuelActivityFlow::kNoticeMs);
                         });
    m_consumer = std::make_unique<platform::state::Consumer>(
        container, [this](platform::state::Consumer& c) { build(c); });
    m_consumer->rebuild();
}

DuelActivity::~DuelActivity()
{
    *m_alive = false;
    m_notice = {};
    m_consumer.reset();
}

QString DuelActivity::learnerName(const std::optional<AppUser>& user)
{
    if (user && user->name && !user->name->trimmed().isEmpty())
        return *user->name;
    if (user && !user->email.isEmpty())
        return user->email;
    return zirvel::tr(QStringLiteral("Та"));
}

bool DuelActivity::onTop() const
{
    return !m_router || !m_router->pageHolding(this) || m_router->holdsOnTop(this);
}

void DuelActivity::build(platform::state::Consumer& c)
{
    m_switchOn = c.watch(duelActivitiesServerProvider);
    m_switchUnknown = c.watch(remoteConfigUnreachableProvider);
    m_user = c.watch(authControllerProvider).user;
    const auto win = c.watch(duelActivityWonProvider(m_setup.activityId));
    m_win = win.valueOrNull() ? *win.valueOrNull() : std::nullopt;
    if (!m_user)
        m_win.reset();

    m_topicTitle.clear();
    const auto activity = c.watch(activityByIdProvider(m_setup.activityId));
    if (const auto* a = activity.valueOrNull(); a && *a) {
        const auto topics = c.watch(allTopicsProvider);
        if (const auto* list = topics.valueOrNull()) {
            for (const Topic& topic : *list) {
                if (topic.id == (*a)->topicId) {
                    m_topicTitle = topic.title;
                    break;
                }
            }
        }
    }
    m_row = duelActionRow(m_win.has_value(), m_switchOn, m_user.has_value(), m_flow.offline(),
                          m_switchUnknown);
    inputsChanged();
    scheduleCard();
}

void DuelActivity::inputsChanged()
{
    m_done->setDone(won());
    m_done->setBusy(!won() && inputs().completing);
}

void DuelActivity::showFeedback()
{
    m_banner->setTexts(m_setup.successLabel, m_flow.message(), {});
    m_banner->setState(m_flow.feedback());
}

void DuelActivity::scheduleCard()
{
    m_row = duelActionRow(m_win.has_value(), m_switchOn, m_user.has_value(), m_flow.offline(),
                          m_switchUnknown);
    if (m_cardPending)
        return;
    m_cardPending = true;
    platform::time::defer([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        m_cardPending = false;
        makeCard();
        relayout();
    });
}

void DuelActivity::makeCard()
{
    if (m_cardScale <= 0)
        return;  // before the first layout
    const double s = m_cardScale;
    if (m_card) {
        release(m_card);
        m_card->setParentItem(nullptr);
        m_card->deleteLater();
    }

    auto* top = new Row;
    top->setSpacing(14 * s);
    top->setCrossAlign(CrossAlign::Start);
    auto* iconBox =
        new DecoratedBox(new Align(Qt::AlignCenter, new DuelModeIcon(m_setup.mode, 52 * s)));
    BoxStyle iconStyle;
    iconStyle.fill = tint(m_setup.mode.color(), 0.28);
    iconStyle.borderColor = QColor::fromRgba(AppColors::ink);
    iconStyle.borderWidth = 2.5;
    iconStyle.radius = 20 * s;
    iconBox->setBoxStyle(iconStyle);
    top->add(new SizedBox(QSizeF(76 * s, 76 * s), iconBox));

    auto* middle = new Column;
    middle->setSpacing(5 * s);
    auto* modeTitle = new FitText(
        m_setup.mode.title(), AppText::display(21 * s, {.color = AppColors::ink, .weight = 900}));
    modeTitle->setMinFontSize(12);
    modeTitle->setObjectName(QStringLiteral("duel-act-mode"));
    middle->add(modeTitle, CrossAlign::Stretch);
    auto* rule =
        new FitText(duelRuleText(m_setup.mode, m_setup.subject),
                    AppText::body(14 * s, {.color = kNoteInk, .height = 1.3, .weight = 600}));
    rule->setMaxLines(3);
    rule->setMinFontSize(10);
    rule->setObjectName(QStringLiteral("duel-act-rule"));
    middle->add(rule, CrossAlign::Stretch);
    auto* chips = new Row;
    chips->setSpacing(6 * s);
    chips->add(chip(m_setup.mode.durationLabel(), s));
    if (!m_topicTitle.isEmpty())
        chips->add(
            chip(zirvel::trArgs(QStringLiteral("Сэдэв: {0}"), {zirvel::tr(m_topicTitle)}), s));
    middle->add(chips);
    top->addFlex(middle, 1, FlexFit::Tight);

    if (!m_cardCompact) {
        auto* players = new Row;
        players->setSpacing(8 * s);
        players->setCrossAlign(CrossAlign::Center);
        const QString name = learnerName(m_user);
        players->add(player(new UserAvatar(m_user ? m_user->avatarUrl : std::nullopt, name, 50 * s),
                            name, s));
        auto* vs = new FitText(QStringLiteral("VS"),
                               AppText::display(18 * s, {.color = kOrange, .weight = 900}));
        players->add(vs);
        players->add(
            player(roundMark(new EmojiIcon(QString::fromUtf8("🤖"), 30 * s), kBotBlue, 50 * s),
                   QStringLiteral("Бот"), s));
        players->setObjectName(QStringLiteral("duel-act-players"));
        top->add(players);
    }

    auto* column = new Column;
    column->setSpacing(16 * s);
    column->add(top, CrossAlign::Stretch);
    column->add(makeActions(s), CrossAlign::Stretch);
    m_card = new DuelCard(column, s);
    adopt(m_card);
}

QGraphicsWidget* DuelActivity::makeActions(double s)
{
    const auto playAction = [this]() -> std::function<void()> {
        if (!m_flow.canPlay())
            return {};
        return [this] { play(); };
    };
    auto* row = new Row;
    row->setSpacing(12 * s);
    row->setCrossAlign(CrossAlign::Center);
    switch (m_row) {
    case DuelActionRow::won: {
        auto* column = new Column;
        column->setSpacing(8 * s);
        auto* pillText =
            new FitText(QString::fromUtf8("✓ ")
                            + zirvel::trArgs(QStringLiteral("Ботыг яллаа · {0} : {1}"),
                                             {QString::number(m_win->myScore),
                                              QString::number(m_win->oppScore)}),
                        AppText::body(14 * s, {.color = AppColors::white, .weight = 900}));
        pillText->setMinFontSize(10);
        auto* pill = new DecoratedBox(pillText);
        BoxStyle style;
        style.fill = QColor::fromRgba(kWonGreen);
        style.borderColor = QColor::fromRgba(AppColors::ink);
        style.borderWidth = 2.5;
        style.radius = 999;
        pill->setBoxStyle(style);
        pill->setPadding(QMarginsF(14 * s, 8 * s, 14 * s, 8 * s));
        pill->setObjectName(QStringLiteral("duel-act-won"));
        row->add(pill);
        if (m_switchOn)
            row->add(actionButton(QStringLiteral("duel-act-replay"), QStringLiteral("Дахин тоглох"),
                                  false, s, playAction()));
        row->addStretch();
        column->add(row, CrossAlign::Stretch);
        column->add(note(QString::fromUtf8("✓ дарж даалгавраа дуусгаарай"), s,
                         QStringLiteral("duel-act-done-hint")),
                    CrossAlign::Stretch);
        return column;
    }
    case DuelActionRow::unavailable:
        row->addFlex(note(QStringLiteral("Дуэлийн даалгавар удахгүй нээгдэнэ."), s,
                          QStringLiteral("duel-act-unavailable")));
        return row;
    case DuelActionRow::signIn:
        row->add(actionButton(QStringLiteral("duel-act-login"), QStringLiteral("НЭВТРЭХ"), true, s,
                              [this] {
                                  if (m_router)
                                      (void)m_router->push(QStringLiteral("/login"));
                              }));
        row->addFlex(note(QStringLiteral("Дуэль тоглохын тулд нэвтрээрэй"), s));
        return row;
    case DuelActionRow::offline:
        row->add(actionButton(
            QStringLiteral("duel-act-retry"), QStringLiteral("ДАХИН ОРОЛДОХ"), true, s,
            m_flow.busy() ? std::function<void()>() : [this] { retry(); }));
        row->addFlex(note(QStringLiteral("Дуэль тоглоход интернэт холболт хэрэгтэй"), s,
                          QStringLiteral("duel-act-offline")));
        return row;
    case DuelActionRow::play:
        row->add(actionButton(QStringLiteral("duel-act-play"), QStringLiteral("БОТТОЙ ТОГЛОХ"),
                              true, s, playAction()));
        row->addFlex(note(QStringLiteral("Ялбал даалгавар биелнэ."), s));
        return row;
    }
    return row;
}

void DuelActivity::retry()
{
    // Without the settings there is no switch to play by: fetch them again first.
    if (!m_switchOn) {
        launch([]() -> QCoro::Task<void> { co_await service(remoteConfigProvider).refresh(); });
        return;
    }
    play();
}

void DuelActivity::play()
{
    DuelActivityFlow::PlaySteps steps;
    steps.connect = [] {
        return service(socketServiceProvider).ensureConnected(std::chrono::seconds(6));
    };
    steps.assets = [this] { return ensureAssets(); };
    steps.join = [this] {
        return m_container->notifier(duelControllerProvider)
            ->joinQueue(m_setup.mode, m_setup.subject, true, m_setup.activityId);
    };
    steps.joined = [this] {
        if (m_container->notifier(duelControllerProvider)->state().phase != DuelPhase::idle
            && m_router)
            (void)m_router->push(QStringLiteral("/duel/play"));
    };
    const bool switchOn = m_switchOn;
    launch([this, switchOn, steps = std::move(steps),
            alive = std::weak_ptr<bool>(m_alive)]() -> QCoro::Task<void> {
        if (!alive.expired())
            co_await m_flow.play(switchOn, steps);
    });
}

QCoro::Task<bool> DuelActivity::ensureAssets()
{
    const std::weak_ptr<bool> alive = m_alive;
    const Subject subject = subjectById(m_setup.subject);
    const auto ready = [this] {
        return duelAssetsReady(m_setup.mode, m_setup.subject,
                               *m_container->read(contentStoreProvider));
    };
    if (ready())
        co_return true;
    if (!m_container->read(contentStoreProvider)->isReady(subject, PackTier::full)) {
        co_await ensureSubjectReady(m_router, *m_container, subject, PackTier::full);
        if (alive.expired())
            co_return false;
        if (ready())
            co_return true;
    }
    m_container->notifier(duelControllerProvider)->fetchDuelAssets(m_setup.subject);
    m_flow.showWrong(DuelController::picturesMissingText(), DuelActivityFlow::kNoticeMs);
    co_return false;
}

void DuelActivity::pressDone()
{
    if (ExamAttempt::report(this, won() ? 1 : 0, 1))
        return;
    if (m_flow.feedback() == FeedbackState::correct)
        return;
    if (!won()) {
        m_flow.refuseDone();
        return;
    }
    m_flow.confirmWin([this] {
        if (!inputs().completing)
            finish();
    });
}

void DuelActivity::arrange(const QRectF& content)
{
    const double titleLeft = content.left() + 16 + 54 + 14;
    const double titleWidth = std::max(0.0, content.right() - 20 - titleLeft);
    place(m_title, QRectF(titleLeft, content.top() + kTitleTop + 10, titleWidth,
                          measure(m_title, QSizeF(titleWidth, -1)).height()));

    const QRectF area(content.left() + 20, content.top() + kCardTop,
                      std::max(0.0, content.width() - 40),
                      std::max(0.0, content.height() - kCardTop - kCardBottom));
    const double width = std::min(area.width(), kDuelCardMaxWidth);
    const double s = duelCardScale(width);
    const bool compact = !duelCardShowsPlayers(width);
    if (s != m_cardScale || compact != m_cardCompact || !m_card) {
        m_cardScale = s;
        m_cardCompact = compact;
        makeCard();
    }
    if (m_card) {
        const double height = measure(m_card, QSizeF(width, -1)).height();
        // A card taller than its area is drawn smaller as a whole.
        const double fit = height > area.height() && height > 0 ? area.height() / height : 1.0;
        place(m_card, QRectF(0, 0, width, height));
        m_card->setTransformOriginPoint(0, 0);
        m_card->setScale(fit);
        m_card->setPos(area.center().x() - width * fit / 2, area.center().y() - height * fit / 2);
    }

    const QSizeF banner = measure(m_banner, QSizeF(content.width() - 40, -1));
    place(m_banner, QRectF(content.center().x() - banner.width() / 2, content.top() + 74,
                           banner.width(), banner.height()));
    place(m_done, QRectF(content.left() + 20, content.bottom() - 14 - 54, 54, 54));
    if (m_back)
        place(m_back, QRectF(content.left() + 16, content.top() + 16, 54, 54));
}

void registerDuelActivityKind()
{
    registerActivityKind(
        QStringLiteral("duel"), [](const ActivityBuildContext& c) -> ActivityGame* {
            const auto mode = DuelMode::fromWire(content::str(*c.data, "mode"));
            if (!mode || !c.container)
                return nullptr;
            DuelActivity::Setup setup{c.activityId, *mode, duelSubjectOf(c.subjectId), c.title,
                                      c.successLabel};
            return new DuelActivity(std::move(setup), c.inputs,
                                    c.backButton ? c.backButton() : nullptr, *c.container,
                                    c.router);
        });
}

}  // namespace zirvel
