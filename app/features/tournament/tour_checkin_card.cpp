#include "app/features/tournament/tour_checkin_card.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/text_button_box.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_ticker.h"
#include "app/features/tournament/tour_views.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"

#include <QGraphicsSceneResizeEvent>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;

TourCheckInCard::TourCheckInCard(Tournament t, std::function<void(std::function<void()>)> onCheckIn,
                                 std::function<void()> onUnregister, std::shared_ptr<bool> busy)
    : m_t(std::move(t))
    , m_onCheckIn(std::move(onCheckIn))
    , m_onUnregister(std::move(onUnregister))
    , m_busy(busy ? std::move(busy) : std::make_shared<bool>(false))
{
    setObjectName(QStringLiteral("tour-checkin-panel"));
    m_ticker = new TourTicker([this] { return buildCard(); }, this);
}

TourCheckInCard::~TourCheckInCard()
{
    *m_alive = false;
}

void TourCheckInCard::setTournament(const Tournament& t)
{
    m_t = t;
    refresh();
}

QSizeF TourCheckInCard::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which != Qt::MaximumSize)
        return m_ticker->effectiveSizeHint(which, constraint);
    return QGraphicsWidget::sizeHint(which, constraint);
}

void TourCheckInCard::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    m_ticker->setGeometry(rect());
}

void TourCheckInCard::refresh()
{
    m_ticker->setBuilder([this] { return buildCard(); });
    updateGeometry();
}

QGraphicsWidget* TourCheckInCard::buildCard()
{
    const bool compact = size().height() > 0 && size().height() < 200;
    const TourCheckInPhase phase = m_t.checkInPhase();
    auto* col = new Column;
    col->setSpacing(compact ? 4 : 8);
    col->setCrossAlign(CrossAlign::Stretch);
    auto* box = new DecoratedBox(col);
    BoxStyle style;
    style.borderColor = QColor::fromRgba(ink);
    style.borderWidth = 2.5;
    style.radius = 18;
    style.shadows = AppShadows::sticker(ink, {0, 4});
    if (m_t.checkedIn) {
        style.fill = QColor::fromRgba(0xFFE6F5EF);
        box->setObjectName(QStringLiteral("tour-checkin-done"));
        col->add(kitText(QStringLiteral("✅"), AppText::body(compact ? 30 : 40)));
        col->add(kitText(QStringLiteral("Бэлэн боллоо"), AppText::display(20, {.weight = 900})));
        col->add(kitText(trArgs(QStringLiteral("Тэмцээн {0} цагт эхэлнэ. Эхний тоглолт бэлэн болоход мэдэгдэл ирнэ."),
                                {tourTimeText(m_t.startAt)}),
                         AppText::body(13, {.color = body, .weight = 600}), 3));
        auto* clock = kitText(trArgs(QStringLiteral("Эхлэхэд {0}"), {tourClockText(TourClock::until(m_t.startAt))}),
                              AppText::display(16, {.weight = 900}));
        clock->setObjectName(QStringLiteral("tour-checkin-clock"));
        col->add(clock);
    } else {
        style.fill = Qt::white;
        box->setObjectName(QStringLiteral("tour-checkin-card"));
        const TourCheckInFace face = tourCheckInFace(m_t, phase, *m_busy);
        auto* caption = kitText(face.caption, AppText::body(11.5, {.color = muted, .letterSpacing = 1.0, .weight = 900}));
        caption->setObjectName(QStringLiteral("tour-checkin-caption"));
        col->add(caption);
        auto* clock = kitText(tourClockText(TourClock::until(face.target)), AppText::display(compact ? 30 : 40, {.weight = 900}));
        clock->setObjectName(QStringLiteral("tour-checkin-clock"));
        col->add(clock);
        auto* note = kitText(face.note, AppText::body(12.5, {.color = body, .weight = 600}), 3);
        note->setObjectName(QStringLiteral("tour-checkin-note"));
        col->add(note);
        std::function<void()> press;
        if (face.buttonEnabled)
            press = [this] {
                if (*m_busy)
                    return;
                *m_busy = true;
                refresh();
                const std::weak_ptr<bool> alive = m_alive;
                // The flag is cleared even when this card has gone meanwhile: a card built
                // anew with the same flag must not stay busy for ever.
                m_onCheckIn([this, alive, busy = m_busy] {
                    *busy = false;
                    if (alive.expired())
                        return;
                    refresh();
                });
            };
        col->add(makeTourButton(QStringLiteral("tour-checkin"), *m_busy ? QStringLiteral("…") : QStringLiteral("БИ БЭЛЭН"),
                                press, orange, 0xFFFFFFFF, compact ? 42 : 54, 20));
        if (face.unregisterLink) {
            auto* link = new StickerButton(
                new UnderlinedText(kitText(QStringLiteral("Бүртгэлээ цуцлах"),
                                           AppText::body(12, {.color = muted, .weight = 700})),
                                   muted),
                m_onUnregister);
            link->setObjectName(QStringLiteral("tour-unregister"));
            link->setDepth(0);
            link->setBorderWidth(0);
            link->setBackground(0x00FFFFFF);
            col->add(link);
        }
    }
    box->setBoxStyle(style);
    box->setPadsBorder(true);
    box->setPadding(compact ? 10 : 16);
    return box;
}

}  // namespace zirvel
