#include "app/features/duel/areas/numbers_keypad.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

NumbersLayout numbersLayout(QSizeF available)
{
    double w = std::isfinite(available.width()) ? available.width() : 900;
    double h = std::isfinite(available.height()) ? available.height() : 420;
    NumbersLayout l;
    l.roomy = h > 380;
    l.gap = l.roomy ? 9 : 6;
    l.statusHeight = l.roomy ? 30 : 22;
    l.columnGap = l.roomy ? 18 : 12;
    h = std::clamp(h, 0.0, 440.0);
    w = std::clamp(w, 0.0, 980.0);
    l.display = std::clamp(0.17 * h, 36.0, 66.0);
    l.keyHeight = std::clamp((h - l.display - 8 - 3 * l.gap) / 4, 0.0, 80.0);
    l.keyWidth = std::min(1.45 * l.keyHeight, 108.0);
    l.width = w;
    l.height = l.display + 8 + 4 * l.keyHeight + 3 * l.gap;
    return l;
}

QString numbersKeyAt(int row, int column)
{
    if (row < 0 || row > 3 || column < 0 || column > 2)
        return {};
    if (row < 3)
        return QString::number(row * 3 + column + 1);
    static const char* const kLast[] = {"back", "0", "submit"};
    return QString::fromLatin1(kLast[column]);
}

QString numbersKeyId(const QString& key)
{
    return QStringLiteral("num-key-") + key;
}

NumbersKeyAction numbersKeyAction(int qtKey, const QString& typed, bool repeat)
{
    using Kind = NumbersKeyAction::Kind;
    switch (qtKey) {
    case Qt::Key_Backspace:
        return {Kind::Key, QStringLiteral("back")};
    case Qt::Key_Delete:
        return {Kind::Key, QStringLiteral("clear")};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding Enter submits once.
        return repeat ? NumbersKeyAction{Kind::Consumed, {}} : NumbersKeyAction{Kind::Submit, {}};
    default:
        break;
    }
    // Qt reports the number pad's digits with the same key codes (and the keypad modifier).
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return {Kind::Key, QString(QChar(u'0' + (qtKey - Qt::Key_0)))};
    if (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9')
        return {Kind::Key, typed};
    return {};
}

}  // namespace zirvel
