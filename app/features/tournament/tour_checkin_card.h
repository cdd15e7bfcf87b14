#pragma once
// The check-in card of a registered player of a tournament with a check-in: before the opening it
// counts down to it, while open it offers "БИ БЭЛЭН", after the start it says the button closed;
// once checked in it shows the ready view. It follows the clock once a second.
#include "app/data/models/tournament.h"

#include <QGraphicsWidget>
#include <functional>
#include <memory>

namespace zirvel {

class TourTicker;

class TourCheckInCard : public QGraphicsWidget {
public:
    // `onCheckIn` runs the check-in and calls its argument when it has finished. `busy` is the
    // in-flight flag; a holder that builds the card anew while a check-in is on its way passes
    // the same flag each time, so the new card stays busy too.
    TourCheckInCard(Tournament t, std::function<void(std::function<void()>)> onCheckIn,
                    std::function<void()> onUnregister,
                    std::shared_ptr<bool> busy = std::make_shared<bool>(false));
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
    std::shared_ptr<bool> m_busy;
    TourTicker* m_ticker = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace zirvel
