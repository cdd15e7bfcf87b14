#include "app/features/duel/duel_result_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/duel/duel_hud_motion.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

constexpr quint32 kDark = 0xFF4F3E38;
constexpr quint32 kGrey = 0xFF7A6B63;

bool won(const DuelState& s)
{
    return s.result == QStringLiteral("win");
}

bool lost(const DuelState& s)
{
    return s.result == QStringLiteral("loss");
}

}  // namespace

QString duelOpponentName(const DuelState& state)
{
    if (state.opponent)
        return state.opponent->name;
    return zirvel::tr(QStringLiteral("Өрсөлдөгч"));
}

DuelResultLine duelOutcomeTitle(const DuelState& state)
{
    if (won(state))
        return {zirvel::tr(QStringLiteral("Та хожлоо!")), AppColors::readable(kDuelRight)};
    if (lost(state))
        return {zirvel::trArgs(QStringLiteral("{0} хожлоо"), {duelOpponentName(state)}),
                kDuelOppColor};
    return {zirvel::tr(QStringLiteral("Тэнцлээ")), kDark};
}

std::optional<QString> duelEndReasonLine(const DuelState& state)
{
    if (!state.endReason)
        return std::nullopt;
    const QString& r = *state.endReason;
    const bool win = won(state);
    QString source;
    if (r == QLatin1String("guessed"))
        source = QStringLiteral("Элементээ таалаа!");
    else if (r == QLatin1String("wrong_guess_limit"))
        source = QStringLiteral("Таах эрх дууслаа");
    else if (r == QLatin1String("puzzle_done"))
        source = QStringLiteral("Эвлүүлэг дууслаа!");
    else if (r == QLatin1String("rope"))
        source = win ? QStringLiteral("Олсоо бүрэн татлаа!")
                     : QStringLiteral("Олс түүн рүү бүрэн татагдлаа");
    else if (r == QLatin1String("memory_done"))
        source = QStringLiteral("Хос олох дууслаа!");
    else if (r == QLatin1String("xo_line"))
        source = win ? QStringLiteral("Гурвыг дараалууллаа!")
                     : QStringLiteral("Тэр гурвыг дараалууллаа");
    else if (r == QLatin1String("rounds_done"))
        source = QStringLiteral("Бүх раунд дууслаа");
    else if (r == QLatin1String("opponent_left_never_joined"))
        source = QStringLiteral("Өрсөлдөгч ирсэнгүй");
    else if (r == QLatin1String("both_disconnected"))
        source = QStringLiteral("Холболт тасарлаа");
    else if (r == QLatin1String("forfeit"))
        source = state.leaverAway ? QStringLiteral("Өрсөлдөгчийн холболт хэт удаан тасарлаа")
                                  : QStringLiteral("Өрсөлдөгч гарлаа");
    else if (r == QLatin1String("left"))
        source = state.leaverAway ? QStringLiteral("Холболт тань хэт удаан тасарсан тул хожигдлоо")
                                  : QStringLiteral("Та дуэлээс гарсан тул хожигдлоо");
    else
        return std::nullopt;
    return zirvel::tr(source);
}

int duelResultXp(const DuelState& state)
{
    if (state.xpGained)
        return *state.xpGained;
    const bool human = !(state.opponent && state.opponent->isBot);
    const bool measure = state.mode && *state.mode == DuelMode::measure;
    return won(state) && human && !measure ? 15 : 0;
}

QString duelXpText(const DuelState& state)
{
    const int xp = duelResultXp(state);
    if (xp >= 1)
        return zirvel::trArgs(QStringLiteral("+{0} XP"), {QString::number(xp)});
    if (state.opponent && state.opponent->isBot && won(state))
        return zirvel::tr(QStringLiteral("Ботын эсрэг ялалт XP-д тооцогдохгүй"));
    return zirvel::tr(QStringLiteral("XP өөрчлөгдөөгүй"));
}

bool duelRematchLocked(const DuelState& state)
{
    return state.rematchDead || state.rematchMine;
}

std::optional<DuelResultLine> duelRematchLine(const DuelState& state)
{
    // The end-reason line already says that one side left.
    if (state.rematchDead && (state.endReason == QStringLiteral("forfeit")
                              || state.endReason == QStringLiteral("left")))
        return std::nullopt;
    // The match ended as it should; the other side has only gone on from its result.
    if (state.rematchDead)
        return DuelResultLine{zirvel::tr(QStringLiteral("Өрсөлдөгч дахин тоглохгүй")), kGrey};
    if (state.rematchMine) {
        if (state.rematchTheirs)
            return std::nullopt;
        return DuelResultLine{zirvel::tr(QStringLiteral("Хүлээж байна…")), kDark};
    }
    if (state.rematchTheirs)
        return DuelResultLine{zirvel::trArgs(QStringLiteral("{0} дахин тоглохыг хүсэж байна!"),
                                             {duelOpponentName(state)}),
                              AppColors::readable(kDuelRight)};
    return std::nullopt;
}

QString duelTournamentLine(const DuelState& state, bool replayReady)
{
    if (won(state)) {
        if (state.tournament && state.tournament->label == QStringLiteral("Финал"))
            return zirvel::tr(QStringLiteral("Баяр хүргэе — та аварга боллоо!"));
        return zirvel::tr(QStringLiteral("Та дараагийн шатанд гарлаа!"));
    }
    if (lost(state))
        return zirvel::tr(QStringLiteral("Энэ удаад тэмцээнээс хасагдлаа."));
    if (replayReady)
        return zirvel::tr(QStringLiteral("Тэнцлээ — дахин тоглоно. Хүлээх өрөөнд ороорой."));
    return zirvel::tr(QStringLiteral("Тэнцлээ — дахин тоглолт бэлтгэгдэж байна…"));
}

DuelIntroLook duelIntroLook(double t, bool win)
{
    using namespace platform::time::curves;
    DuelIntroLook look;
    if (t >= 1)
        return look;
    t = std::max(t, 0.0);
    const double title = std::min(t / 0.2, 1.0);
    look.titleOpacity = title;
    look.titleScale = 1 + 0.3 * (1 - easeOut(title));
    look.countShare = easeOut(std::min(t / 0.65, 1.0));
    if (win && t > 0.6 && t < 0.9)
        look.hop = 10 * std::sin((t - 0.6) * std::numbers::pi / 0.3);
    const double pop = std::clamp((t - 0.65) / 0.3, 0.0, 1.0);
    look.popOpacity = pop;
    look.popScale = 0.3 + 0.7 * easeOutBack(pop);
    return look;
}

int duelIntroCount(int score, double share)
{
    return int(std::lround(std::max(0, score) * share));
}

DuelStampLook duelStampLook(double t, bool reduceMotion)
{
    t = std::clamp(t, 0.0, 1.0);
    constexpr double s = 1000.0 / kDuelStampMs;
    const double in = reduceMotion ? 1.0 : std::min(t / 0.35, 1.0);
    const double out = t < s ? 1.0 : std::clamp(1.0 - (t - s) / (1.0 - s), 0.0, 1.0);
    DuelStampLook look;
    look.veilOpacity = 0.6 * out;
    look.stampOpacity = std::min(in, out);
    look.scale = 1.7 - 0.7 * platform::time::curves::easeOutBack(in);
    return look;
}

}  // namespace zirvel
