#include "app/features/eesh/task/eesh_text_layout.h"

#include "app/data/models/eesh_task.h"
#include "app/features/eesh/common/eesh_look.h"

#include <algorithm>

namespace zirvel {

using namespace eesh_look;

bool eeshBoxHolds(const QString& box, const std::optional<QString>& mark)
{
    return mark && QString(box).remove(u'.').contains(*mark);
}

QString eeshBoxShown(const QString& box, const QHash<QString, int>& typed)
{
    if (const auto it = typed.constFind(box); it != typed.constEnd())
        return QString::number(*it);
    QString shown;
    for (const QChar c : box) {
        const auto it = typed.constFind(QString(c));
        shown += it != typed.constEnd() ? QString::number(*it) : QString(c);
    }
    return shown;
}

std::vector<EeshRichRun> eeshRichRuns(const QString& s, const std::optional<QString>& mark,
                                      bool bold, bool underline)
{
    std::vector<EeshRichRun> out;
    QString buffer;
    auto flush = [&] {
        if (buffer.isEmpty())
            return;
        EeshRichRun run;
        run.text = buffer;
        run.bold = bold;
        run.underline = underline;
        out.push_back(std::move(run));
        buffer.clear();
    };
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QStringView rest = QStringView(s).mid(i);
        if (rest.startsWith(u"**")) {
            flush();
            bold = !bold;
            i += 2;
            continue;
        }
        if (rest.startsWith(u"__")) {
            flush();
            underline = !underline;
            i += 2;
            continue;
        }
        if (rest.startsWith(u"_{") || rest.startsWith(u"^{")) {
            const qsizetype close = s.indexOf(u'}', i + 2);
            if (close >= 0) {
                flush();
                EeshRichRun run;
                run.kind = s[i] == u'_' ? EeshRichRun::Kind::sub : EeshRichRun::Kind::sup;
                run.bold = bold;
                run.underline = underline;
                run.inner = eeshRichRuns(s.mid(i + 2, close - i - 2), mark, bold, underline);
                out.push_back(std::move(run));
                i = close + 1;
                continue;
            }
        }
        if (rest.startsWith(u"[[")) {
            const qsizetype close = s.indexOf(QStringLiteral("]]"), i + 2);
            if (close >= 0) {
                flush();
                EeshRichRun run;
                run.kind = EeshRichRun::Kind::box;
                run.text = s.mid(i + 2, close - i - 2);
                run.bold = true;
                run.underline = underline;
                run.highlighted = eeshBoxHolds(run.text, mark);
                out.push_back(std::move(run));
                i = close + 2;
                continue;
            }
        }
        buffer += s[i];
        ++i;
    }
    flush();
    return out;
}

namespace eesh_text {

double widthOf(double available)
{
    return available < 0 ? kUnboundedWidth : available;
}

bool sideFigure(const EeshTask& task, double width)
{
    if (!task.text || task.isOpen() || widthOf(width) < kSideFigureMinWidth)
        return false;
    int figures = 0;
    for (const EeshBlockPtr& block : task.text->blocks) {
        switch (block->type()) {
        case EeshBlock::Type::figure:
            ++figures;
            break;
        case EeshBlock::Type::paragraph:
            break;
        default:
            return false;
        }
    }
    if (figures != 1)
        return false;
    return std::none_of(task.text->options.begin(), task.text->options.end(),
                        [](const EeshOption& o) { return o.fig.has_value(); });
}

double contentWidth(const EeshTask& task, double width)
{
    const double w = widthOf(width);
    return sideFigure(task, width) ? 0.62 * w : w;
}

double sideFigureWidth(double width)
{
    return std::clamp(widthOf(width) * 0.34, 180.0, 340.0);
}

int optionColumns(double contentWidth, int optCols)
{
    if (contentWidth < 420)
        return 1;
    return std::clamp(optCols, 1, contentWidth < 620 ? 2 : 3);
}

bool optionTable(const EeshTask& task)
{
    if (!task.text)
        return false;
    if (!task.text->optHead.isEmpty())
        return true;
    return std::any_of(task.text->options.begin(), task.text->options.end(),
                       [](const EeshOption& o) { return !o.cells.isEmpty(); });
}

double figureFrameWidth(double available, int pixelWidth)
{
    if (pixelWidth < 1)
        return available;
    const double natural = std::max(0.6 * pixelWidth, 150.0);
    return std::min(available, natural + 16);
}

std::vector<QStringList> paddedRows(const std::vector<QStringList>& rows)
{
    qsizetype cols = 0;
    for (const QStringList& row : rows)
        cols = std::max(cols, row.size());
    std::vector<QStringList> out = rows;
    for (QStringList& row : out)
        while (row.size() < cols)
            row << QString();
    return out;
}

std::vector<QStringList> optionTableRows(const EeshTask& task)
{
    std::vector<QStringList> rows;
    if (!task.text)
        return rows;
    const QStringList& head = task.text->optHead;
    if (std::any_of(head.begin(), head.end(), [](const QString& h) { return !h.trimmed().isEmpty(); }))
        rows.push_back(QStringList{QString()} + head);
    for (const EeshOption& o : task.text->options)
        rows.push_back(QStringList{o.key} + o.cells);
    // Options whose cells differ from the head or from each other are completed with empties.
    return paddedRows(rows);
}

}  // namespace eesh_text

EeshOptState eeshOptStateOf(const QString& letter, const std::optional<QString>& chosen,
                            const std::set<QString>& struck, const std::optional<QString>& correct,
                            const std::optional<QString>& given)
{
    EeshOptState s;
    if (!correct) {
        if (chosen == letter) {
            s.fill = kYellow;
            s.border = kInk;
            s.ink = kInk;
        } else if (struck.contains(letter)) {
            s.ink = kDisabled;
            s.struck = true;
        } else {
            s.ink = kInk;
        }
        return s;
    }
    if (*correct == letter) {
        s = {kLightGreen, kInk, kInk, EeshOptState::Icon::check, kGreen, QStringLiteral("Зөв хариу"), false};
    } else if (given == letter) {
        s = {kLightRed, kInk, kInk, EeshOptState::Icon::cross, kRed, QStringLiteral("Таны хариу"), false};
    } else {
        s.ink = kMuted;
    }
    return s;
}

}  // namespace zirvel
