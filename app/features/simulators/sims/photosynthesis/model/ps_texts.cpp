#include "app/features/simulators/sims/photosynthesis/model/ps_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::photosynthesis {

QString psWord(PsWord word)
{
    switch (word) {
    case PsWord::title: return bioSay("Фотосинтезийн лаборатори");
    case PsWord::labBubbles: return bioSay("Бөмбөлгүүд");
    case PsWord::labIndicator: return bioSay("Индикатор");
    case PsWord::help: return bioSay("Тайлбар");
    case PsWord::close: return bioSay("Хаах");
    case PsWord::helpPage: return bioSay("ТАЙЛБАР");
    case PsWord::conditions: return bioSay("НӨХЦӨЛ");
    case PsWord::distance: return bioSay("Чийдэнгийн зай");
    case PsWord::soda: return bioSay("Хүнсний сода");
    case PsWord::indicatorNote: return bioSay("Хуруу шилэнд гидрокарбонатын индикатор (эхэндээ улбар улаан)");
    case PsWord::temperature: return bioSay("Усны температур");
    case PsWord::lightColour: return bioSay("Гэрлийн өнгө");
    case PsWord::lamp: return bioSay("Чийдэн");
    case PsWord::lampHot: return bioSay("Улайсах");
    case PsWord::dark: return bioSay("Харанхуй");
    case PsWord::withPlant: return bioSay("ургамалтай");
    case PsWord::control: return bioSay("хяналт");
    case PsWord::counting: return bioSay("Тоолж байна");
    case PsWord::countMinute: return bioSay("1 минут тоолох");
    case PsWord::speedNote: return bioSay("Цаг ×6 хурдан: 1 минут = 10 секунд");
    case PsWord::bubbleResults: return bioSay("ҮР ДҮН · БӨМБӨЛӨГ/МИН");
    case PsWord::clear: return bioSay("Цэвэрлэх");
    case PsWord::bubbleEmptyHint: return bioSay("Нөхцлөө тохируулаад «1 минут тоолох» дар.");
    case PsWord::empty: return bioSay("Хоосон");
    case PsWord::xLabel: return QStringLiteral("X:");
    case PsWord::xLight: return bioSay("Гэрэл 1/d²");
    case PsWord::xSoda: return bioSay("Сода");
    case PsWord::xTemp: return QStringLiteral("°C");
    case PsWord::allDone: return bioSay("Бүх даалгаврыг гүйцэтгэлээ!");
    case PsWord::solved: return bioSay("Биеллээ!");
    case PsWord::next: return bioSay("Дараагийн ›");
    case PsWord::finish: return bioSay("Дуусгах");
    case PsWord::nextTask: return bioSay("Дараагийн даалгавар");
    case PsWord::waiting: return bioSay("Хүлээж байна");
    case PsWord::keepTwoHours: return bioSay("2 цаг байлгах");
    case PsWord::legendMore: return bioSay("CO₂ ихэссэн");
    case PsWord::legendSame: return bioSay("агаартай ижил");
    case PsWord::legendLess: return bioSay("CO₂ багассан");
    case PsWord::gasExchange: return bioSay("УРГАМЛЫН ХИЙН СОЛИЛЦОО");
    case PsWord::photosynthesis: return bioSay("Фотосинтез");
    case PsWord::respiration: return bioSay("Эсийн амьсгал");
    case PsWord::indicatorResults: return bioSay("ҮР ДҮН · 2 ЦАГИЙН ДАРАА");
    case PsWord::light: return bioSay("Гэрэл");
    case PsWord::plantTube: return bioSay("Ургамалтай");
    case PsWord::controlTube: return bioSay("Хяналт");
    case PsWord::indicatorEmptyHint: return bioSay("Нөхцлөө тохируулаад «2 цаг байлгах» дар.");
    }
    return {};
}

QString psShieldChip(bool shield)
{
    return shield ? bioSay("☑ Ус хаалт") : bioSay("☐ Ус хаалт");
}

std::vector<PsHelpItem> psHelpItems()
{
    return {
        {bioSay("Хэрхэн хэмжих вэ?"),
         bioSay("Нөхцлөө тохируулаад «1 минут тоолох» дар. Усан тахлын тайрсан ишнээс гарах хүчилтөрөгчийн "
                "бөмбөлгийг 1 минут тоолно. Нэг нөхцөлд 3 удаа тоолж дунджийг ав — тоолол бүр бага зэрэг "
                "өөр гардаг.")},
        {bioSay("Зай ба гэрэл"), bioSay("Гэрлийн эрчим ∝ 1/d². Зайг 2 дахин ихэсгэвэл гэрэл 4 дахин сулрана.")},
        {bioSay("Хязгаарлагч хүчин зүйл"),
         bioSay("Хамгийн дутуу байгаа, нэмэхэд эрчмийг өсгөдөг хүчин зүйл: гэрэл, нүүрсхүчлийн хий (хүнсний "
                "сода) эсвэл температур.")},
        {bioSay("Ус хаалт"),
         bioSay("Улайсах чийдэн усыг халаадаг. Ус хаалтгүй бол ойрын зайд ус халж, гэрлийн нөлөөтэй холилдоно "
                "— системийн алдаа.")},
        {bioSay("Гидрокарбонатын индикатор"),
         bioSay("Агаартай тэнцвэрт байхад улбар улаан, CO₂ ихэсвэл шар, багасвал нил ягаан. Ургамал өдөр "
                "шөнөгүй амьсгална.")},
        {bioSay("Загвар"), bioSay("Тоо нь хичээлийн графиктай таарсан загвар: чийдэн 5 см = 100% гэрэл.")},
    };
}

QString psColTitle(PsCol col)
{
    switch (col) {
    case PsCol::distance: return bioSay("Зай (см)");
    case PsCol::inv: return QStringLiteral("1/d²");
    case PsCol::soda: return bioSay("Сода");
    // The unit stays on the line of the word before it («Woda, °C», not «Woda, / °C»).
    case PsCol::temp:
        return bioSay("Ус, °C").replace(QStringLiteral(" °C"), QStringLiteral("\u00A0°C"));
    case PsCol::colour: return bioSay("Өнгө");
    }
    return {};
}

QString psColValue(const PsRow& row, PsCol col)
{
    const PsConditions& c = row.conditions;
    switch (col) {
    case PsCol::distance: return c.lampOn ? QString::number(c.distance) : QStringLiteral("—");
    case PsCol::inv: return c.lampOn ? elNum(4, 1.0 / double(c.distance * c.distance)) : QStringLiteral("0");
    case PsCol::soda: return elNum(1, c.soda / 10.0);
    case PsCol::temp: return QString::number(c.waterTempRounded());
    case PsCol::colour: return psLightName(c.light);
    }
    return {};
}

double psColFlex(PsCol col, bool compact)
{
    switch (col) {
    case PsCol::distance: return compact ? 1.8 : 1.2;
    case PsCol::inv: return 1.55;
    case PsCol::soda: return compact ? 1.1 : 1.0;
    case PsCol::temp: return compact ? 1.35 : 1.15;
    case PsCol::colour: return compact ? 1.6 : 1.45;
    }
    return 1;
}

double psCountFlex(bool compact)
{
    return compact ? 0.5 : 0.6;
}

double psMeanFlex(bool compact)
{
    // Wide enough for «Mittelwert» at 9 px at the small window.
    return compact ? 1.85 : 1.5;
}

}  // namespace zirvel::photosynthesis
