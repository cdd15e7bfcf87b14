#include "app/features/simulators/sims/exercise/model/ex_texts.h"

#include "app/features/simulators/sims/exercise/model/ex_text.h"

#include <cmath>

namespace zirvel::exercise {

QString exActivityName(ExActivity activity)
{
    switch (activity) {
    case ExActivity::rest:
        return exText("Тайван");
    case ExActivity::walk:
        return exText("Алхах");
    case ExActivity::jog:
        return exText("Жигд гүйлт");
    case ExActivity::fast:
        return exText("Хурдан гүйлт");
    case ExActivity::sprint:
        break;
    }
    return exText("Спринт");
}

QString exPersonName(ExPerson person)
{
    return person == ExPerson::trained ? exText("Дасгалтай") : exText("Дасгалгүй");
}

QString exSweatWord(double sweat)
{
    if (sweat < 0.08)
        return exText("үгүй");
    if (sweat < 0.35)
        return exText("бага");
    if (sweat >= 0.65)
        return exText("их");
    return exText("дунд");
}

QString exLacticWord(double percent)
{
    if (percent < 5)
        return exText("бага");
    if (percent >= 35)
        return exText("их");
    return exText("дунд");
}

QString exGuessWhichName(ExGuessWhich which)
{
    return which == ExGuessWhich::breathing ? exText("Амьсгал") : exText("ГФА-ийн хэрэгцээ");
}

QString exGuessWhyName(ExGuessWhy why)
{
    return why == ExGuessWhy::repay ? exText("Өрийг төлнө") : exText("Булчин ажиллана");
}

QString exClock(double seconds)
{
    const int whole = seconds > 0 ? static_cast<int>(std::floor(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace zirvel::exercise
