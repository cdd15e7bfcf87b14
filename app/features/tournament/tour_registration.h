#pragma once
// The body of a tournament page while it takes registrations. The classic panel (information,
// participants, one button) serves race tournaments and the older duel tournaments; the big block
// (rules, stage games, main button; for a registered player of a tournament with a check-in, the
// check-in card and the ready card) serves the newer duel format and follows the clock every second.
#include "app/data/models/tournament.h"

#include <QGraphicsWidget>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

// What the registration views do when pressed; the page wires them to the tournament actions.
struct TourRegistrationActions {
    std::function<void()> registerFor;
    std::function<void()> unregister;
    // Runs the check-in and calls its argument when it has finished.
    std::function<void(std::function<void()>)> checkIn;
};

// The numbered rules of the rules card, translated, in order (the check-in rule first when there is one).
QStringList tourRuleLines(const Tournament& t);
// 0 … 1: the share of players who confirmed attendance.
double tourReadyFraction(const Tournament& t);

QGraphicsWidget* makeTourRulesCard(const Tournament& t, bool compact);
QGraphicsWidget* makeTourReadyCard(const Tournament& t, TourCheckInPhase phase);

// Rebuilds its content whenever it is asked to or its width class changes.
class TourRebuildingBlock : public QGraphicsWidget {
public:
    TourRebuildingBlock();
    ~TourRebuildingBlock() override;
    void rebuild();

protected:
    virtual QGraphicsWidget* build() = 0;
    bool wide() const { return m_wide; }
    bool compact() const { return m_compact; }
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;
    double m_compactBelow = 260;

private:
    QGraphicsWidget* m_content = nullptr;
    bool m_wide = true;
    bool m_compact = false;
};

class TourRegistrationPanel : public TourRebuildingBlock {
public:
    TourRegistrationPanel(Tournament t, std::optional<QString> myId, TourRegistrationActions actions);
    ~TourRegistrationPanel() override;
    void setTournament(const Tournament& t);

protected:
    QGraphicsWidget* build() override;

private:
    Tournament m_t;
    std::optional<QString> m_myId;
    TourRegistrationActions m_actions;
};

class TourBigRegistration : public TourRebuildingBlock {
public:
    // `checkInUnsupported` is read on every rebuild; once true the block keeps the rules view.
    TourBigRegistration(Tournament t, std::optional<QString> myId, TourRegistrationActions actions,
                        std::function<bool()> checkInUnsupported = {});
    ~TourBigRegistration() override;
    void setTournament(const Tournament& t);

protected:
    // A ticker that builds the block for the clock now, every second while it is shown.
    QGraphicsWidget* build() override;

private:
    QGraphicsWidget* buildNow();

    Tournament m_t;
    std::optional<QString> m_myId;
    TourRegistrationActions m_actions;
    std::function<bool()> m_unsupported;
    bool m_registered = false;
    bool m_stuckUnsupported = false;
    // The check-in card is built anew every second; a check-in on its way outlives it.
    std::shared_ptr<bool> m_checkInBusy = std::make_shared<bool>(false);
};

}  // namespace zirvel
