#pragma once
// Debian's bodr element data as the simulators' outside checks read it (installed by
// scripts/setup.sh): melting and boiling points in kelvin and Pauling electronegativities by
// element symbol.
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

// Empty when the file is missing.
inline std::map<QString, BodrPoints> bodrPoints()
{
    std::map<QString, BodrPoints> out;
    QFile file(QString::fromUtf8(kBodrElements));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString atom;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("atom")) {
            atom = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("scalar")) {
            const auto ref = xml.attributes().value(QLatin1String("dictRef"));
            if (ref == QLatin1String("bo:meltingpoint"))
                out[atom].meltK = xml.readElementText().toDouble();
            else if (ref == QLatin1String("bo:boilingpoint"))
                out[atom].boilK = xml.readElementText().toDouble();
            else if (ref == QLatin1String("bo:electronegativityPauling"))
                out[atom].pauling = xml.readElementText().toDouble();
        }
    }
    return out;
}

}  // namespace zirvel
