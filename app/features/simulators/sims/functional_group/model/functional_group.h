#pragma once
// The four functional groups that decide the class of an organic compound, and where the
// two-carbon chain and its group sit in the picture.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>

namespace zirvel::fg {

struct FgGroupDef {
    const char* formula;        // starts with U+2212, not a hyphen
    const char* compoundClass;  // source text
    const char* example;        // source text: a name and its formula
    quint32 color;
};

inline constexpr std::array<FgGroupDef, 4> kGroups{{
    {"−OH", "Спирт", "Этанол C₂H₅OH", 0xFF4DABF7},
    {"−COOH", "Карбоксилын хүчил", "Цууны хүчил CH₃COOH", 0xFFFF6B6B},
    {"−NH₂", "Амин", "Метиламин CH₃NH₂", 0xFF9775FA},
    {"−Cl", "Галоген нэгдэл", "Хлорметан CH₃Cl", 0xFF51CF66},
}};

struct GroupPicture {
    double scale = 1;  // grows with the height above 190, never below 1
    QPointF carbon1, carbon2, group;
    double carbonRadius = 20, groupRadius = 30;
};

GroupPicture groupPicture(QSizeF size);

}  // namespace zirvel::fg
