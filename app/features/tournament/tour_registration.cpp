#include "app/features/tournament/tour_registration.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/models/duel_mode.h"
#include "app/features/tournament/tour_checkin_card.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_schedule.h"
#include "app/features/tournament/tour_ticker.h"
#include "app/features/tournament/tour_views.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"

#include <QGraphicsSceneResizeEvent>
#include <algorithm>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;

QStringList tourRuleLines(const Tournament& t)
{
    QStringList out;
    if (t.checkInPhase() == TourCheckInPhase::open)
        out << tr(QStringLiteral("«Би бэлэн» товч нээгдсэн — одоо бүртгүүлбэл шууд бэлэн болно."));
    else if (t.hasCheckIn())
        out << trArgs(QStringLiteral("Эхлэхээс {0} минутын өмнө «Би бэлэн» товч нээгдэнэ. "
                                     "Түүнийг дарсан хүн л тэмцээнд орно."),
                      {QString::number(t.checkInMin)});
    out << trArgs(QStringLiteral("Тоглолт бэлэн болоход {0} минутын дотор ороорой — эс бөгөөс хожигдоно."),
                  {QString::number(t.windowMin())});
    out << (t.gameCount() < 2
                ? tr(QStringLiteral("Ялсан хүн дараагийн шатанд шилжинэ."))
                : tr(QStringLiteral("Шат бүр өөр тоглоомтой. Ялсан хүн дараагийн шатанд шилжинэ.")));
    return out;
}

double tourReadyFraction(const Tournament& t)
{
    if (t.participantCount <= 0)
        return 0;
    return std::clamp(double(t.checkedInCount) / double(t.participantCount), 0.0, 1.0);
}

namespace {

DecoratedBox* tourCard(QGraphicsWidget* child, quint32 fill, double padding, const QString& key = {})
{
    auto* box = new DecoratedBox(child);
    BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    style.borderColor = QColor::fromRgba(ink);
    style.borderWidth = 2.5;
    style.radius = 18;
    style.shadows = AppShadows::sticker(ink, {0, 4});
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(padding);
    if (!key.isEmpty())
        box->setObjectName(key);
    return box;
}

FitText* caption(const QString& source)
{
    return kitText(source, AppText::body(11.5, {.color = muted, .letterSpacing = 1.0, .weight = 900}));
}

StickerButton* mainButton(const Tournament& t, const std::optional<QString>& myId,
                          const TourRegistrationActions& actions, double height, bool big)
{
    const TourMainButton b = tourMainButton(t, myId);
    std::function<void()> press;
    if (b.action == TourMainButton::Action::registerFor)
        press = actions.registerFor;
    else if (b.action == TourMainButton::Action::unregister)
        press = actions.unregister;
    const double size = big ? (b.action == TourMainButton::Action::registerFor ? 18 : 16) : 14;
    return makeTourButton(b.key, b.label, press, b.orange ? orange : 0xFFFFFFFF, b.orange ? 0xFFFFFFFF : ink,
                          height, size);
}

}  // namespace

QGraphicsWidget* makeTourRulesCard(const Tournament& t, bool compact)
{
    auto* col = new Column;
    col->setSpacing(compact ? 6 : 10);
    col->setCrossAlign(CrossAlign::Stretch);
    auto* start = kitText(trArgs(QStringLiteral("Эхлэх: {0}"), {tourStartText(t.startAt)}),
                          AppText::display(compact ? 16 : 20, {.weight = 900}));
    start->setObjectName(QStringLiteral("tour-start-at"));
    col->add(start);
    const QString description = t.description.trimmed();
    if (!description.isEmpty())
        col->add(kitText(description, AppText::body(12.5, {.color = body, .height = 1.3}), 4));
    const double badge = compact ? 22 : 26;
    int n = 0;
    for (const QString& line : tourRuleLines(t)) {
        auto* row = new Row;
        row->setSpacing(8);
        row->setCrossAlign(CrossAlign::Start);
        auto* digit = kitText(QString::number(n + 1), AppText::display(compact ? 12 : 14, {.weight = 900}));
        auto* centre = new Row;
        centre->setMainAlign(MainAlign::Center);
        centre->setCrossAlign(CrossAlign::Center);
        centre->add(digit);
        auto* num = new DecoratedBox(new SizedBox(QSizeF(badge - 4, badge - 4), centre));
        BoxStyle ns;
        ns.fill = QColor::fromRgba(yellow);
        ns.borderColor = QColor::fromRgba(ink);
        ns.borderWidth = 2;
        ns.radius = 6;
        num->setBoxStyle(ns);
        num->setPadsBorder(true);
        row->add(num);
        auto* text = kitText(line, AppText::body(compact ? 12 : 13, {.color = ink, .weight = n == 0 ? 800 : 500}), 3);
        text->setObjectName(QStringLiteral("tour-rule-%1").arg(n));
        row->addFlex(text);
        col->add(row);
        ++n;
    }
    // Laid out at the card's width and scaled down as a whole to its height: no rule is cut.
    auto* fit = new FitBox(FitBox::Fit::ScaleDown, col);
    fit->setLayoutAtWidth(true);
    fit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fit->setObjectName(QStringLiteral("tour-rules-fit"));
    return tourCard(fit, 0xFFFFFFFF, compact ? 10 : 16, QStringLiteral("tour-rules"));
}

