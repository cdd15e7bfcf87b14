#pragma once
// The flame test bench: ethanol and metal salts dripped onto a fire-proof dish under a burette,
// the ethanol lit, and the flame taking the colour of the salt dripped last; and the quiz of ten
// questions that burns a hidden salt's flame and asks for its metal ion among four choices.
// Plain state and rules; the screen reads the derived values and the stage inputs.
#include <QColor>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::ft {

struct FtSalt {
    QString id;
    QString formula;    // shown on the tile and in the amounts card
    QString name;       // Mongolian name of the salt, under the formula
    QString ion;        // the metal ion, a quiz choice's label
    QString element;    // the element's Mongolian name, under the ion on a quiz choice
    QString colorName;  // the flame colour's name in this lab's words
    quint32 color;      // the ion's flame colour, from the chemistry kit's flame table
    QString note;       // why the flame has that colour, shown once it burns
};

// The eight salts in tray order.
const std::vector<FtSalt>& ftSalts();
// The salt with this id; nullptr for an id that is not in the table.
const FtSalt* ftSaltById(const QString& id);

inline const QString kFtEthanol = QStringLiteral("ethanol");
inline constexpr quint32 kFtEthanolFlame = 0xFF3355E8;   // a clean ethanol flame, the tile's bar
inline constexpr quint32 kFtEthanolLiquid = 0xFF9FC1FF;  // ethanol in the burette
inline constexpr int kFtQuestions = 10;
// A burette drop, 0.05 mL. Ethanol's drop holds 0.05 mL × 0.789 g/mL ÷ 46.07 g/mol (CRC) of it;
// a salt's drop is of a 1 mol/L solution.
inline constexpr double kFtDropMl = 0.05;
inline constexpr double kFtEthanolMmolPerDrop = kFtDropMl * 0.789 / 46.07 * 1000.0;
inline constexpr double kFtSaltMmolPerDrop = kFtDropMl * 1.0;
// A drop's worth of ethanol burns away in five seconds on the open dish.
inline constexpr double kFtEthanolDropsPerSecond = 0.2;

// What the stage painter is given, worked out from the state (the colour before its glide).
struct FtStageInputs {
    bool lit = false;
    quint32 color = kFtEthanolFlame;
    bool spark = false;
    int ethanol = 0;
    int saltDrops = 0;
    quint32 speckColor = 0xFFFFFFFF;
    quint32 buretteColor = kFtEthanolLiquid;
    quint32 dropColor = kFtEthanolLiquid;
    bool showPool = false;
    friend bool operator==(const FtStageInputs&, const FtStageInputs&) = default;
};

struct FtAmountRow {
    QString formula;  // a source text (formulas pass through the table too)
    QString amount;   // "{0} моль" filled in and translated
};

class FlameTestLab {
public:
    // `rng` draws the quiz; it must outlive the lab.
    explicit FlameTestLab(platform::app::RandomSource& rng);

    // Lab actions; each does nothing while the quiz is on.
    void drip();
    void ignite();
    // The lit ethanol burns for `seconds`: the dish loses it at a steady rate and the flame goes
    // out with the last of it. Nothing while unlit or in the quiz.
    void burn(double seconds);
    void wash();
    void setTab(int tab);
    void select(const QString& id);

    // Quiz actions.
    void toggleQuiz();
    void answer(const QString& saltId);
    void next();
    void restartQuiz();

    const QString& selected() const { return m_selected; }
    int tab() const { return m_tab; }
    // The ethanol left on the dish in whole drops (a part drop counts as one) and in mmol.
    int ethanol() const;
    double ethanolMmol() const { return m_ethanol * kFtEthanolMmolPerDrop; }
    int amountOf(const QString& id) const;
    const std::optional<QString>& lastSaltId() const { return m_lastSaltId; }
    bool lit() const { return m_lit; }
    bool quiz() const { return m_quiz; }

    const FtSalt* lastSalt() const;
    quint32 flameColor() const;
    quint32 loadedColor() const;
    quint32 speckColor() const;
    int totalSalt() const;
    bool spark() const;
    // The explanation beside the dot, translated.
    QString explain() const;
    // Ethanol first, then the salts on the dish in table order.
    std::vector<FtAmountRow> amountRows() const;
    FtStageInputs stageInputs() const;

    int questionIndex() const { return m_qIndex; }
    int score() const { return m_score; }
    bool done() const { return m_done; }
    const FtSalt* target() const { return m_target; }
    const std::vector<const FtSalt*>& choices() const { return m_choices; }
    const std::optional<QString>& picked() const { return m_picked; }
    bool answered() const { return m_picked.has_value(); }
    // The line under the choices, translated; and whether it tells a right answer.
    QString feedback() const;
    bool answeredRight() const;

private:
    void newQuestion();

    platform::app::RandomSource& m_rng;
    QString m_selected = kFtEthanol;
    int m_tab = 0;
    double m_ethanol = 0;  // drops
    std::map<QString, int> m_amounts;
    std::optional<QString> m_lastSaltId;
    bool m_lit = false;
    bool m_quiz = false;

    int m_qIndex = 0;
    int m_score = 0;
    bool m_done = false;
    const FtSalt* m_target = nullptr;
    std::vector<const FtSalt*> m_choices;
    std::optional<QString> m_picked;
};

// The colour `c` mixed `share` of the way towards white.
quint32 ftTowardsWhite(quint32 c, double share);
// An amount in mmol, translated: "{0} ммоль".
QString ftMmolText(double mmol);

}  // namespace zirvel::ft
