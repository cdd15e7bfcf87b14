#include "app/features/simulators/sims/pollination/model/po_fertilisation.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::pollination {

namespace {

struct StepRow {
    const char* key;
    const char* name;
    const char* text;
    const char* reason;  // why it cannot come first; none for the first step
};

const StepRow kStepRows[kPoStepCount] = {
    {"land", "Тоос амсарт буух",
     "Тоос амсар дээр буулаа — тоос хүртэлт. Тохирох тоос ус шингээж соёолно.", nullptr},
    {"tube", "Хоолой баганаар ургах", "Тоосны хоолой баганын эдийн дундуур доош ургаж үрэвчинд хүрлээ.",
     "Амсар дээр тоос алга — эхлээд тоос амсарт буух ёстой."},
    {"enter", "Сүвээр орох", "Хоолой үрт нахианы сүвээр орлоо.",
     "Тоосны хоолой үрэвч хүртэл ургаагүй — үрт нахиа хол байна."},
    {"fuse", "Бөөмүүд нийлэх", "Эр бэлгийн эсийн бөөм өндгөн эсийн бөөмтэй нийлэв — үр тогтолт. Зигот үүслээ.",
     "Хоолой үрт нахианд ороогүй — эр бэлгийн эс өндгөн эсэд хүрээгүй."},
    {"divide", "Зигот хуваагдах", "Зигот хуваагдаж үр хөврөл болов.", "Үр тогтоогүй — зигот хараахан үүсээгүй."},
    {"fruit", "Жимс болох", "Үр боловсорч, үрэвч томорч жимс боллоо. Дэлбэ, дохиур, амсар, багана хатаж унав.",
     "Үр хөврөл үүсээгүй — үр, жимс болоход эрт байна."},
};

const PoBecomes kBecomes[] = {
    {"Үрэвчийн хана", "жимсний хана", PoStep::fruit, false},
    {"Үрт нахиа", "үр", PoStep::fruit, false},
    {"Үрт нахианы бүрхүүл", "үрийн бүрхүүл", PoStep::fruit, false},
    {"Зигот", "үр хөврөл", PoStep::divide, false},
    {"Эндоспермийн эх эс", "эндосперм", PoStep::fruit, true},
    {"Дэлбэ, дохиур, амсар, багана", "хатаж унана", PoStep::fruit, false},
    {"Цоморлог", "заримд үлдэнэ", PoStep::fruit, false},
};

}  // namespace

const char* poStepKey(PoStep step)
{
    return kStepRows[int(step)].key;
}

QString poStepName(PoStep step)
{
    return bioSay(kStepRows[int(step)].name);
}

QString poStepText(PoStep step, bool doubleFert)
{
    if (step == PoStep::fuse && doubleFert) {
        return bioSay("Хоолой 2 эр бэлгийн эсээ суллав: нэг нь өндгөн эстэй нийлж зигот (2n), нөгөө нь хоёр төвийн "
                      "бөөмтэй нийлж эндоспермийн эх эс (3n) үүсгэв — давхар үр тогтолт.");
    }
    return bioSay(kStepRows[int(step)].text);
}

std::vector<PoBecomes> poBecomesRows(bool doubleFert)
{
    std::vector<PoBecomes> rows;
    for (const PoBecomes& row : kBecomes) {
        if (!row.doubleOnly || doubleFert)
            rows.push_back(row);
    }
    return rows;
}

QString poBecomesText(const PoBecomes& row, bool filled)
{
    if (filled)
        return bioSay(row.inFlower) + QStringLiteral(" → ") + bioSay(row.after) + QLatin1Char('.');
    return bioSayArgs("{0} → ? (алхмуудыг дуусгахад бөглөгдөнө).", {bioSay(row.inFlower)});
}

bool PoFertilisation::isDone(PoStep step) const
{
    return std::find(m_done.begin(), m_done.end(), step) != m_done.end();
}

PoStepResult PoFertilisation::tryStep(PoStep step)
{
    if (isDone(step))
        return {PoTry::already, bioSay("Энэ алхам аль хэдийн хийгдсэн.")};
    if (hasNext() && step == next()) {
        m_done.push_back(step);
        return {PoTry::done, poStepText(step, m_double)};
    }
    return {PoTry::tooEarly, tooEarly(step)};
}

QString PoFertilisation::tooEarly(PoStep step)
{
    const char* reason = kStepRows[int(step)].reason;
    return bioSayArgs("{0} — эрт байна. {1}", {poStepName(step), reason ? bioSay(reason) : QString()});
}

QString PoFertilisation::status() const
{
    if (complete())
        return bioSay("Тоосны мөхлөгөөс үр, жимс хүртэл! Хүснэгт бүрэн бөглөгдлөө.");
    if (m_done.empty())
        return bioSay("Тоосны мөхлөгийг үр тогтолт хүртэл хүргэ: дараагийн алхмыг зөв дарааллаар дараарай.");
    return poStepText(m_done.back(), m_double);
}

}  // namespace zirvel::pollination