QGraphicsWidget* makeTourReadyCard(const Tournament& t, TourCheckInPhase phase)
{
    auto* col = new Column;
    col->setSpacing(8);
    col->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::Center);
    if (phase == TourCheckInPhase::before) {
        head->addFlex(caption(QStringLiteral("БҮРТГҮҮЛСЭН")));
        head->add(kitText(QString::number(t.participantCount), AppText::display(28, {.weight = 900})));
        col->add(head);
    } else {
        head->addFlex(caption(QStringLiteral("БЭЛЭН БОЛСОН")));
        auto* count = kitText(QString::number(t.checkedInCount), AppText::display(28, {.weight = 900}));
        count->setObjectName(QStringLiteral("tour-ready-count"));
        head->add(count);
        head->add(kitText(QStringLiteral(" / ") + QString::number(t.participantCount),
                          AppText::display(18, {.color = muted, .weight = 800})));
        col->add(head);
        // The bar: a pill track with the green share from the left.
        auto* bar = new Row;
        bar->setSpacing(0);
        const double share = tourReadyFraction(t);
        auto* fill = new DecoratedBox(new SizedBox(QSizeF(0, 8)));
        BoxStyle fs;
        fs.fill = QColor::fromRgba(green);
        fs.radius = 999;
        fill->setBoxStyle(fs);
        fill->setObjectName(QStringLiteral("tour-ready-bar-fill"));
        fill->setProperty("share", share);
        if (share > 0)
            bar->addFlex(fill, share);
        else
            delete fill;
        if (share < 1)
            bar->addStretch(1 - share);
        auto* track = new DecoratedBox(bar);
        BoxStyle ts;
        ts.fill = QColor::fromRgba(0xFFF3E8D8);
        ts.borderColor = QColor::fromRgba(ink);
        ts.borderWidth = 2;
        ts.radius = 999;
        track->setBoxStyle(ts);
        track->setPadsBorder(true);
        track->setObjectName(QStringLiteral("tour-ready-bar"));
        col->add(track);
    }
    col->add(caption(QStringLiteral("ШАТ БҮРИЙН ТОГЛООМ")));
    col->add(makeTourScheduleCompact(t.stageSchedule()));
    return tourCard(col, 0xFFFFFFFF, 14, QStringLiteral("tour-ready"));
}

// ---- The rebuilding holder ----

TourRebuildingBlock::TourRebuildingBlock() = default;
TourRebuildingBlock::~TourRebuildingBlock() = default;

void TourRebuildingBlock::rebuild()
{
    delete m_content;
    m_content = build();
    m_content->setParentItem(this);
    m_content->setGeometry(rect());
    updateGeometry();
}

void TourRebuildingBlock::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const bool wide = event->newSize().width() >= 520;
    const bool compact = event->newSize().height() > 0 && event->newSize().height() < m_compactBelow;
    if (wide != m_wide || compact != m_compact) {
        m_wide = wide;
        m_compact = compact;
        rebuild();
    } else if (m_content) {
        m_content->setGeometry(rect());
    }
}

QSizeF TourRebuildingBlock::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (m_content && which != Qt::MaximumSize)
        return m_content->effectiveSizeHint(which, constraint);
    return QGraphicsWidget::sizeHint(which, constraint);
}

// ---- The classic panel ----

TourRegistrationPanel::TourRegistrationPanel(Tournament t, std::optional<QString> myId,
                                             TourRegistrationActions actions)
    : m_t(std::move(t))
    , m_myId(std::move(myId))
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("tour-registration"));
    m_compactBelow = 0;
    rebuild();
}

TourRegistrationPanel::~TourRegistrationPanel() = default;

void TourRegistrationPanel::setTournament(const Tournament& t)
{
    m_t = t;
    rebuild();
}

