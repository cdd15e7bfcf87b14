#include "app/features/simulators/sims/kidney/model/kd_parts.h"

#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::kidney {

namespace {

using namespace bio_names;

constexpr double kGlomerulusRadius = 0.065;
constexpr double kCapsuleRadius = 0.125;
constexpr double kPartReach = 0.07;

}  // namespace

std::optional<KdPart> kdPartAt(KdPt p)
{
    const double d = p.dist(kKdGlomerulusCentre);
    if (d <= kGlomerulusRadius)
        return KdPart::glomerulus;
    if (d <= kCapsuleRadius)
        return KdPart::bowman;
    double best = kPartReach;
    std::optional<KdPart> found;
    const auto tryPoly = [&](const KdPoly& points, KdPart part) {
        const double dist = kdNearestOn(points, p).distance;
        if (dist < best) {
            best = dist;
            found = part;
        }
    };
    tryPoly(kdSegPoints(KdSeg::afferent), KdPart::afferent);
    tryPoly(kdSegPoints(KdSeg::efferent), KdPart::efferent);
    tryPoly(kdSegPoints(KdSeg::capPct), KdPart::capillaries);
    tryPoly(kdSegPoints(KdSeg::capLoop), KdPart::capillaries);
    tryPoly(kdSegPoints(KdSeg::vein), KdPart::capillaries);
    tryPoly(kdSegPoints(KdSeg::pct), KdPart::pct);
    tryPoly(kdSegPoints(KdSeg::loopDesc), KdPart::loopDesc);
    tryPoly(kdSegPoints(KdSeg::loopAsc), KdPart::loopAsc);
    tryPoly(kdSegPoints(KdSeg::dct), KdPart::dct);
    // The duct is drawn over the whole height of the frame, longer than its polyline.
    tryPoly(KdPoly{{1.1, 0.0}, {1.1, 1.0}}, KdPart::collecting);
    return found;
}

QString kdPartName(KdPart part)
{
    static const char* names[] = {
        "Орох артериол",         "Түүдгэнцэр",           "Боумены гэр",     "Ойрын тахир суваг",
        "Гогцооны уруудах хэсэг", "Гогцооны өгсөх хэсэг", "Холын тахир суваг", "Цуглуулах цорго",
        "Гарах артериол",        "Тойрсон хялгасан судас",
    };
    return bioSay(names[int(part)]);
}

KdPart kdPartOfSeg(KdSeg seg)
{
    switch (seg) {
    case KdSeg::afferent:
        return KdPart::afferent;
    case KdSeg::glomerulus:
    case KdSeg::filter:
        return KdPart::glomerulus;
    case KdSeg::bowman:
        return KdPart::bowman;
    case KdSeg::pct:
        return KdPart::pct;
    case KdSeg::loopDesc:
        return KdPart::loopDesc;
    case KdSeg::loopAsc:
        return KdPart::loopAsc;
    case KdSeg::dct:
        return KdPart::dct;
    case KdSeg::collecting:
    case KdSeg::urine:
        return KdPart::collecting;
    case KdSeg::efferent:
        return KdPart::efferent;
    case KdSeg::capPct:
    case KdSeg::capLoop:
    case KdSeg::vein:
    case KdSeg::cross:
        return KdPart::capillaries;
    }
    return KdPart::capillaries;
}

