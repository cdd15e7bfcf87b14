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

QString exTaskText(ExTask task)
{
    switch (task) {
    case ExTask::debt:
        return exText("Спринт гүйснээс 2 минутын дараа аль нь тайван үеийнхээс их хэвээр байх вэ? "
                      "Эхлээд таамаглаж, яагаад гэдгийг сонгоод спринт гүй.");
    case ExTask::threshold:
        return exText("«Дасгалгүй» хүн сүүний хүчил өсгөхгүйгээр 3 минут үргэлжлүүлж чадах хамгийн "
                      "хурдан үйлдлийг ол. Жигд ба хурдан гүйлтийг 3 минут туршаад харьцуул.");
    case ExTask::muscle:
        return exText("Хүчилтөрөгчийг багасгаад булчинг агшаа: сүүний хүчил үүсч, ГФА цөөн болохыг "
                      "хар. Дараа нь хүчилтөрөгчтэй амрааж, сүүний хүчил алга болтол хүлээ.");
    case ExTask::recovery:
        return exText("Тайван үеийн судасны цохилтоо 15 секунд тоол. 4 минут гүйгээд минут бүр "
                      "тоолж, хэдэн минутын дараа тайван үеийн хэмжээнд буцахыг ол.");
    case ExTask::compare:
        break;
    }
    return exText("А (дасгалтай), Б (дасгалгүй) хоёрын сэргэлтийг хоёуланг нь хэмжиж, хэн нь тайван "
                  "үеийн хэмжээндээ түрүүлж буцахыг харьцуул.");
}

namespace {

QString minuteText(std::optional<int> minute)
{
    return minute ? QString::number(*minute) : QStringLiteral("?");
}

}  // namespace

QString exTaskSuccess(ExTask task, std::optional<int> whoMinute, std::optional<int> aMinute,
                      std::optional<int> bMinute)
{
    switch (task) {
    case ExTask::debt:
        return exText("Зөв! Булчин зогсож, ГФА-ийн хэрэгцээ тайван үеийнх болсон ч амьсгал, цохилт "
                      "их хэвээр: хүчилтөрөгчийн өрийг төлж байна.");
    case ExTask::threshold:
        return exText("Оллоо: жигд гүйлтэд хүчилтөрөгч хүрэлцэж сүүний хүчил бага хэвээр, хурдан "
                      "гүйлтэд хүрэлцэхгүй тул анаэроб амьсгал нэмэгдэв.");
    case ExTask::muscle:
        return exText("Хүчилтөрөгчгүй үед глюкоз сүүний хүчил болж 2 ГФА өгөв; амрахад сүүний хүчил "
                      "хүчилтөрөгчийн тусламжтай зайлуулагдлаа — өр төлөгдөв.");
    case ExTask::recovery:
        return exTextArgs("Судасны цохилт {0}-р минутад тайван үеийн хэмжээндээ буцлаа. Хүснэгт, "
                          "график бэлэн.",
                          {minuteText(whoMinute)});
    case ExTask::compare:
        break;
    }
    return exTextArgs("А {0}-р минутад, Б {1}-р минутад буцсан: тогтмол дасгал хийдэг хүн хурдан "
                      "сэргэнэ.",
                      {minuteText(aMinute), minuteText(bMinute)});
}

QString exGuessResult(ExGuessOutcome outcome)
{
    switch (outcome) {
    case ExGuessOutcome::none:
        return {};
    case ExGuessOutcome::right:
        return exText(" Чиний таамаг зөв!");
    case ExGuessOutcome::wrong:
        break;
    }
    return exText(" Чиний таамаг өөр байв.");
}

QString exMissText(const ExCount& count)
{
    return exTextCount("Чи {0} тоолсон, {1} цохилт байв — дахин тоол.", count.actual,
                       {QString::number(count.counted), QString::number(count.actual)});
}

QString exCheckHint(const ExCheck& check)
{
    if (check.ok || !check.hint)
        return {};
    switch (*check.hint) {
    case ExHint::chooseSprint:
        return exText("«Спринт»-ийг сонго.");
    case ExHint::guessFirst:
        return exText("Эхлээд аль нь өндөр хэвээр байхыг, яагаад гэдгийг таамагла.");
    case ExHint::startedUnguessed:
        return exText("Таамаглаагүй эхэлсэн — «Дахин» дараад эхлээд таамагла.");
    case ExHint::pressStart:
        return exText("«Эхлүүлэх» дараад зогссоноос хойш 2\u00A0минут ажигла.");
    case ExHint::watchTwoMinutes:
        return exText("Зогссоноос хойш 2\u00A0минут хүртэл ажигла.");
    case ExHint::guessAgain:
        return exTextArgs("2\u00A0минутын дараа амьсгал {0} хэвээр, булчингийн ГФА-ийн хэрэгцээ "
                          "тайван үеийнх. Дахин таамаглаад оролд.",
                          {QString::number(check.value)});
    case ExHint::chooseUntrained:
        return exText("«Дасгалгүй» хүнийг сонго.");
    case ExHint::jogThreeMinutes:
        return exText("Жигд гүйлтийг 3\u00A0минут гүйлгээд сүүний хүчлийг ажигла.");
    case ExHint::nowJog:
        return exText("Хурдан гүйлтэд сүүний хүчил өслөө. Одоо жигд гүйлтийг 3\u00A0минут турш.");
    case ExHint::nowFast:
        return exText("Жигд гүйлтэд сүүний хүчил бага хэвээр. Одоо хурдан гүйлтийг 3\u00A0минут "
                      "турш.");
    case ExHint::lowerOxygen:
        return exText("Хүчилтөрөгчийг 50%-иас бага болгоод «Агшаах» дар.");
    case ExHint::contract:
        return exText("«Агшаах» дараад сүүний хүчил үүсэхийг хар.");
    case ExHint::nowRest:
        return exText("Одоо «Амраах» дар.");
    case ExHint::waitCleared:
        return exText("Сүүний хүчил алга болтол хүлээ.");
    case ExHint::raiseOxygen:
        return exText("Хүчилтөрөгчийг 50%-иас их болгоод амраа.");
    case ExHint::countMissed:
        return exMissText(ExCount{check.value, check.actual, false});
    case ExHint::startCounting:
        return exText("«Тоолж эхлэх» дараад цохилт бүрт «+1» дар.");
    case ExHint::runFourMinutes:
        return exText("«4\u00A0минут гүйх» дар.");
    case ExHint::keepCounting:
        return exText("Минут бүр тоолсоор байгаарай («Найз тоолно» ч болно).");
    case ExHint::newMeasure:
        return exText("«Шинээр» дараад дахин хэмж.");
    case ExHint::countAfterByHand:
        return exText("Гүйлтийн дараах цохилтыг гараараа тоол.");
    case ExHint::measureBoth:
        return exText("А ба Б хоёрыг тус бүр хэмж («Найз тоолно» ч болно).");
    case ExHint::measureA:
        return exText("Одоо «А: дасгалтай»-г хэмж.");
    case ExHint::measureB:
        break;
    }
    return exText("Одоо «Б: дасгалгүй»-г хэмж.");
}

QString exClock(double seconds)
{
    const int whole = seconds > 0 ? static_cast<int>(std::floor(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace zirvel::exercise