QGraphicsWidget* TourRegistrationPanel::build()
{
    auto* info = new Column;
    info->setSpacing(8);
    info->setCrossAlign(CrossAlign::Stretch);
    const QString description = m_t.description.trimmed();
    if (!description.isEmpty())
        info->add(kitText(description, AppText::body(13, {.color = ink, .height = 1.3}), 4));
    info->add(kitText(trArgs(QStringLiteral("Эхлэх: {0}"), {tourStartText(m_t.startAt)}),
                      AppText::display(16, {.weight = 900})));
    if (m_t.registerUntil)
        info->add(kitText(trArgs(QStringLiteral("Бүртгэл: {0} хүртэл"), {tourStartText(m_t.registerUntil)}),
                          AppText::body(13, {.color = body, .weight = 700})));
    info->add(kitText(trArgs(QStringLiteral("Тоглолт бэлэн болоход {0} минутын дотор ороорой — эс бөгөөс хожигдоно."),
                             {QString::number(m_t.windowMin())}),
                      AppText::body(12, {.color = muted, .weight = 600}), 3));
    QGraphicsWidget* infoCard = tourCard(info, 0xFFFFFFFF, 14, QStringLiteral("tour-info"));

    auto* people = new Column;
    people->setSpacing(8);
    people->setCrossAlign(CrossAlign::Stretch);
    auto* count = caption(trArgs(QStringLiteral("ОРОЛЦОГЧИД · {0} / {1}"),
                                 {QString::number(m_t.participantCount), QString::number(m_t.maxPlayers)}));
    count->setObjectName(QStringLiteral("tour-participants-count"));
    people->add(count);
    auto* pills = new Flow;
    pills->setSpacing(6);
    pills->setRunSpacing(6);
    pills->setObjectName(QStringLiteral("tour-participants"));
    for (const TourPillEntry& e : tourParticipantPills(m_t, m_myId)) {
        DecoratedBox* pill = makeTourPill(e.text, e.mine ? yellow : 0xFFFFFFFF, ink, false, 12);
        pill->setProperty("mine", e.mine);
        pills->add(pill);
    }
    people->add(pills);

    auto* body = wide() ? static_cast<LinearBox*>(new Row) : static_cast<LinearBox*>(new Column);
    body->setSpacing(14);
    body->setCrossAlign(CrossAlign::Start);
    if (wide()) {
        body->addFlex(infoCard, 5);
        body->addFlex(people, 4);
    } else {
        body->setCrossAlign(CrossAlign::Stretch);
        body->add(infoCard);
        body->add(people);
    }

    auto* col = new Column;
    col->setSpacing(12);
    col->setCrossAlign(CrossAlign::Stretch);
    // Up to 120 names run far below a short window: the cards scroll above the button.
    auto* scroll = new ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("tour-registration-scroll"));
    scroll->setContent(body);
    col->addFlex(scroll, 1, FlexFit::Loose);
    StickerButton* button = mainButton(m_t, m_myId, m_actions, 44, false);
    button->setMaximumWidth(320);
    col->add(button, CrossAlign::End);
    return col;
}

// ---- The big block ----

TourBigRegistration::TourBigRegistration(Tournament t, std::optional<QString> myId,
                                         TourRegistrationActions actions,
                                         std::function<bool()> checkInUnsupported)
    : m_t(std::move(t))
    , m_myId(std::move(myId))
    , m_actions(std::move(actions))
    , m_unsupported(std::move(checkInUnsupported))
{
    setObjectName(QStringLiteral("tour-big-registration"));
    m_registered = m_t.isRegistered(m_myId);
    rebuild();
}

TourBigRegistration::~TourBigRegistration() = default;

void TourBigRegistration::setTournament(const Tournament& t)
{
    m_t = t;
    m_registered = m_t.isRegistered(m_myId);
    rebuild();
}

QGraphicsWidget* TourBigRegistration::build()
{
    return new TourTicker([this] { return buildNow(); });
}

QGraphicsWidget* TourBigRegistration::buildNow()
{
    if (!m_stuckUnsupported && m_unsupported && m_unsupported())
        m_stuckUnsupported = true;
    const TourCheckInPhase phase = m_t.checkInPhase();
    auto* cols = new Row;
    cols->setSpacing(wide() ? 14 : 10);
    cols->setCrossAlign(CrossAlign::Stretch);
    if (tourShowsCheckIn(m_registered, m_stuckUnsupported, phase)) {
        cols->setObjectName(QStringLiteral("tour-checkin-view"));
        cols->addFlex(new TourCheckInCard(m_t, m_actions.checkIn, m_actions.unregister, m_checkInBusy));
        cols->addFlex(makeTourReadyCard(m_t, phase));
        return cols;
    }
    cols->addFlex(makeTourRulesCard(m_t, compact()));
    auto* games = new Column;
    games->setSpacing(8);
    games->setCrossAlign(CrossAlign::Stretch);
    games->add(caption(QStringLiteral("ШАТ БҮРИЙН ТОГЛООМ")));
    games->add(makeTourScheduleRows(m_t.stageSchedule(), compact()));
    games->addStretch();
    cols->addFlex(tourCard(games, 0xFFFFFFFF, compact() ? 10 : 14, QStringLiteral("tour-schedule")));
    auto* col = new Column;
    col->setSpacing(compact() ? 8 : 12);
    col->setCrossAlign(CrossAlign::Stretch);
    col->addFlex(cols);
    col->add(mainButton(m_t, m_myId, m_actions, compact() ? 42 : 50, true));
    return col;
}

}  // namespace zirvel
