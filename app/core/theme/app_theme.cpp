#include "app/core/theme/app_theme.h"

#include <QApplication>
#include <QHash>
#include <algorithm>

namespace zirvel {

quint32 AppColors::readable(quint32 argb)
{
    static const QHash<quint32, quint32> twins{
        {orange, 0xFFC2410C}, {orangeDeep, 0xFFC2410C}, {yellow, 0xFF8A6500},
        {green, 0xFF12755A},  {gold, 0xFF8A6500},       {red, 0xFFBE3527},
        {blue, 0xFF2B6CA8},   {pink, 0xFFC2185B},       {teal, 0xFF0A7566},
        {purple, 0xFF7443C2}, {tangerine, 0xFFB8510F},  {sky, 0xFF1B6FA8},
        {leaf, 0xFF2F7434},   {muted, 0xFF6B5D56},
    };
    return twins.value(argb, argb);
}

const QString AppText::displayFamily = QStringLiteral("Nunito");
const QString AppText::bodyFamily = QStringLiteral("Shantell Sans");
const QStringList AppText::fontFallback{QStringLiteral("Nunito")};

namespace {
TextStyle make(const QString& family, double size, quint32 color, double height, double spacing,
               int weight)
{
    TextStyle s;
    s.family = family;
    s.size = size;
    s.color = size < 26 ? AppColors::readable(color) : color;
    s.height = height;
    s.letterSpacing = spacing;
    s.weight = weight;
    s.fallback = AppText::fontFallback;
    return s;
}
}  // namespace

TextStyle AppText::display(double size, const TextStyleOptions& o)
{
    return make(displayFamily, size, o.color.value_or(AppColors::ink), o.height.value_or(1.0),
                o.letterSpacing.value_or(-0.5), o.weight.value_or(800));
}

TextStyle AppText::body(double size, const TextStyleOptions& o)
{
    return make(bodyFamily, size, o.color.value_or(AppColors::inkSoft), o.height.value_or(1.4),
                o.letterSpacing.value_or(0), o.weight.value_or(500));
}

TextStyle AppText::bodyMd()
{
    return body(15, {.color = AppColors::inkSoft});
}

TextStyle AppText::bodySm()
{
    return body(13, {.color = AppColors::muted});
}

TextStyle AppText::label()
{
    return body(11, {.color = AppColors::ink, .letterSpacing = 1.5, .weight = 800});
}

QFont TextStyle::fontAt(double pixelSize) const
{
    QFont f(family);
    QStringList families{family};
    families.append(fallback);
    f.setFamilies(families);
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    f.setItalic(italic);
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont TextStyle::font() const
{
    return fontAt(size);
}

TextStyle TextStyle::withSize(double newSize) const
{
    TextStyle s = *this;
    s.size = newSize;
    return s;
}

platform::ui::TextStyle TextStyle::toUi(Qt::Alignment align) const
{
    platform::ui::TextStyle ui;
    ui.font = font();
    ui.size = size;
    ui.lineHeight = height;
    ui.letterSpacing = letterSpacing;
    ui.align = align;
    return ui;
}

TextStyle TextStyle::withColor(quint32 argb) const
{
    TextStyle s = *this;
    s.color = argb;
    return s;
}

QList<platform::ui::BoxShadow> AppShadows::sticker(quint32 color, QPointF offset)
{
    QColor soft = QColor::fromRgba(color);
    soft.setAlphaF(0.12);
    return {platform::ui::BoxShadow{QColor::fromRgba(color), offset, 0, 0},
            platform::ui::BoxShadow{soft, QPointF(0, 16), 28, -4}};
}

AppTheme buildAppTheme()
{
    AppTheme theme;
    QPalette& p = theme.palette;
    p.setColor(QPalette::Window, QColor::fromRgba(AppColors::paper));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor::fromRgba(AppColors::ink));
    p.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::ink));
    p.setColor(QPalette::Highlight, QColor::fromRgba(AppColors::orange));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText,
               QColor::fromRgba(AppColors::readable(AppColors::inkSoft)));
    const auto hex = [](quint32 argb) { return QColor::fromRgba(argb).name(QColor::HexRgb); };
    const TextStyle body = AppText::bodyMd();
    theme.styleSheet =
        QStringLiteral(
            "QLineEdit, QTextEdit, QPlainTextEdit {"
            " background: white; color: %1; font-family: '%2'; font-size: %3px; font-weight: %4;"
            " padding: 16px 18px; border: 2.5px solid %1; border-radius: 18px; }"
            "QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border: 3.5px solid %5; }"
            "QLineEdit[error=\"true\"], QTextEdit[error=\"true\"] { border: 3px solid %6; }"
            "QLineEdit[error=\"true\"]:focus, QTextEdit[error=\"true\"]:focus { border: 3.5px "
            "solid %6; }")
            .arg(hex(AppColors::ink), body.family, QString::number(body.size),
                 QString::number(body.weight), hex(AppColors::orange), hex(AppColors::red));
    return theme;
}

void applyAppTheme()
{
    const AppTheme theme = buildAppTheme();
    QApplication::setPalette(theme.palette);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(theme.styleSheet);
}

bool isTabletSize(QSizeF size)
{
    return std::min(size.width(), size.height()) >= 600;
}

bool isCompactLayout(bool keyboard, double height)
{
    return keyboard || height < 320;
}

quint32 hexToColor(const QString& text, quint32 fallback)
{
    QString t = text;
    const qsizetype hash = t.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        t.remove(hash, 1);
    t = t.trimmed();
    if (t.size() == 6)
        t.prepend(QStringLiteral("FF"));
    // toUInt would also take a "0x" prefix and read "0x1A936F" as a transparent colour.
    const bool hexOnly = std::all_of(t.begin(), t.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    });
    if (t.size() != 8 || !hexOnly)
        return fallback;
    bool ok = false;
    const quint32 value = t.toUInt(&ok, 16);
    return ok ? value : fallback;
}

}  // namespace zirvel
