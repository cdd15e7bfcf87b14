#pragma once
// What the result views of the fermentation lab show, as data: the lines, axes and legend of the
// graph, and the caption lines under each vessel (the picture's cells and the table's rows read
// the same captions). Texts come out translated.
#include "app/features/simulators/sims/fermentation/model/fm_labs.h"

#include <QPointF>
#include <QRgb>

#include <optional>
#include <vector>

namespace zirvel::fm {

inline constexpr QRgb kFmDeepBlue = 0xFF2E5A8C;
inline constexpr QRgb kFmBlue = 0xFF3D84C6;
inline constexpr QRgb kFmAmber = 0xFFE9A23B;
inline constexpr QRgb kFmRed = 0xFFD94B3D;

// The line colour of a vessel kept at this temperature.
QRgb fmTempColor(int temp);

struct FmSeries {
    std::vector<QPointF> points;  // (time, value)
    QRgb color = 0;
    bool dashed = false;
};

struct FmGraphData {
    std::vector<QRgb> colors;
    int decimals = 0;
    QStringList labels;
    std::vector<double> marks;
    std::optional<double> ref;
    std::optional<QString> refLabel;
    std::vector<FmSeries> series;
    QString unit;
    QStringList values;
    double xMax = 0;
    double xStep = 0;
    double yMax = 0;
    double yMin = 0;
    double yStep = 0;
};

FmGraphData fmGraphData(const FmYeastLab& lab);
FmGraphData fmGraphData(const FmThermosLab& lab);
FmGraphData fmGraphData(const FmYogurtLab& lab);
FmGraphData fmGraphData(const FmDoughLab& lab);
// The legend's title.
QString fmGraphTitle(FmMode mode, int repeats);

struct FmCellData {
    QString name;
    QString cap;
    QString cap2;
    QString value;
    std::optional<QString> reps;
};

FmCellData fmCellData(const FmYeastLab& lab, int i);
FmCellData fmCellData(const FmThermosLab& lab, int i);
FmCellData fmCellData(const FmYogurtLab& lab, int i);
FmCellData fmCellData(const FmDoughLab& lab, int i);

// The results table of a lab: a header row, then one row per vessel (its number and captions,
// then its values), the compared vessels' rows tinted; the header and each row's last value bold.
struct FmTableData {
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<bool> tinted;
    // Flex weights of the columns.
    std::vector<int> weights;
};
FmTableData fmTableData(const FmYeastLab& lab, bool compact);
FmTableData fmTableData(const FmThermosLab& lab, bool compact);
FmTableData fmTableData(const FmYogurtLab& lab, bool compact);
FmTableData fmTableData(const FmDoughLab& lab, bool compact);

// The colours and icon of the verdict box for a comparison.
enum class FmVerdictIcon { tick, exclamation, compare };
struct FmVerdictLook {
    QRgb fill = 0xFFFFFFFF;
    QRgb border = 0;
    QRgb text = 0;
    QRgb icon = 0;
    FmVerdictIcon glyph = FmVerdictIcon::compare;
};
FmVerdictLook fmVerdictLook(std::optional<FmFairness> fairness);

// The next view of the chip's cycle picture → graph → table.
FmView fmNextView(FmView view);

}  // namespace zirvel::fm
