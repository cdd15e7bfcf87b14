#pragma once
// The element passport: one element a round, named by symbol and name; the learner fills in its
// atomic number, period, group and valence electrons from rows of option chips, and a right
// passport reveals the element's electron configuration and its Lewis dot picture.
#include "app/features/activities/content/round/round_game_frame.h"

#include <array>
#include <map>

namespace zirvel {

struct PassportRound {
    enum Field { z, period, group, valence };

    // None when a required value is missing, blank or (for the numbers) not a whole number.
    static std::optional<PassportRound> fromMap(const boost::json::object& m);
    // The right value as its chip shows it.
    const QString& right(Field f) const { return rights[size_t(f)]; }

    QString name;
    QString symbol;
    int valenceCount = 0;
    QString config;
    std::array<QString, 4> rights;
    // The chips of each field in content order, the right value first when the list lacked it.
    std::array<QStringList, 4> options;
};

class ElementPassportGame : public RoundGame {
    Q_OBJECT
public:
    static constexpr int kWrongMs = 900;
    static constexpr int kExamAdvanceMs = 900;

    ElementPassportGame(QString title, QString successLabel, std::vector<PassportRound> rounds,
                        ActivityGameInputs inputs, QGraphicsWidget* backButton,
                        QGraphicsItem* parent = nullptr);
    ~ElementPassportGame() override;

    void pick(PassportRound::Field field, const QString& value);

    const PassportRound& current() const;
    const std::optional<QString>& choice(PassportRound::Field f) const
    {
        return m_choices[size_t(f)];
    }
    bool isWrong(PassportRound::Field f) const { return m_wrong.contains(int(f)); }
    int correctFields() const;
    int examScore() const;
    // How far the reveal panel shows the solved round's picture (0 locked, 1 open).
    double revealShown() const { return m_revealShown.value(); }

protected:
    bool examTouched(int) const override { return false; }
    // Its rounds keep no working answers to read: it asks from the first press on.
    bool holdsAnswers() const override { return ActivityGame::holdsAnswers(); }
    bool examCorrect(int) const override { return false; }
    void storeWorking() override {}
    void loadWorking() override { resetWorking(); }
    void resetWorking() override;
    void refresh() override;
    void arrangeMain(const QRectF& area) override;
    void donePressed() override;

private:
    void checkRound();
    void rebuildChips();
    void paintCard(QPainter& p, const QRectF& r) const;
    void paintReveal(QPainter& p, const QRectF& r) const;

    std::vector<PassportRound> m_rounds;
    std::array<std::optional<QString>, 4> m_choices;
    QSet<int> m_wrong;
    std::map<int, int> m_examStore;

    RoundPanel* m_card;
    RoundPanel* m_reveal;
    std::array<std::vector<RoundTapBox*>, 4> m_chips;
    std::array<QRectF, 4> m_rowBoxes;
    int m_chipsRound = -1;
    platform::ui::AnimatedValue<double> m_revealShown{0, std::chrono::milliseconds(280)};
};

// Registers the "element_passport" kind with the dispatcher.
void registerElementPassportKind();

}  // namespace zirvel
