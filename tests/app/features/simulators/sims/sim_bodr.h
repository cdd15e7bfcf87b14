#pragma once
// Debian's bodr element data as the simulators' outside checks read it (installed by
// scripts/setup.sh): melting and boiling points in kelvin by element symbol, and any other of its
// per-element values (group, family, electron configuration, Pauling electronegativity).
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <map>

namespace zirvel {

inline constexpr const char* kBodrElements = "/usr/share/bodr/elements.xml";

struct BodrPoints {
    double meltK = 0;
    double boilK = 0;
    double pauling = 0;  // 0 where bodr gives none
};

// The value `dictRef` ("bo:group", "bo:family", "bo:electronicConfiguration") of every element
// that has it, as its text; empty when the file is missing.
inline std::map<QString, QString> bodrScalars(const QString& dictRef)
{
    std::map<QString, QString> out;
    QFile file(QString::fromUtf8(kBodrElements));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString atom;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("atom"))
            atom = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("scalar")
                 && xml.attributes().value(QLatin1String("dictRef")) == dictRef)
            out[atom] = xml.readElementText().trimmed();
    }
    return out;
}

// Empty when the file is missing.
inline std::map<QString, BodrPoints> bodrPoints()
{
    std::map<QString, BodrPoints> out;
    for (const auto& [atom, k] : bodrScalars(QStringLiteral("bo:meltingpoint")))
        out[atom].meltK = k.toDouble();
    for (const auto& [atom, k] : bodrScalars(QStringLiteral("bo:boilingpoint")))
        out[atom].boilK = k.toDouble();
    for (const auto& [atom, k] : bodrScalars(QStringLiteral("bo:electronegativityPauling")))
        out[atom].pauling = k.toDouble();
    return out;
}

}  // namespace zirvel
