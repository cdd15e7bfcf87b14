#pragma once
// The shared look: the palette with its readable twins for small text, the two text families,
// the sticker shadow and ink border, the tablet and compact-layout tests and the colour parser.
#include "platform/ui/paint/shadow.h"
#include "platform/ui/text/text_box.h"

#include <QColor>
#include <QPalette>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

struct AppColors {
    static constexpr quint32 ink = 0xFF2A1F1D;
    static constexpr quint32 inkSoft = 0xFF4F3E38;
    static constexpr quint32 muted = 0xFF7A6B63;
    static constexpr quint32 paper = 0xFFFFF6EA;
    static constexpr quint32 cream = 0xFFFFF1DD;
    static constexpr quint32 orange = 0xFFF0662B;
    static constexpr quint32 orangeDeep = 0xFFE05A24;
    static constexpr quint32 yellow = 0xFFFFD166;
    static constexpr quint32 green = 0xFF1A936F;
    static constexpr quint32 gold = 0xFFEAB308;
    static constexpr quint32 red = 0xFFD94B3D;
    static constexpr quint32 blue = 0xFF3D84C6;
    static constexpr quint32 pink = 0xFFE95A8F;
    static constexpr quint32 teal = 0xFF0D9D88;
    static constexpr quint32 purple = 0xFF8E5CD4;
    static constexpr quint32 tangerine = 0xFFE97A2B;
    static constexpr quint32 sky = 0xFF4DAEE5;
    static constexpr quint32 leaf = 0xFF4F9E53;
    static constexpr quint32 white = 0xFFFFFFFF;

    // The darker twin that stays legible as small text on paper; the colour itself when it has
    // none (rows are keyed by the full ARGB value, alpha included).
    static quint32 readable(quint32 argb);
    static QColor color(quint32 argb) { return QColor::fromRgba(argb); }
};

// A text style: face, size, colour, line height (a multiple of the size), letter spacing and
// weight (100..900), with the fallback faces for characters the face lacks.
struct TextStyle {
    QString family;
    double size = 14;
    quint32 color = AppColors::ink;
    double height = 1.0;
    double letterSpacing = 0;
    int weight = 400;
    bool italic = false;
    QStringList fallback;

    QFont font() const;
    QFont fontAt(double size) const;
    TextStyle withSize(double newSize) const;
    TextStyle withColor(quint32 argb) const;
    // The measuring and drawing style of the text layer (colour is passed when painting).
    platform::ui::TextStyle toUi(Qt::Alignment align = Qt::AlignLeft) const;
    bool operator==(const TextStyle&) const = default;
};

struct TextStyleOptions {
    std::optional<quint32> color = std::nullopt;
    std::optional<double> height = std::nullopt;
    std::optional<double> letterSpacing = std::nullopt;
    std::optional<int> weight = std::nullopt;
};

struct AppText {
    static const QString displayFamily;  // "Nunito"
    static const QString bodyFamily;     // "Shantell Sans"
    static const QStringList fontFallback;
    // Text below size 26 is drawn in the readable twin of its colour.
    static TextStyle display(double size, const TextStyleOptions& options = {});
    static TextStyle body(double size, const TextStyleOptions& options = {});
    static TextStyle bodyMd();
    static TextStyle bodySm();
    static TextStyle label();
};

struct AppShadows {
    // A hard shadow at the offset and a soft one below it.
    static QList<platform::ui::BoxShadow> sticker(quint32 color = AppColors::ink, QPointF offset = {0, 6});
};

struct Border {
    quint32 color;
    double width;
};

struct AppBorders {
    static Border inkBorder(double width = 2.5) { return {AppColors::ink, width}; }
};

// The application theme for the parts drawn by Qt's widgets (text inputs placed in the scene):
// white fields with content padding 18 × 16, an ink outline of 2.5 with corners of 18, orange 3.5
// when focused, red 3.0 with an error (3.5 focused). A field shows the error look while its
// "error" property is true.
struct AppTheme {
    QPalette palette;
    QString styleSheet;
};
AppTheme buildAppTheme();
// Applies the theme to the application (start-up and the small updating app).
void applyAppTheme();

bool isTabletSize(QSizeF size);
bool isCompactLayout(bool keyboard, double height);
// "#1A936F", "80FFFFFF" (alpha first) and the like; anything else gives the fallback.
quint32 hexToColor(const QString& text, quint32 fallback = 0xFF5B9FED);

}  // namespace zirvel