std::vector<KdCross> kdPartCrossings(KdPart part)
{
    struct Note {
        const char* symbol;
        const char* text;
    };
    static const std::vector<Note> notes[] = {
        {{"→", "цус түүдгэнцэр рүү орно"}, {"→", "уураг, цусны эстэй сийвэн"}},
        {{"↓", "ус, глюкоз, амин хүчил, давс, шээг"},
         {"✕", "уураг, цусны эс цусанд үлдэнэ"},
         {"→", "цэвэр даралт 10 мм м.у.б."}},
        {{"→", "анхдагч шээс цуглана"}, {"→", "уураггүй сийвэнтэй бараг адил"}},
        {{"↺", "глюкоз, амин хүчил — 100%"}, {"↺", "натри, ус — 65–67%"}, {"↺", "шээг — тал орчим"}},
        {{"↺", "ус гарна"}, {"✕", "давс бараг нэвтрэхгүй"}},
        {{"↺", "давс (Na⁺, Cl⁻) идэвхтэй гарна"}, {"✕", "ус нэвтрэхгүй"}},
        {{"↺", "натри — альдостероны нөлөөгөөр"}, {"↓", "K⁺, H⁺ сувганцар руу"}},
        {{"↺", "ус — ADH-ийн нөлөөгөөр"}, {"→", "шээс бөөрний тэвш рүү"}},
        {{"→", "орохоосоо нарийн — даралт өгнө"}, {"→", "уураг, цусны эс үүгээр гарна"}},
        {{"↺", "буцаж шимэгдсэн бодисыг авна"}, {"→", "цус вен рүү гарна"}},
    };
    std::vector<KdCross> out;
    for (const Note& n : notes[int(part)])
        out.push_back({src(n.symbol), bioSay(n.text)});
    return out;
}

QString kdFollowStep(const KdRoute& route, KdSeg seg)
{
    const bool filtered = route.fate != KdFate::notFiltered;
    const char* caption = nullptr;
    switch (seg) {
    case KdSeg::afferent:
        caption = "{0} орох артериолоор түүдгэнцэр рүү явж байна.";
        break;
    case KdSeg::glomerulus:
        caption = filtered ? "{0} түүдгэнцэрт даралтаар шүүгдэж байна." : "{0} түүдгэнцрээр дайраад цусанд үлдэнэ.";
        break;
    case KdSeg::efferent:
        caption = "{0} гарах артериолоор цусандаа үлдэж явна.";
        break;
    case KdSeg::capPct:
    case KdSeg::capLoop:
        caption = filtered ? "{0} хялгасан судсаар цусанд буцаж явна." : "{0} сувганцрыг тойрсон хялгасан судсаар явна.";
        break;
    case KdSeg::vein:
        caption = "{0} венээр бөөрнөөс гарч байна.";
        break;
    case KdSeg::filter:
    case KdSeg::bowman:
        caption = "{0} Боумены гэрт — анхдагч шээсэнд орлоо.";
        break;
    case KdSeg::pct:
        caption = "{0} ойрын тахир сувгаар явж байна.";
        break;
    case KdSeg::loopDesc:
        caption = "{0} Генлийн гогцоогоор доош явж байна.";
        break;
    case KdSeg::loopAsc:
        caption = "{0} Генлийн гогцоогоор дээш явж байна.";
        break;
    case KdSeg::dct:
        caption = "{0} холын тахир сувгаар явж байна.";
        break;
    case KdSeg::collecting:
        caption = "{0} цуглуулах цоргоор доош явж байна.";
        break;
    case KdSeg::urine:
        caption = "{0} шээсэнд гарлаа.";
        break;
    case KdSeg::cross:
        caption = "{0} сувганцраас цус руу буцаж шимэгдэж байна.";
        break;
    }
    return bioSayArgs(caption, {kdKindName(route.kind)});
}

QString kdSiteName(std::optional<KdSeg> site)
{
    if (site) {
        switch (*site) {
        case KdSeg::pct:
            return src("ойрын тахир сувагт");
        case KdSeg::loopDesc:
            return src("гогцооны уруудах хэсэгт");
        case KdSeg::loopAsc:
            return src("гогцооны өгсөх хэсэгт");
        case KdSeg::dct:
            return src("холын тахир сувагт");
        case KdSeg::collecting:
            return src("цуглуулах цоргонд");
        default:
            break;
        }
    }
    return src("сувганцарт");
}

