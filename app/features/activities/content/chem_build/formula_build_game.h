#pragma once
// The formula build game: each round names an ionic compound; the learner picks a cation and an
// anion from two banks and the centre shows the formula they form. A pair is right when its
// formula is the round's, so H⁺ with HCO₃⁻ answers carbonic acid as H⁺ with CO₃²⁻ does.
#include "app/features/activities/content/round/formula_bank.h"

#include <map>

namespace zirvel {

struct FormulaRound {
    // None when "cation" or "anion" names no ion.
    static std::optional<FormulaRound> fromMap(const boost::json::object& m);

    QString name;
    const FbIon* cation = nullptr;
    const FbIon* anion = nullptr;
    std::vector<const FbIon*> cations;
    std::vector<const FbIon*> anions;
};

class FormulaBuildGame : public RoundGame {
    Q_OBJECT
public:
    static constexpr int kWrongMs = 900;
    struct Picks {
        const FbIon* cation = nullptr;
        const FbIon* anion = nullptr;
    };

    FormulaBuildGame(QString title, QString successLabel, std::vector<FormulaRound> rounds,
                     ActivityGameInputs inputs, QGraphicsWidget* backButton,
                     QGraphicsItem* parent = nullptr);
    ~FormulaBuildGame() override;

    void pickCation(const FbIon* ion);
    void pickAnion(const FbIon* ion);

    const FormulaRound& current() const;
    const Picks& picks() const { return m_picks; }
    bool wrong() const { return m_wrong; }
    // The line under the formula: the wrong pair's compound, the praise, or nothing.
    QString verdictLine() const;

protected:
    bool examTouched(int round) const override;
    bool examCorrect(int round) const override;
    void storeWorking() override;
    void loadWorking() override;
    void resetWorking() override;
    void refresh() override;
    void arrangeMain(const QRectF& area) override;

private:
    void picked();
    std::optional<Picks> examPicksOf(int round) const;
    bool right(const Picks& picks, const FormulaRound& round) const;
    void paintCentre(QPainter& p, const QRectF& r) const;

    std::vector<FormulaRound> m_rounds;
    Picks m_picks;
    bool m_wrong = false;
    std::map<int, Picks> m_examStore;

    FormulaBank* m_cationBank;
    RoundStageCard* m_centre;
    FormulaBank* m_anionBank;
};

// Draws the head of the centre card: "ЗОХИО:" and the compound's name; returns where the rest
// may start.
double paintFormulaTask(QPainter& p, const QRectF& r, const QString& name);
// The prompt while a side is unpicked: a pointing hand and "Хоёр талаас ионоо сонго".
void paintPickPrompt(QPainter& p, const QRectF& box);

// Registers the "formula_build" kind with the dispatcher.
void registerFormulaBuildKind();

}  // namespace zirvel
