#include "app/data/elements/element_tables.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/element_categories.h"

#include <cmath>

namespace zirvel {

namespace {

const char* const kEmoji[96] = {
    "💧",
    "🎈",
    "🔋",
    "🌀",
    "🏈",
    "✏️",
    "💨",
    "🫁",
    "🪥",
    "🪧",
    "🧂",
    "🎆",
    "✈️",
    "💻",
    "🦴",
    "🥚",
    "🏊",
    "💡",
    "🍌",
    "🥛",
    "🚴",
    "✈️",
    "🏗️",
    "🎺",
    "🏗️",
    "🔨",
    "🎨",
    "🪙",
    "🔌",
    "🔋",
    "💡",
    "💻",
    "☠️",
    "📋",
    "📷",
    "🔦",
    "⏰",
    "🎆",
    "📺",
    "💎",
    "🧲",
    "🔧",
    "🏥",
    "💍",
    "🔦",
    "🚗",
    "💍",
    "🎨",
    "📱",
    "🥫",
    "🔋",
    "⚡",
    "🩹",
    "⚡",
    "⏰",
    "🏥",
    "📷",
    "🔦",
    "🧲",
    "🧲",
    "⚛️",
    "🧲",
    "📺",
    "🏥",
    "💡",
    "🧲",
    "📡",
    "🔦",
    "⚛️",
    "📡",
    "💊",
    "☢️",
    "📱",
    "💡",
    "🚀",
    "🖋️",
    "✨",
    "🧪",
    "🥇",
    "🌡️",
    "🌡️",
    "🏋️",
    "💊",
    "☢️",
    "⚛️",
    "☢️",
    "⚛️",
    "☢️",
    "☢️",
    "🔥",
    "⚛️",
    "☢️",
    "⚛️",
    "☢️",
    "🚨",
    "☢️",
};

}  // namespace

// Both lists come from the one category table that every view naming a category reads.
const std::vector<std::pair<QString, QRgb>>& categoryColors()
{
    static const std::vector<std::pair<QString, QRgb>> table = [] {
        std::vector<std::pair<QString, QRgb>> out;
        for (const ElementCategory& c : elementCategories())
            out.emplace_back(QString::fromLatin1(c.id), QRgb(c.argb));
        return out;
    }();
    return table;
}

const std::vector<std::pair<QString, QString>>& categoryNames()
{
    static const std::vector<std::pair<QString, QString>> table = [] {
        std::vector<std::pair<QString, QString>> out;
        for (const ElementCategory& c : elementCategories())
            out.emplace_back(QString::fromLatin1(c.id), QString::fromUtf8(c.name));
        return out;
    }();
    return table;
}

const std::vector<QString>& categoryIds()
{
    static const std::vector<QString> ids = [] {
        std::vector<QString> out;
        for (const auto& [id, colour] : categoryColors())
            out.push_back(id);
        return out;
    }();
    return ids;
}

QRgb categoryColor(const QString& id)
{
    for (const auto& [key, colour] : categoryColors())
        if (key == id)
            return colour;
    return 0xFFEDECE7;
}

std::optional<QString> categoryName(const QString& id)
{
    for (const auto& [key, name] : categoryNames())
        if (key == id)
            return name;
    return std::nullopt;
}

const std::vector<double>& elementMasses()
{
    static const std::vector<double> masses = {
        1.008, 4.0026, 6.94, 9.0122, 10.81, 12.011, 14.007, 15.999, 18.998, 20.18,
        22.99, 24.305, 26.982, 28.085, 30.974, 32.06, 35.45, 39.948, 39.098, 40.078,
        44.956, 47.867, 50.942, 51.996, 54.938, 55.845, 58.933, 58.693, 63.546, 65.38,
        69.723, 72.63, 74.922, 78.971, 79.904, 83.798, 85.468, 87.62, 88.906, 91.224,
        92.906, 95.95, 98, 101.07, 102.91, 106.42, 107.87, 112.41, 114.82, 118.71,
        121.76, 127.6, 126.9, 131.29, 132.91, 137.33, 138.91, 140.12, 140.91, 144.24,
        145, 150.36, 151.96, 157.25, 158.93, 162.5, 164.93, 167.26, 168.93, 173.05,
        174.97, 178.49, 180.95, 183.84, 186.21, 190.23, 192.22, 195.08, 196.97, 200.59,
        204.38, 207.2, 208.98, 209, 210, 222, 223, 226, 227, 232.04,
        231.04, 238.03, 237, 244, 243, 247, 247, 251, 252, 257,
        258, 259, 266, 267, 268, 269, 270, 277, 278, 281,
        282, 285, 286, 289, 290, 293, 294, 294,
    };
    return masses;
}

std::optional<double> elementMass(int number)
{
    const auto& masses = elementMasses();
    if (number < 1 || number > int(masses.size()))
        return std::nullopt;
    return masses[std::size_t(number - 1)];
}

QString elementEmoji(int number)
{
    if (number < 1 || number > 118)
        return {};
    if (number > 96)
        return QStringLiteral("⚛️");
    return QString::fromUtf8(kEmoji[number - 1]);
}

QString formatElementDensity(double gramsPerCm3)
{
    // As many decimals as the table gives (0.071, 7.874, 14): the shortest text of the number.
    const QString shortest = QString::number(gramsPerCm3, 'g', 12);
    const qsizetype point = shortest.indexOf(u'.');
    const int decimals = point < 0 || shortest.contains(u'e') ? 0 : int(shortest.size() - point - 1);
    return trArgs(QStringLiteral("{0}\u00A0г/см³"), {numTextMnPoint(gramsPerCm3, decimals)});
}

QString formatElementMass(double mass)
{
    if (!std::isfinite(mass))
        return QStringLiteral("?");
    if (mass >= 100) {
        if (mass == std::floor(mass) && std::fabs(mass) < 1e15)
            return QString::number(qint64(mass));
        return numTextMnPoint(mass, 2);
    }
    QString text = QString::number(mass, 'f', 3);
    while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return numInText(text);
}

}  // namespace zirvel
