// The flame test's salts; each colour is the chemistry kit's flame colour of its ion.
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"

namespace zirvel::ft {

namespace {

quint32 flameOfIon(const QString& ion)
{
    const FlameEntry* entry = chemFlameOfIon(ion);
    return entry ? entry->color : kFtEthanolFlame;
}

FtSalt salt(const char* id, const char* formula, const char* name, const char* ion,
            const char* element, const char* colorName, const char* note)
{
    const QString ionText = QString::fromUtf8(ion);
    return {QString::fromUtf8(id),        QString::fromUtf8(formula),   QString::fromUtf8(name),
            ionText,                      QString::fromUtf8(element),   QString::fromUtf8(colorName),
            flameOfIon(ionText),          QString::fromUtf8(note)};
}

}  // namespace

const std::vector<FtSalt>& ftSalts()
{
    static const std::vector<FtSalt> table = {
        salt("licl", "LiCl", "литийн хлорид", "Li⁺", "Литий", "ЧАС УЛААН",
             "Литий Li⁺ дөлийг ЧАС УЛААН болгоно (671 нм)."),
        salt("nacl", "NaCl", "натрийн хлорид", "Na⁺", "Натри", "ШАР",
             "Натри Na⁺ дөлийг тод ШАР болгоно (589 нм)."),
        salt("kcl", "KCl", "калийн хлорид", "K⁺", "Кали", "НИЛ ЯГААН",
             "Кали K⁺ дөлийг НИЛ ЯГААН болгоно (766 ба 404 нм)."),
        salt("cacl2", "CaCl₂", "кальцийн хлорид", "Ca²⁺", "Кальци", "УЛБАР ШАР",
             "Кальци Ca²⁺ дөлийг УЛБАР ШАР болгоно (622 нм орчим)."),
        salt("srcl2", "SrCl₂", "стронцийн хлорид", "Sr²⁺", "Стронци", "УЛААН ЯГААН",
             "Стронци Sr²⁺ дөлийг УЛААН ЯГААН болгоно — салютын улаан өнгө."),
        salt("bacl2", "BaCl₂", "барийн хлорид", "Ba²⁺", "Бари", "ШАРГАЛ НОГООН",
             "Бари Ba²⁺ дөлийг ШАРГАЛ НОГООН болгоно (524 нм орчим)."),
        salt("cuso4", "CuSO₄", "зэсийн сульфат", "Cu²⁺", "Зэс", "НОГООН ЦЭНХЭР",
             "Зэс Cu²⁺ дөлийг НОГООН ЦЭНХЭР болгоно (510-530 нм)."),
        salt("fecl3", "FeCl₃", "төмрийн хлорид", "Fe³⁺", "Төмөр", "АЛТЛАГ ОЧ",
             "Төмөр Fe³⁺ тод шугам өгөхгүй — халсан ширхэгүүд АЛТЛАГ ОЧ болж цацарна."),
    };
    return table;
}

}  // namespace zirvel::ft
