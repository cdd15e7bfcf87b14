#pragma once
// The check-in card of a registered player of a tournament with a check-in: before the opening it
// counts down to it, while open it offers "БИ БЭЛЭН", after the start it says the button closed;
// once checked in it shows the ready view. It follows the clock once a second.
#include "app/data/models/tournament.h"

#include <QGraphicsWidget>
#include <functional>

namespace zirvel {

class TourTicker;

class TourCheckInCard : public QGraphicsWidget {
public:
    // `onCheckIn` runs the check-in and calls its argument when it has finished.
    TourCheckInCard(Tournament t, std::function<void(std::function<void()>)> onCheckIn,
                    std::function<void()> onUnregister);
    ~TourCheckInCard() override;
    void setTournament(const Tournament& t);
    // Builds the card for the clock now (its ticker does so every second while it is shown).
    void refresh();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;

private:
    QGraphicsWidget* buildCard();

    Tournament m_t;
    std::function<void(std::function<void()>)> m_onCheckIn;
    std::function<void()> m_onUnregister;
    bool m_busy = false;
    TourTicker* m_ticker = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace zirvel
