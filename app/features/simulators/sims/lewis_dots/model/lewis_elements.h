#pragma once
// The first thirty elements as the Lewis dots simulator shows them: symbol, name, valence
// electrons (the dots), group in Roman numerals, period and the school shell notation. Chromium
// and copper carry their real configurations, one outer electron; the other transition metals two.
#include <QStringView>
#include <array>

namespace zirvel {

struct LewisElement {
    const char* symbol;
    const char* name;  // Mongolian source text
    int z;
    int valence;
    const char* group;  // Roman numerals with A (main group) or B (transition group)
    int period;
    const char* shells;  // the nucleus charge, then electrons per shell: "+11 )2 )8 )1"

    bool isTransition() const;
};

// Index = z − 1, hydrogen to zinc.
inline constexpr std::array<LewisElement, 30> kLewisElements{{
    {"H", "Устөрөгч", 1, 1, "IA", 1, "+1 )1"},
    {"He", "Гели", 2, 2, "VIIIA", 1, "+2 )2"},
    {"Li", "Лити", 3, 1, "IA", 2, "+3 )2 )1"},
    {"Be", "Берилли", 4, 2, "IIA", 2, "+4 )2 )2"},
    {"B", "Бор", 5, 3, "IIIA", 2, "+5 )2 )3"},
    {"C", "Нүүрстөрөгч", 6, 4, "IVA", 2, "+6 )2 )4"},
    {"N", "Азот", 7, 5, "VA", 2, "+7 )2 )5"},
    {"O", "Хүчилтөрөгч", 8, 6, "VIA", 2, "+8 )2 )6"},
    {"F", "Фтор", 9, 7, "VIIA", 2, "+9 )2 )7"},
    {"Ne", "Неон", 10, 8, "VIIIA", 2, "+10 )2 )8"},
    {"Na", "Натри", 11, 1, "IA", 3, "+11 )2 )8 )1"},
    {"Mg", "Магни", 12, 2, "IIA", 3, "+12 )2 )8 )2"},
    {"Al", "Хөнгөн цагаан", 13, 3, "IIIA", 3, "+13 )2 )8 )3"},
    {"Si", "Цахиур", 14, 4, "IVA", 3, "+14 )2 )8 )4"},
    {"P", "Фосфор", 15, 5, "VA", 3, "+15 )2 )8 )5"},
    {"S", "Хүхэр", 16, 6, "VIA", 3, "+16 )2 )8 )6"},
    {"Cl", "Хлор", 17, 7, "VIIA", 3, "+17 )2 )8 )7"},
    {"Ar", "Аргон", 18, 8, "VIIIA", 3, "+18 )2 )8 )8"},
    {"K", "Кали", 19, 1, "IA", 4, "+19 )2 )8 )8 )1"},
    {"Ca", "Кальци", 20, 2, "IIA", 4, "+20 )2 )8 )8 )2"},
    {"Sc", "Сканди", 21, 2, "IIIB", 4, "+21 )2 )8 )9 )2"},
    {"Ti", "Титан", 22, 2, "IVB", 4, "+22 )2 )8 )10 )2"},
    {"V", "Ванади", 23, 2, "VB", 4, "+23 )2 )8 )11 )2"},
    {"Cr", "Хром", 24, 1, "VIB", 4, "+24 )2 )8 )13 )1"},
    {"Mn", "Манган", 25, 2, "VIIB", 4, "+25 )2 )8 )13 )2"},
    {"Fe", "Төмөр", 26, 2, "VIIIB", 4, "+26 )2 )8 )14 )2"},
    {"Co", "Кобальт", 27, 2, "VIIIB", 4, "+27 )2 )8 )15 )2"},
    {"Ni", "Никель", 28, 2, "VIIIB", 4, "+28 )2 )8 )16 )2"},
    {"Cu", "Зэс", 29, 1, "IB", 4, "+29 )2 )8 )18 )1"},
    {"Zn", "Цайр", 30, 2, "IIB", 4, "+30 )2 )8 )18 )2"},
}};

// Whether the element's dots follow the standard filling (helium keeps its pair).
bool lewisElementCanonical(const LewisElement& element, const std::array<int, 4>& sides);

}  // namespace zirvel
