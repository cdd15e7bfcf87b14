#include "app/features/eesh/task/eesh_pad_layout.h"

#include "app/data/models/eesh_json.h"
#include "app/data/models/eesh_task.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace eesh_pad {

int slotRowsFor(const std::vector<QStringList>& groups)
{
    int rows = 0;
    int used = 4;  // a full row: the first group opens a new one
    for (const QStringList& group : groups) {
        const int cells = std::clamp(int(group.size()), 1, 4);
        if (used + cells > 4) {
            ++rows;
            used = 0;
        }
        used += cells;
    }
    return rows;
}

int slotRowsOf(const QStringList& slots, const std::optional<std::vector<QStringList>>& groups)
{
    if (groups)
        return slotRowsFor(*groups);
    return int((slots.size() + 3) / 4);
}

int digitColsFor(int slotRows, double width, double height)
{
    if (width >= 250)
        return 5;
    if (width < 223.5 || height < 0)
        return 4;
    const double threeRows = (slotRows + 3) * kRowNeed + (slotRows + 2) * kGap + kGap;
    return height < threeRows ? 5 : 4;
}

int digitRowsFor(int cols, bool review)
{
    return review ? 0 : (10 + cols - 1) / cols;
}

double keyHeight(int slotRows, int digitRows, double height)
{
    const int rows = slotRows + digitRows;
    if (height < 0 || rows == 0)
        return 46;
    const double free = height - (rows - 1) * kGap - (digitRows > 0 ? kGap : 0);
    return std::clamp(free / rows, 38.0, 50.0);
}

double slotWidth(double width)
{
    return (width - 3 * kGap) / 4;
}

double groupWidth(double width, int cells)
{
    const int n = std::clamp(cells, 1, 4);
    return slotWidth(width) * n + (n - 1) * kGap;
}

double digitWidth(double width, int cols)
{
    return (width - (cols - 1) * kGap) / cols;
}

Fit fit(const std::optional<std::vector<QStringList>>& groups, const QStringList& slots,
        double heightAboveBar, double fullHeight, double width)
{
    const int r = slotRowsOf(slots, groups);
    const int c = width >= 250 ? 5 : 4;
    const int d = (10 + c - 1) / c;
    const double need = (r + d) * kRowNeed + (r + d - 1) * kGap + kGap;
    if (heightAboveBar >= need)
        return {false, width};
    if (fullHeight >= need)
        return {true, width};
    return {true, std::max(width, 224.0)};
}

}  // namespace eesh_pad

namespace {

// Every string of the text that may hold answer boxes: the title, paragraphs, table cells and
// the texts of choice items, depth first through rows.
void gather(const EeshBlockPtr& block, QStringList& out)
{
    switch (block->type()) {
    case EeshBlock::Type::paragraph:
        out << static_cast<const EeshParagraph&>(*block).text;
        break;
    case EeshBlock::Type::table:
        for (const QStringList& row : static_cast<const EeshTableBlock&>(*block).rows)
            out += row;
        break;
    case EeshBlock::Type::choices:
        for (const auto& item : static_cast<const EeshChoicesBlock&>(*block).items)
            out << item.s;
        break;
    case EeshBlock::Type::row:
        for (const EeshBlockPtr& item : static_cast<const EeshRowBlock&>(*block).items)
            gather(item, out);
        break;
    case EeshBlock::Type::figure:
        break;
    }
}

}  // namespace

QStringList eeshAnswerBoxes(const QString& text)
{
    static const QRegularExpression box(QStringLiteral("\\[\\[([^\\]]+)\\]\\]"));
    QStringList out;
    for (auto it = box.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

std::optional<std::vector<QStringList>> eeshPadGroups(const EeshTask& task)
{
    if (eeshIdPrefix(task.id).value_or(QStringLiteral("chem")) == u"chem")
        return std::nullopt;
    if (task.slots.empty())
        return std::nullopt;
    return task.slots;
}

QHash<QString, QString> eeshSlotNotation(const EeshTask& task)
{
    QHash<QString, QString> out;
    if (!task.text)
        return out;
    QStringList strings;
    if (task.text->title)
        strings << *task.text->title;
    for (const EeshBlockPtr& block : task.text->blocks)
        gather(block, strings);
    static const QRegularExpression notLetter(QStringLiteral("[^A-Za-z]"));
    for (const QStringList& group : task.slots) {
        if (group.size() < 2)
            continue;
        const QString joined = group.join(QString());
        for (const QString& s : strings)
            for (const QString& token : eeshAnswerBoxes(s))
                if (QString(token).remove(notLetter) == joined)
                    out.insert(group.front(), token);
    }
    return out;
}

QStringList eeshNotationSeparators(const std::optional<QString>& token, const QStringList& keys)
{
    const qsizetype n = keys.size();
    const QStringList none = n < 2 ? QStringList() : QStringList(QList<QString>(n - 1));
    if (!token)
        return none;
    QStringList separators = none;
    qsizetype i = 0;
    QString buffer;
    for (const QChar c : *token) {
        if (i < n && QString(c) == keys[i]) {
            if (i > 0)
                separators[i - 1] = buffer.trimmed();
            buffer.clear();
            ++i;
        } else if (i > 0) {
            buffer += c;
        }
    }
    return i == n ? separators : none;
}

}  // namespace zirvel
