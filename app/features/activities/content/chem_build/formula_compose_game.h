#pragma once
// The formula compose game: each round names an ionic compound; the learner picks a cation and
// an anion and sets how many of each the formula takes (1 to 6) while the live formula and the
// total charge follow; the check button judges ions and counts together.
#include "app/features/activities/content/round/formula_bank.h"

#include <map>

namespace zirvel {

struct ComposeRound {
    static constexpr int kMaxCount = 6;
    // None without a name, with a key that names no ion, or with a count that is not a whole
    // number from 1 to 6 (texts and fractions included).
    static std::optional<ComposeRound> fromMap(const boost::json::object& m);

    QString name;
    int nCat = 1;
    int nAn = 1;
    const FbIon* cation = nullptr;
    const FbIon* anion = nullptr;
    std::vector<const FbIon*> cationBank;
    std::vector<const FbIon*> anionBank;
};

class FormulaComposeGame : public RoundGame {
    Q_OBJECT
public:
    struct Answer {
        const FbIon* cation = nullptr;
        const FbIon* anion = nullptr;
        int nCat = 1;
        int nAn = 1;
    };

    FormulaComposeGame(QString title, QString successLabel, std::vector<ComposeRound> rounds,
                       ActivityGameInputs inputs, QGraphicsWidget* backButton,
                       QGraphicsItem* parent = nullptr);
    ~FormulaComposeGame() override;

    void pickCation(const FbIon* ion);
    void pickAnion(const FbIon* ion);
    // A stepper press: -1, 0 or +1 for each side.
    void bump(int cat, int an);
    // Judges the current round (DONE does, outside an exam): right opens the next round after
    // the hold; wrong turns the card red, with the reason under the formula, until the next change.
    void check();

    const ComposeRound& current() const;
    const Answer& answer() const { return m_answer; }
    bool wrong() const { return m_wrong; }
    // Why the checked answer is wrong, translated; empty while no wrong answer shows.
    QString wrongReason() const;
    // The formula as the counts write it, never reduced; empty while a side is unpicked.
    QString liveFormula() const;
    // "Цэнэг: ?", "Цэнэг тэнцлээ ✓" or "Цэнэг: {0}" with the signed total, translated.
    QString chargeBadge() const;
    bool canCheck() const;

protected:
    bool examTouched(int round) const override;
    bool examCorrect(int round) const override;
    void storeWorking() override;
    void loadWorking() override;
    void resetWorking() override;
    void refresh() override;
    void arrangeMain(const QRectF& area) override;
    void donePressed() override;

private:
    std::optional<Answer> examAnswerOf(int round) const;
    void clearWrongFeedback();
    void paintCentre(QPainter& p, const QRectF& r) const;
    // The minus, count and plus of the cation (0) or anion (1) stepper.
    QRectF stepperBox(int side) const;

    std::vector<ComposeRound> m_rounds;
    Answer m_answer;
    bool m_wrong = false;
    std::map<int, Answer> m_examStore;

    FormulaBank* m_cationBank;
    RoundStageCard* m_centre;
    FormulaBank* m_anionBank;
    // Minus and plus of the cation and the anion stepper.
    std::array<RoundTapBox*, 4> m_steps{};
    QRectF m_stepRow;
};

// Registers the "formula_compose" kind with the dispatcher.
void registerFormulaComposeKind();

}  // namespace zirvel
