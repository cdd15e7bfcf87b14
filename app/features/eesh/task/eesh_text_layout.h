#pragma once
// The rules of the task text renderer that do not need a scene: the inline markup of a string
// (bold, underline, sub- and superscripts, answer boxes), the look of each option, the side
// figure, option columns, figure frames and text tables.
#include <QHash>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

namespace zirvel {

struct EeshTask;

// One piece of a marked-up string. A sub- or superscript holds its own pieces.
struct EeshRichRun {
    enum class Kind { text, sub, sup, box };
    Kind kind = Kind::text;
    QString text;       // text runs and the inside of a box
    bool bold = false;  // weight 900
    bool underline = false;
    bool highlighted = false;  // a box that holds the slot being typed
    std::vector<EeshRichRun> inner;  // sub and sup
};

// "**" bold, "__" underline, "_{…}" and "^{…}" small lowered and raised, "[[…]]" answer box
// (yellow when, without its dots, it holds `mark`). Markers that never close are characters.
std::vector<EeshRichRun> eeshRichRuns(const QString& text, const std::optional<QString>& mark,
                                      bool bold = false, bool underline = false);
// Whether the answer box with this inside holds the slot `mark` (its dots left out).
bool eeshBoxHolds(const QString& box, const std::optional<QString>& mark);
// What an answer box shows: each slot key in it replaced by the digit typed for it, the keys
// still empty and the separators as they are ("a.b" with a = 3 reads "3.b").
QString eeshBoxShown(const QString& box, const QHash<QString, int>& typed);

namespace eesh_text {

inline constexpr double kUnboundedWidth = 700;
inline constexpr double kSideFigureMinWidth = 560;

// The width the text lays out in: an unbounded width (negative) counts as 700.
double widthOf(double available);
// The single figure goes beside the paragraphs.
bool sideFigure(const EeshTask& task, double width);
double contentWidth(const EeshTask& task, double width);
double sideFigureWidth(double width);
// Options side by side in the row form.
int optionColumns(double contentWidth, int optCols);
// Options drawn as a table (a head, even a blank one, or cells).
bool optionTable(const EeshTask& task);
// Frame width of a figure: the image at 0.6 of its pixels (at least 150) and 16 of frame.
double figureFrameWidth(double available, int pixelWidth);
// Rows completed with empty cells to the longest row.
std::vector<QStringList> paddedRows(const std::vector<QStringList>& rows);
// The option table: the head row (when some entry is not blank) and one row per option, all
// with the same number of cells, the first being the letter's.
std::vector<QStringList> optionTableRows(const EeshTask& task);

}  // namespace eesh_text

// How one option looks for the answer state (first match wins; correct beats given).
struct EeshOptState {
    enum class Icon { none, check, cross };
    std::optional<QRgb> fill;
    std::optional<QRgb> border;
    QRgb ink = 0;
    Icon icon = Icon::none;
    std::optional<QRgb> badge;
    std::optional<QString> label;  // Mongolian source text
    bool struck = false;
    bool operator==(const EeshOptState&) const = default;
};
EeshOptState eeshOptStateOf(const QString& letter, const std::optional<QString>& chosen,
                            const std::set<QString>& struck, const std::optional<QString>& correct,
                            const std::optional<QString>& given);

}  // namespace zirvel
