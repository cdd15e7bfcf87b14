#pragma once
// The Lewis structure game: an element symbol with four empty zones around it; each tap on a zone
// adds a dot there, up to a pair, and once the dots equal the valence the placement is judged
// against the standard picture (singles on separate sides before any pair).
#include "app/features/activities/content/round/round_game_frame.h"

#include <array>
#include <map>

namespace zirvel {

struct LewisRound {
    // None without a symbol or a name, or with a valence outside 1..8.
    static std::optional<LewisRound> fromMap(const boost::json::object& m);

    QString symbol;
    QString name;
    int valence = 0;
    int period = 0;
    QString group;
};

class LewisBuildGame : public RoundGame {
    Q_OBJECT
public:
    static constexpr int kWrongMs = 700;
    using Zones = std::array<int, 4>;  // top, right, bottom, left

    LewisBuildGame(QString title, QString successLabel, std::vector<LewisRound> rounds,
                   ActivityGameInputs inputs, QGraphicsWidget* backButton,
                   QGraphicsItem* parent = nullptr);
    ~LewisBuildGame() override;

    void tapZone(int zone);
    void clearDots();

    const LewisRound& current() const;
    const Zones& zones() const { return m_zones; }
    bool wrongFlash() const { return m_wrong; }
    // What the last wrong placing did against the rule, shown beside the card until the dots
    // change; empty otherwise.
    const QString& wrongReason() const { return m_reason; }

protected:
    bool examTouched(int round) const override;
    bool examCorrect(int round) const override;
    void storeWorking() override;
    void loadWorking() override;
    void resetWorking() override;
    void refresh() override;
    void arrangeMain(const QRectF& area) override;

private:
    std::optional<Zones> examDotsOf(int round) const;
    void paintInfo(QPainter& p, const QRectF& r) const;

    std::vector<LewisRound> m_rounds;
    Zones m_zones{};
    bool m_wrong = false;
    QString m_reason;
    platform::time::Timer m_wrongTimer;
    std::map<int, Zones> m_examStore;

    RoundPanel* m_info;
    RoundTapBox* m_clear;
    RoundStageCard* m_card;
    std::array<RoundTapBox*, 4> m_zoneBoxes{};
};

// Why dots that add up to the valence are not the standard picture (a pair while a side is still
// empty, or helium's two split), in the learner's language; empty when they are.
QString lewisWrongReason(int valence, const LewisBuildGame::Zones& sides, bool helium);

// Registers the "lewis_build" kind with the dispatcher.
void registerLewisBuildKind();

}  // namespace zirvel
