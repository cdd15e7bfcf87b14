#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::plant {
namespace {

QString joinedNames(const std::vector<PtVar>& vars, const QString& separator)
{
    QStringList names;
    for (PtVar v : vars)
        names << ptVarName(v);
    return ptCapitalised(names.join(separator));
}

}  // namespace

QString ptCapitalised(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

QString ptNum(int decimals, double x)
{
    return bioNum(x, decimals);
}

QString ptVarName(PtVar v)
{
    static const char* names[] = {"гэрэл", "салхи", "агаарын чийг", "температур"};
    return bioSay(names[int(v)]);
}

QString ptLightName(PtLight l)
{
    static const char* names[] = {"Харанхуй", "Бүдэг", "Хурц"};
    return bioSay(names[int(l)]);
}

QString ptValueText(const PtCond& cond, PtVar v)
{
    switch (v) {
    case PtVar::light:
        return bioInSentence(ptLightName(cond.light));
    case PtVar::wind:
        return cond.fan ? bioSay("сэнстэй") : bioSay("сэнсгүй");
    case PtVar::air:
        return cond.bag ? bioSay("уутанд") : bioSay("хуурай");
    case PtVar::temp:
        return QString::number(cond.temp) + QStringLiteral(" °C");
    }
    return {};
}

QString ptRowLabel(const PtCond& cond)
{
    if (cond.isRoom())
        return bioSay("Тасалгаа");
    const PtCond room = PtCond::room();
    QStringList values;
    for (int i = 0; i < kPtVarCount; ++i)
        if (cond.value(PtVar(i)) != room.value(PtVar(i)))
            values << ptValueText(cond, PtVar(i));
    if (values.size() <= 2)
        return ptCapitalised(values.join(QStringLiteral(" · ")));
    return bioSayCount("{0} нөхцөл өөр", qint64(values.size()), {QString::number(values.size())});
}

QString ptFairText(const PtFair& fair)
{
    switch (fair.state) {
    case PtFairState::empty:
        return bioSay("Нөхцлөө сонгоод 5 минут хэмж.");
    case PtFairState::single:
        return bioSay("Нэг нөхцлийг л өөрчилж дахин хэмж.");
    case PtFairState::fair:
        return bioSayArgs("Өөрчилсөн: {0} — бусад нь тогтмол. Шударга.", {ptVarName(fair.vars.front())});
    case PtFairState::fairMulti:
        return bioSayArgs("{0} тус тусдаа өөрчлөгдсөн — шударга.",
                          {joinedNames(fair.vars, QStringLiteral(", "))});
    case PtFairState::unfair:
        // The joining word is the interface language's own.
        return bioSayArgs("{0} хамт өөрчлөгдсөн — харьцуулах боломжгүй.",
                          {joinedNames(fair.vars, bioSay(" ба "))});
    }
    return {};
}

std::optional<QString> ptConstantsText(const PtTable& table)
{
    if (table.isEmpty())
        return std::nullopt;
    const std::vector<PtVar> varied = table.varied();
    QStringList kept;
    for (int i = 0; i < kPtVarCount; ++i)
        if (std::find(varied.begin(), varied.end(), PtVar(i)) == varied.end())
            kept << ptValueText(table.rows().front().cond, PtVar(i));
    if (kept.isEmpty())
        return std::nullopt;
    return bioSayArgs("Тогтмол: {0}", {kept.join(QStringLiteral(" · "))});
}

QString ptCoatLetter(PtCoat coat)
{
    static const char* letters[] = {"А", "Б", "В", "Г"};
    return bioSay(letters[int(coat)]);
}

QString ptCoatName(PtCoat coat)
{
    static const char* names[] = {"хоёр тал", "доод тал", "дээд тал", "вазелингүй"};
    return bioSay(names[int(coat)]);
}

QString ptCobaltRecord(const PtCobaltTrial& trial, PtPaper paper)
{
    if (const auto minutes = trial.recordMinutes(paper))
        return bioSayArgs("{0} мин", {QString::number(*minutes)});
    return QStringLiteral("—");
}

QString ptStomaStepText(PtStomaStep step)
{
    static const char* texts[] = {
        "Гэрлийг амсрын эс мэдэрнэ",       "K⁺ ион эсэд орно",
        "Ус осмосоор эсэд орно",           "Эс тургоржиж нугаларна",
        "Сүв нээгдэнэ",                    "Харанхуйд шахуурга зогсоно",
        "Ус дутахад абсциз хүчил үүснэ",   "K⁺ ион эсээс гарна",
        "Ус эсээс гарна",                  "Эс сулрана",
        "Сүв хаагдана",
    };
    return bioSay(texts[int(step)]);
}

QStringList ptStomaChainTexts(PtStomaState state)
{
    QStringList out;
    for (PtStomaStep step : ptStomaChain(state))
        out << ptStomaStepText(step);
    return out;
}

QString ptRingNoteText(PtRingNote note)
{
    static const char* texts[] = {
        "Сахар навчнаас жимс, үндэс рүү флоэмээр урсана.",
        "Холтостой хамт флоэм авагдсан, модлог (ксилем) үлдсэн.",
        "Ус ксилемээр өгссөөр — навч ногоон хэвээр.",
        "Цагирагийн дээд ирмэг хавдаж, сахар хуримтлагдаж байна.",
        "Цагирагаас доош сахар хүрэхгүй — зузаарахаа больсон.",
        "Цагирагаас дээрх жимс илүү их сахар авч томорлоо.",
        "Үндэс нөөцөө барж аажмаар өлсөнө.",
    };
    return bioSay(texts[int(note)]);
}

}  // namespace zirvel::plant
