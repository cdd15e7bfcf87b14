#include "app/features/activities/content/colour/ion_colour_quiz_model.h"

namespace zirvel {

namespace {

IonColour opt(const char* name, QRgb colour)
{
    return {{}, QString::fromUtf8(name), colour};
}

// The right option is the ion's entry of the shared colour table, placed at `right`.
IonQuizRound makeRound(const char* ion, int right, IonColour a, IonColour b, IonColour c)
{
    IonQuizRound r;
    r.ion = QString::fromUtf8(ion);
    r.right = right;
    const IonColour* entry = ionColourOf(r.ion);
    std::array<IonColour, 3> others{a, b, c};
    int next = 0;
    for (int i = 0; i < 4; ++i)
        r.options[size_t(i)] =
            i == right ? IonColour{{}, entry->colourName, entry->colour} : others[size_t(next++)];
    return r;
}

}  // namespace

const QList<IonQuizRound>& IonColourQuizModel::rounds()
{
    const QRgb blue = 0xFF4A90D9, pink = 0xFFE57FA3, yellow = 0xFFF2C41D, green = 0xFF4CAF7D,
               darkGreen = 0xFF2E7D5B, orange = 0xFFE8743B, brown = 0xFFC87137, purple = 0xFF7B1FA2,
               paleGreen = 0xFFA8CDA8;
    static const QList<IonQuizRound> table{
        makeRound("Co²⁺", 1, opt("цэнхэр", blue), opt("шар", yellow), opt("ногоон", green)),
        makeRound("Cu²⁺", 2, opt("ягаан", pink), opt("улбар шар", orange),
                  opt("ногоон", darkGreen)),
        makeRound("Fe²⁺", 0, opt("шар хүрэн", brown), opt("гүн ягаан", purple),
                  opt("цэнхэр", blue)),
        makeRound("Ni²⁺", 3, opt("шар хүрэн", brown), opt("цэнхэр", blue), opt("ягаан", pink)),
        makeRound("Fe³⁺", 1, opt("ногоон", green), opt("цэнхэр", blue), opt("гүн ягаан", purple)),
        makeRound("CrO₄²⁻", 2, opt("цэнхэр", blue), opt("ногоон", darkGreen), opt("ягаан", pink)),
        makeRound("Cr₂O₇²⁻", 0, opt("гүн ягаан", purple), opt("цайвар ногоон", paleGreen),
                  opt("цэнхэр", blue)),
        makeRound("MnO₄⁻", 3, opt("ногоон", green), opt("улбар шар", orange), opt("цэнхэр", blue)),
        makeRound("Cr³⁺", 1, opt("шар", yellow), opt("гүн ягаан", purple), opt("цэнхэр", blue)),
        makeRound("Mn²⁺", 2, opt("цэнхэр", blue), opt("шар", yellow), opt("ногоон", green)),
        makeRound("Zn²⁺", 3, opt("ягаан", pink), opt("цэнхэр", blue), opt("ногоон", darkGreen)),
    };
    return table;
}

bool IonColourQuizModel::pick(int option)
{
    if (m_feedback == FeedbackState::correct || option < 0 || option > 3)
        return false;
    m_choice = option;
    m_markedWrong.reset();
    if (m_feedback == FeedbackState::wrong)
        m_feedback = FeedbackState::none;
    return true;
}

IonColourQuizModel::Press IonColourQuizModel::pressDone(bool inExam)
{
    const bool right = m_choice == current().right;
    if (inExam) {
        const int c = m_examCorrect + (right ? 1 : 0);
        if (!m_choice || m_round >= kRounds - 1) {
            m_reported = c;
            return Press::examReport;
        }
        m_examCorrect = c;
        ++m_round;
        m_choice.reset();
        return Press::nothing;
    }
    if (m_feedback == FeedbackState::correct)
        return Press::nothing;
    if (right) {
        m_feedback = FeedbackState::correct;
        return m_round >= kRounds - 1 ? Press::finishAfterPraise : Press::praise;
    }
    m_feedback = FeedbackState::wrong;
    m_markedWrong = m_choice;
    return Press::wrong;
}

void IonColourQuizModel::praiseOver()
{
    if (m_feedback != FeedbackState::correct)
        return;
    m_feedback = FeedbackState::none;
    if (m_round >= kRounds - 1)
        return;
    ++m_round;
    m_choice.reset();
}

void IonColourQuizModel::wrongOver()
{
    if (m_feedback == FeedbackState::wrong)
        m_feedback = FeedbackState::none;
}

}  // namespace zirvel
