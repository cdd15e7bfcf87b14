#include "platform/ui/text/text_scale.h"

#include <cmath>

#include <QGraphicsItem>

namespace platform::ui {

namespace {

// Item data slot holding a subtree factor.
constexpr int kSubtreeScaleKey = 0x7E57;
double g_app = 1.0;

double sane(double factor)
{
    return factor > 0 && std::isfinite(factor) ? factor : 1.0;
}

}  // namespace

TextScale& TextScale::instance()
{
    static TextScale* scale = new TextScale;  // lives for the process; signals only
    return *scale;
}

double TextScale::app()
{
    return g_app;
}

void TextScale::setApp(double factor)
{
    factor = sane(factor);
    if (factor == g_app)
        return;
    g_app = factor;
    Q_EMIT instance().changed();
}

void TextScale::setSubtree(QGraphicsItem* item, double factor)
{
    if (!item)
        return;
    factor = sane(factor);
    if (factor == subtree(item))
        return;
    item->setData(kSubtreeScaleKey, factor == 1.0 ? QVariant() : QVariant(factor));
    Q_EMIT instance().changed();
}

double TextScale::subtree(const QGraphicsItem* item)
{
    const QVariant v = item ? item->data(kSubtreeScaleKey) : QVariant();
    return v.isValid() ? v.toDouble() : 1.0;
}

double TextScale::at(const QGraphicsItem* item)
{
    double factor = g_app;
    for (; item; item = item->parentItem())
        factor *= subtree(item);
    return factor;
}

double clampTextScale(double factor, double max)
{
    return std::min(sane(factor), max);
}

QFont scaledFont(const QFont& font, double factor)
{
    if (factor == 1.0)
        return font;
    QFont out = font;
    if (font.pixelSize() > 0)
        out.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    else if (font.pointSizeF() > 0)
        out.setPointSizeF(font.pointSizeF() * factor);
    return out;
}

TextStyle scaledStyle(const TextStyle& style, double textScale)
{
    return style.withSize(style.size * sane(textScale));
}

double singleLineWidth(const QString& text, const TextStyle& style, double textScale)
{
    TextStyle s = scaledStyle(style, textScale);
    s.align = Qt::AlignLeft;
    return TextBox(text, s).naturalWidth();
}

int lineCount(const QString& text, const TextStyle& style, double width, double textScale)
{
    TextBoxOptions options;
    options.maxWidth = width;
    return TextBox(text, scaledStyle(style, textScale), options).lineCount();
}

bool fitsInLines(const QString& text, const TextStyle& style, double size, double width,
                 int maxLines, double textScale)
{
    TextBoxOptions options;
    options.maxWidth = width;
    options.maxLines = maxLines;
    options.ellipsis = false;
    return !TextBox(text, scaledStyle(style.withSize(size), textScale), options)
                .didExceedMaxLines();
}

}  // namespace platform::ui
