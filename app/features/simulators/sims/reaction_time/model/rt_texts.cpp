#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::reaction_time {

std::pair<QString, QString> rtConditionNames(RtFactor factor)
{
    switch (factor) {
    case RtFactor::practice:
        return {bioSay("Эхний 5"), bioSay("Сүүлийн 5")};
    case RtFactor::distraction:
        return {bioSay("Сарниулагчгүй"), bioSay("Сарниулагчтай")};
    case RtFactor::hand:
        return {bioSay("Давуу гар"), bioSay("Нөгөө гар")};
    case RtFactor::signal:
        break;
    }
    return {bioSay("Хараа"), bioSay("Сонсгол")};
}

QString rtConditionHint(std::optional<RtFactor> factor, bool second)
{
    if (factor == RtFactor::hand)
        return second ? bioSay("Нөгөө гараараа дар") : bioSay("Бичдэг гараараа дар");
    if (factor == RtFactor::distraction && second)
        return bioSay("Толгойдоо бод:");
    if (factor == RtFactor::signal && second)
        return bioSay("Шугам харагдахгүй — дуу гарахад дар");
    return bioSay("Шугам унахад дар");
}

QString rtFactorName(RtFactor factor)
{
    switch (factor) {
    case RtFactor::practice:
        return bioSay("Давталт");
    case RtFactor::distraction:
        return bioSay("Анхаарал сарниулагч");
    case RtFactor::hand:
        return bioSay("Гар (давуу / нөгөө)");
    case RtFactor::signal:
        break;
    }
    return bioSay("Дохионы төрөл");
}

QString rtFactorQuestion(RtFactor factor)
{
    switch (factor) {
    case RtFactor::practice:
        return bioSay("Давталт урвалын хугацааг богиносгодог уу?");
    case RtFactor::distraction:
        return bioSay("Анхаарал сарниулахад урвалын хугацаа өөрчлөгдөх үү?");
    case RtFactor::hand:
        return bioSay("Давуу ба нөгөө гарын урвалын хугацаа ялгаатай юу?");
    case RtFactor::signal:
        break;
    }
    return bioSay("Хараа ба сонсголын урвалын хугацаа ялгаатай юу?");
}

QString rtRoleName(RtRole role)
{
    switch (role) {
    case RtRole::change:
        return bioSay("Өөрчилнө");
    case RtRole::measure:
        return bioSay("Хэмжинэ");
    case RtRole::keep:
        break;
    }
    return bioSay("Тогтмол");
}

QString rtTaskText(RtTask task)
{
    switch (task) {
    case RtTask::mean:
        return bioSay("5 удаа хэмжээд дунджаа ол");
    case RtTask::anomaly:
        return bioSay("Гажиг утгыг ол");
    case RtTask::path:
        return bioSay("Дохионы замыг үз: урвал ба рефлекс");
    case RtTask::practice:
        return bioSay("Давталт урвалын хугацааг богиносгодог уу? — шалга");
    case RtTask::distraction:
        break;
    }
    return bioSay("Анхаарал сарниулахад юу болох вэ?");
}

QString rtTaskSuccess(RtTask task)
{
    switch (task) {
    case RtTask::mean:
        return bioSay("Олон давталтын дундаж нэг хэмжилтээс найдвартай.");
    case RtTask::anomaly:
        return bioSay("Гажиг утгыг дунджид оруулахгүй, хүснэгтээс устгахгүй.");
    case RtTask::path:
        return bioSay("Урвал тархиар дамждаг тул рефлексээс удаан.");
    case RtTask::practice:
    case RtTask::distraction:
        break;
    }
    return bioSay("Дүгнэлтээ өөрийн өгөгдлөөр гаргалаа.");
}

QString rtRangeText(const std::vector<double>& values, const std::set<int>& excluded)
{
    const auto range = rtRange(values, excluded);
    if (!range)
        return {};
    if (range->first == range->second)
        return bioSayArgs("{0} см", {rtCmText(range->first)});
    return bioSayArgs("{0}–{1} см", {rtCmText(range->first), rtCmText(range->second)});
}

QString rtCheckText(const RtCheck& check, const std::vector<double>& distances)
{
    const auto at = [&](int i) {
        return i >= 0 && std::size_t(i) < distances.size() ? distances[std::size_t(i)] : 0.0;
    };
    switch (check.kind) {
    case RtCheckKind::ok:
        return bioSayArgs("Зөв! Дундаж {0} см → ≈ {1} с", {rtCmText(check.mean), rtSecText(rtTimeForCm(check.mean))});
    case RtCheckKind::missedAnomaly: {
        const int i = check.index.value_or(0);
        return bioSayArgs("{0}-р оролдлого {1} см — бусад нь {2}. Гажиг утгыг зураасла.",
                          {QString::number(i + 1), rtCmText(at(i)), rtRangeText(distances, rtAnomalies(distances))});
    }
    case RtCheckKind::notAnomaly: {
        const int i = check.index.value_or(0);
        return bioSayArgs("{0}-р оролдлого ({1} см) бусадтай ойролцоо — гажиг биш. Зураасыг нь арилга.",
                          {QString::number(i + 1), rtCmText(at(i))});
    }
    case RtCheckKind::wrongMean:
        return bioSay("Дундаж буруу байна. Үлдсэн утгуудын нийлбэрийг тоонд нь хуваа.");
    case RtCheckKind::allStruck:
        break;
    }
    return bioSay("Бүх утгыг зурааслаж болохгүй. Гажиг утгыг л зураасла.");
}

