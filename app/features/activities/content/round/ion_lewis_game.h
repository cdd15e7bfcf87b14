#pragma once
// The ion Lewis game: an atom drawn as its symbol and valence electrons in brackets turns into
// its ion; the learner takes electrons away or adds them one at a time until the atom's charge
// is the goal's, and the shells after the change appear under the shells before it.
#include "app/features/activities/content/round/round_game_frame.h"

#include <map>

namespace zirvel {

struct IonRound {
    // None without a symbol or a name, with a valence outside 1..8, or with a goal of 0 or one
    // the electrons cannot reach (outside valence − 8 .. valence).
    static std::optional<IonRound> fromMap(const boost::json::object& m);

    QString symbol;
    QString name;
    int valence = 0;
    int targetCharge = 0;
    QString shellsBefore;
    QString shellsAfter;
};

class IonLewisGame : public RoundGame {
    Q_OBJECT
public:
    IonLewisGame(QString title, QString successLabel, std::vector<IonRound> rounds,
                 ActivityGameInputs inputs, QGraphicsWidget* backButton,
                 QGraphicsItem* parent = nullptr);
    ~IonLewisGame() override;

    // One electron away (-1) or more (+1).
    void adjust(int d);

    const IonRound& current() const;
    int electrons() const { return m_electrons; }
    int charge() const { return current().valence - m_electrons; }

protected:
    bool examTouched(int round) const override;
    bool examCorrect(int round) const override;
    void storeWorking() override;
    void loadWorking() override;
    void resetWorking() override;
    void refresh() override;
    void arrangeMain(const QRectF& area) override;

private:
    int examElectronsOf(int round) const;
    void paintAtom(QPainter& p, const QRectF& r) const;
    void paintGoal(QPainter& p, const QRectF& r) const;

    std::vector<IonRound> m_rounds;
    int m_electrons = 0;
    std::map<int, int> m_examStore;

    RoundStageCard* m_atom;
    RoundPanel* m_middle;
    RoundTapBox* m_less;
    RoundTapBox* m_more;
    RoundPanel* m_goal;
    platform::ui::AnimatedValue<double> m_afterShown{0, std::chrono::milliseconds(260)};
};

// Registers the "ion_lewis" kind with the dispatcher.
void registerIonLewisKind();

}  // namespace zirvel
