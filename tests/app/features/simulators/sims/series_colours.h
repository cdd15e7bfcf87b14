#pragma once
// Whether a series named for a colour is drawn in that colour: a learner who reads a graph's
// points by the colours of their legend takes «red» drawn green for the green series. A name
// carries a colour word of the shown language (English, Russian or Mongolian); its series must be
// drawn within a hue band of that word, and a white series in a colour with little hue.
#include "platform/ui/paint/recording_device.h"

#include <QColor>
#include <QRegularExpression>
#include <QGraphicsItem>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <optional>

namespace zirvel {

struct ColourWord {
    const char* word;
    double hue;  // degrees; below 0 for white, which has none
};

// The colour words a series name may carry, each with the hue it names.
inline constexpr ColourWord kColourWords[] = {
    {"red", 0},       {"orange", 30},   {"yellow", 55},    {"green", 120},  {"blue", 220},
    {"purple", 280},  {"violet", 280},  {"white", -1},     {"красн", 0},    {"оранж", 30},
    {"жёлт", 55},     {"зелён", 120},   {"зелен", 120},   {"син", 220},      {"белы", -1},    {"улаан", 0},
    {"шар", 55},      {"ногоон", 120},  {"хөх", 220},      {"цэнхэр", 210}, {"ягаан", 300},
    {"цагаан", -1},
};

// The colour word a name carries (a whole word or the start of one), if any.
inline std::optional<ColourWord> colourWordOf(const QString& name)
{
    const QStringList words = name.toLower().split(QRegularExpression(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption),
                                                   Qt::SkipEmptyParts);
    for (const QString& word : words)
        for (const ColourWord& c : kColourWords)
            if (word.startsWith(QString::fromUtf8(c.word)))
                return c;
    return std::nullopt;
}

// What is wrong with drawing the series `name` in `drawn`: empty when the name carries no colour
// word or the colour is near the word's (within 35° of hue and plainly coloured; white light in
// a grey or a pale colour).
inline QString seriesColourFault(const QString& name, const QColor& drawn)
{
    const std::optional<ColourWord> word = colourWordOf(name);
    if (!word)
        return {};
    const QColor hsv = drawn.toHsv();
    const double saturation = hsv.hsvSaturationF();
    bool near = false;
    if (word->hue < 0) {
        near = saturation < 0.35;
    } else {
        const double off = std::abs(std::remainder(hsv.hsvHueF() * 360 - word->hue, 360.0));
        near = saturation >= 0.35 && off <= 35;
    }
    if (near)
        return {};
    return QStringLiteral("«%1» is drawn in %2 (hue %3°, saturation %4)")
        .arg(name, drawn.name())
        .arg(std::lround(hsv.hsvHueF() * 360))
        .arg(saturation, 0, 'f', 2);
}

// What an item paints itself, recorded.
inline std::vector<platform::ui::PaintRecord> recordedPaint(QGraphicsItem* item)
{
    platform::ui::RecordingDevice device(item->boundingRect().size().toSize().expandedTo({1, 1}));
    {
        QPainter painter(&device);
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
    }
    return device.records();
}

// The colour the item's text is drawn in (its first text run's), if it draws any.
inline std::optional<QColor> textColourOf(QGraphicsItem* item)
{
    for (const platform::ui::PaintRecord& r : recordedPaint(item))
        if (r.kind == platform::ui::PaintRecord::Kind::Text)
            return r.fillColor();
    return std::nullopt;
}

}  // namespace zirvel