std::optional<QString> rtAnomalyNote(const std::vector<double>& distances)
{
    const std::set<int> anomalies = rtAnomalies(distances);
    if (anomalies.empty())
        return std::nullopt;
    QStringList numbers;
    QStringList values;
    for (int i : anomalies) {
        numbers.append(bioSayArgs("{0}-р", {QString::number(i + 1)}));
        values.append(bioSayArgs("{0} см", {rtCmText(distances[std::size_t(i)])}));
    }
    return bioSayArgs("{0} оролдлого {1} — бусад нь {2}. Гажиг утгыг устгахгүй, зурааслана.",
                      {numbers.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                       rtRangeText(distances, anomalies)});
}

QString rtTableNote(std::optional<int> lastCm)
{
    if (!lastCm)
        return bioSay("Шугам их зай унах тусам урвалын хугацаа урт.");
    const int d = *lastCm;
    const auto& table = rtDisplayTable();
    const auto [lower, upper] = rtTableNeighbours(d, table);
    const QString sec = rtSecText(rtTimeForCm(d));
    // Below the first row the table holds no neighbour on that side.
    if (d < table.front().first)
        return bioSayArgs("{0} см нь хүснэгтийн эхний мөрөөс ({1} см) бага: ≈ {2} с.",
                          {QString::number(d), QString::number(table.front().first), sec});
    if (lower == upper)
        return bioSayArgs("{0} см — хүснэгтэд яг байгаа: {1} с.", {QString::number(d), sec});
    return bioSayArgs("{0} см нь {1} ба {2} см-ийн хооронд: {3}–{4} с. Хүснэгтийн муруйгаар ≈ {5} с.",
                      {QString::number(d), QString::number(lower), QString::number(upper),
                       rtSecText(rtTimeForCm(lower)), rtSecText(rtTimeForCm(upper)), sec});
}

QString rtFalseStartText()
{
    return bioSay("Эрт дарлаа! Шугам унахаас өмнө дарсан — тооцохгүй.");
}

QString rtMissText()
{
    return bioSay("Шугам гараас унав — тооцохгүй. Бэлэн байж, хуруу нээгдмэгц шууд дар.");
}

QString rtTooFastText()
{
    return bioSay("Хэт хурдан — шугам унахыг таамаглаж дарсан уу?");
}

QString rtHelpHowTo()
{
    return bioSay("«Эхлэх» дар. Хамтрагч 1–4 секундын дараа анхааруулгагүйгээр шугамыг тавина — хуруу нь нээгдэнэ. "
                  "Хуруу нээгдэхийг хармагц тайзан дээр хаана ч хамаагүй дар — чиний хуруу шугамыг хавчина. "
                  "Шугам унахаас өмнө дарвал тооцохгүй.\n"
                  "Хурууны түвшинд шугам хэдэн см унасныг хүснэгтээр хугацаа болгоно: их зай — урт урвалын хугацаа.\n"
                  "Яагаад метрийн шугам вэ? Хичээлийн хүснэгт 30 см хүртэл. Дэлгэц дээр дарахад урвалын хугацаанд "
                  "бага зэрэг хугацаа нэмэгддэг тул утсан дээр шугам 30 см-ээс их унах нь элбэг. Энэ нэмэгдэл оролдлого "
                  "бүрт ижил тул нөхцлүүдийг харьцуулах нь шударга хэвээр. 40–100 см-ийн мөрийг хичээлийн хүснэгттэй "
                  "ижил аргаар нэмсэн.");
}

QString rtHelpError()
{
    return bioSayArgs("Хэмжилтийн алдаа. Хугацааг хуруу нээгдсэн кадраас чиний хуруу дэлгэцэд хүрэх хүртэл хэмждэг. "
                      "Дэлгэц, мэдрэгч өөрийн хоцрогдолтой тул үр дүн хичээлийнхээс урт гарна; дууны хоцрогдол "
                      "төхөөрөмжөөс хамаарч үүнээс их байж болно. Лаб үүнийг нөхөж засахгүй — нэг төхөөрөмж дээрх "
                      "үр дүнгээ хооронд нь харьцуул.\n"
                      "Утсан дээр шударга хэмжихэд ихэвчлэн {1}–{2} с гарна. {0} с-ээс богино утгыг «!»-ээр "
                      "тэмдэглэнэ — шугам унахыг таамаглаж дарсан байж болно.",
                      {rtSecText(kRtTooFastSec), rtSecText(kRtPhoneSec.low), rtSecText(kRtPhoneSec.high)});
}

QStringList rtHelpParagraphs()
{
    QStringList paragraphs;
    for (const QString& text : {rtHelpHowTo(), rtHelpError()}) {
        for (const QString& p : text.split(u'\n')) {
            if (!p.trimmed().isEmpty())
                paragraphs.append(p);
        }
    }
    return paragraphs;
}

}  // namespace zirvel::reaction_time