QString kdFollowResult(const KdRoute& route)
{
    const bool toUrine = route.fate == KdFate::urine;
    const QString site = bioText(kdSiteName(route.site));
    switch (route.kind) {
    case KdKind::cell:
        return bioSay("Цусны эс шүүгдсэнгүй — цусандаа үлдэж, вен рүү гарлаа.");
    case KdKind::protein:
        return route.fate == KdFate::notFiltered
                   ? bioSay("Уураг том тул шүүгдсэнгүй — цусандаа үлдэж, гарах артериолоор гарлаа.")
                   : bioSay("Уураг шүүлтүүрээр гараад шээсэнд хүрлээ — шүүлтүүр гэмтсэн үед л ингэнэ.");
    case KdKind::urea:
        return toUrine ? bioSay("Шээг шээсэнд гарлаа. Шүүгдсэн шээгийн тал орчим нь шээсээр гардаг.")
                       : bioSay("Шээг ойрын тахир сувагт цус руу буцлаа. Шүүгдсэн шээгийн тал орчим нь буцдаг.");
    case KdKind::amino:
        return bioSay("Амин хүчил шүүгдээд ойрын тахир сувагт цус руу бүхэлдээ буцлаа.");
    case KdKind::salt:
        return toUrine ? bioSay("Давс шээсэнд гарлаа. Хоногт 540 г натри шүүгдэж, 3 г нь л шээсэнд гардаг.")
                       : bioSayArgs("Давс {0} цус руу буцлаа. Хоногт 540 г натри шүүгдэж, 537 г нь буцна.", {site});
    case KdKind::glucose:
        return toUrine ? bioSay("Глюкоз шээсэнд гарлаа: цусан дахь глюкоз босгоос дээш тул бүгдийг нь буцааж "
                                "амжаагүй.")
                       : bioSay("Глюкоз шүүгдээд ойрын тахир сувагт цус руу бүхэлдээ буцлаа.");
    case KdKind::water:
        return toUrine ? bioSay("Ус шээсэнд гарлаа. Хоногт 180 л шүүгдэж, 1 л орчим нь л шээс болдог.")
                       : bioSayArgs("Ус {0} цус руу буцлаа. Хоногт 180 л шүүгдэж, 179 л нь буцна.", {site});
    }
    return {};
}

const std::array<KdTableRow, 5> kKdTableRows{{
    {KdKind::protein, "их", "бараг байхгүй", "байхгүй"},
    {KdKind::glucose, "бий", "бий", "байхгүй"},
    {KdKind::amino, "бий", "бий", "байхгүй"},
    {KdKind::salt, "бий", "бий", "бий"},
    {KdKind::urea, "бага", "бага", "их"},
}};

QString kdTableRowText(const KdTableRow& row, bool followed)
{
    if (followed) {
        return bioSayArgs("{0}: сийвэнд {1}, анхдагч шээсэнд {2}, эцсийн шээсэнд {3}.",
                          {kdKindName(row.kind), bioSay(row.plasma), bioSay(row.primaryUrine), bioSay(row.finalUrine)});
    }
    return bioSayArgs("{0}: сийвэнд {1}. Анхдагч ба эцсийн шээсэнд юу байхыг мэдэхийн тулд бөөмийг дагаарай.",
                      {kdKindName(row.kind), bioSay(row.plasma)});
}

QString kdAnalysisMeaning(const KdAnalysis& analysis)
{
    const bool high = analysis.glucose > 10;
    if (high && analysis.damaged)
        return bioSay("Шээсэнд глюкоз ба уураг: цусан дахь глюкоз босгоос дээш, түүдгэнцрийн шүүлтүүр гэмтсэн үед "
                      "ингэнэ.");
    if (high)
        return bioSay("Шээсэнд глюкоз илэрвэл цусан дахь глюкоз бөөрний босгоос (10 ммоль/л) дээш байсныг илтгэнэ.");
    if (analysis.damaged)
        return bioSay("Шээсэнд уураг илэрвэл түүдгэнцрийн шүүлтүүр гэмтсэнийг илтгэнэ — уураг шүүгдэж эхэлжээ.");
    if (analysis.glucose > 7.8)
        return bioSay("Глюкоз өндөр боловч босгоос доош: зөөврийн уураг бүгдийг нь буцааж амжиж байна.");
    return bioSay("Шээсэнд глюкоз ч, уураг ч алга: глюкоз бүхэлдээ буцаж, уураг шүүгдсэнгүй.");
}

}  // namespace zirvel::kidney
