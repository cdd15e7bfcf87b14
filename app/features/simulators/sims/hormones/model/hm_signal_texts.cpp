#include "app/features/simulators/sims/hormones/model/hm_signal_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"

#include <algorithm>

namespace zirvel::hormones {

namespace {

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

struct CompareSource {
    const char* label;
    const char* nerve;
    const char* hormone;
};

constexpr CompareSource kCompare[kHmCompareRows] = {
    {"Дохио", "цахилгаан импульс", "химийн бодис"},
    {"Зөөх зам", "нейрон", "цус"},
    {"Хурд", "миллисекундэд", "секунд, минут, цагаар"},
    {"Хүрээ", "тодорхой булчин, булчирхай", "рецептортой олон эс"},
    {"Үргэлжлэх хугацаа", "богино", "удаан"},
};

constexpr int kSpeedRow = 2;
constexpr int kDurationRow = 4;

// The time stays on one line with its unit, and the dot never starts a line.
QString withTime(const QString& entry, double seconds)
{
    QString time = hmTimeText(seconds);
    time.replace(QChar(' '), QChar(0x00A0));
    return entry + QChar(0x00A0) + QString::fromUtf8("· ") + time;
}

}  // namespace

bool hmNerveShown(const HmSignalRun* run)
{
    return run && run->nerveArrived();
}

bool hmHormoneShown(const HmSignalRun* run)
{
    return run && run->hormoneReached();
}

double hmFirstEffectArrive()
{
    double first = hmEffectArrive(HmEffect(0));
    for (int e = 1; e < kHmEffects; ++e)
        first = std::min(first, hmEffectArrive(HmEffect(e)));
    return first;
}

HmCompareRow hmCompareRow(int row, const HmSignalRun* run, bool times)
{
    const CompareSource& source = kCompare[std::clamp(row, 0, kHmCompareRows - 1)];
    const QString unknown = QStringLiteral("?");
    QString nerve = say(source.nerve);
    QString hormone = say(source.hormone);
    if (!times) {
    } else if (row == kSpeedRow) {
        nerve = withTime(nerve, kHmNerveArrive);
        hormone = withTime(hormone, hmFirstEffectArrive());
    } else if (row == kDurationRow) {
        nerve = withTime(nerve, kHmNerveEnd - kHmNerveArrive);
        hormone = withTime(hormone, kHmEffectEnd - hmFirstEffectArrive());
    }
    return {say(source.label), hmNerveShown(run) ? nerve : unknown, hmHormoneShown(run) ? hormone : unknown};
}

QStringList hmComparePage(int row, const HmSignalRun* run)
{
    const HmCompareRow shown = hmCompareRow(row, run);
    return {bioTextArgs(QString::fromUtf8("Мэдрэлийн: {0}."), {shown.nerve}),
            bioTextArgs(QString::fromUtf8("Дааврын: {0}."), {shown.hormone})};
}

bool hmEffectReached(HmEffect effect, const HmSignalRun* run)
{
    return run && run->t >= hmEffectArrive(effect);
}

QString hmEffectShown(HmEffect effect, bool reached)
{
    return reached ? hmEffectRowText(effect) : hmEffectName(effect);
}

QString hmEffectPage(HmEffect effect)
{
    return hmEffectText(effect) + QStringLiteral(".");
}

QString hmTableRowShort(HmHormone hormone, bool released)
{
    return hmHormoneName(hormone) + QString::fromUtf8(" → ") +
           (released ? bioText(QString::fromUtf8(hmInfo(hormone).targetText)) : QStringLiteral("?"));
}

QString hmTablePage(HmHormone hormone, bool released)
{
    return released ? hmRowText(hormone) : hmRowUnknownText(hormone);
}

}  // namespace zirvel::hormones
