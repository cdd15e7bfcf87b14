#include "app/features/duel/duel_waiting_face.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/duel/duel_clock.h"

namespace zirvel {

QString duelSpanText(std::chrono::milliseconds span, const QString& minutesText,
                     const QString& secondsText)
{
    const qint64 ms = span.count();
    if (ms >= 60000 && ms % 60000 == 0)
        return zirvel::trArgs(minutesText, {QString::number(ms / 60000)});
    return zirvel::trArgs(secondsText, {QString::number(ms / 1000)});
}

DuelWaitingFace duelWaitingFace(const DuelState& state, std::chrono::milliseconds elapsed)
{
    DuelWaitingFace face;
    const QString clock = duelClock(elapsed);
    const bool searching = state.phase == DuelPhase::searching;
    const bool searchingHuman = searching && !state.vsBot;
    const std::optional<std::chrono::milliseconds> offerAfter =
        searchingHuman ? state.queueOfferAfter : std::nullopt;
    const bool offerDue = offerAfter && elapsed >= *offerAfter;
    const bool showOffer = offerDue && !state.queueWaitMore;

    face.botButton = offerDue;
    face.waitMoreButton = showOffer;
    face.wideCancel = !offerDue;
    if (searchingHuman)
        face.other = DuelWaitingOther::searching;
    else if (state.phase == DuelPhase::inviteSent && state.inviteeName)
        face.other = DuelWaitingOther::invitee;

    const QString seeking = zirvel::trArgs(QStringLiteral("Өрсөлдөгч хайж байна · {0}"), {clock});
    if (searching && showOffer) {
        face.title = zirvel::trArgs(QStringLiteral("Хүн хараахан олдсонгүй · {0}"), {clock});
        face.hint = zirvel::tr(QStringLiteral(
            "Боттой тоглох уу, дахин хүлээх үү? Ботын эсрэг ялалт XP-д тооцогдохгүй."));
    } else if (searching && offerDue) {
        face.title = seeking;
        if (state.queueMaxAfter)
            face.hint = duelSpanText(
                *state.queueMaxAfter,
                QStringLiteral("Хүн ормогц тоглолт шууд эхэлнэ. {0} минутад хүн олдохгүй бол бот "
                               "тоглогч орно."),
                QStringLiteral("Хүн ормогц тоглолт шууд эхэлнэ. {0} секундэд хүн олдохгүй бол бот "
                               "тоглогч орно."));
        else
            face.hint = zirvel::tr(QStringLiteral("Хүн ормогц тоглолт шууд эхэлнэ."));
    } else if (searching && offerAfter) {
        face.title = seeking;
        face.hint = duelSpanText(
            *offerAfter,
            QStringLiteral("{0} минутад хүн олдохгүй бол боттой тоглох эсэхээ сонгоно."),
            QStringLiteral("{0} секундэд хүн олдохгүй бол боттой тоглох эсэхээ сонгоно."));
    } else if (searchingHuman) {
        face.title = seeking;
        face.hint = zirvel::tr(QStringLiteral("15 секундэд хүн олдохгүй бол бот тоглогч орно "
                                              "(ботын эсрэг ялалт XP-д тооцогдохгүй)."));
    } else if (state.phase != DuelPhase::inviteSent) {
        face.title = zirvel::tr(QStringLiteral("Дуэл эхэлж байна…"));
    } else if (!state.inviteeName) {
        face.title = zirvel::trArgs(QStringLiteral("{0} · {1}"),
                                    {zirvel::tr(QStringLiteral("Хариуг хүлээж байна…")), clock});
        face.hint = zirvel::tr(QStringLiteral("Урилга 60 секундын дараа цуцлагдана."));
    } else {
        face.title =
            zirvel::trArgs(QStringLiteral("{0}-д урилга илгээлээ · {1}"), {*state.inviteeName, clock});
        face.hint = zirvel::trArgs(
            QStringLiteral("{0} 60 секундэд зөвшөөрөхгүй бол урилга цуцлагдана."),
            {*state.inviteeName});
    }
    return face;
}

QList<DuelDash> duelPlaceholderDashes()
{
    QList<DuelDash> dashes;
    for (int k = 0; k < 18; ++k)
        dashes.append({k * 20.0, 9.0});
    return dashes;
}

}  // namespace zirvel
