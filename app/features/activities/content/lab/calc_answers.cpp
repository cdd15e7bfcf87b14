#include "app/features/activities/content/lab/calc_answers.h"

#include <algorithm>
#include <cmath>

namespace zirvel::calc {

std::vector<content::CalcProblem> readProblems(const boost::json::object& data)
{
    return content::records<content::CalcProblem>(data, "problems");
}

QString applyKey(const QString& answer, const QString& key)
{
    QString next = answer;
    if (key == QString::fromUtf8("⌫")) {
        next.chop(1);
    } else if (key == QString::fromUtf8("±")) {
        if (next.startsWith(QLatin1Char('-')))
            next.remove(0, 1);
        else
            next.prepend(QLatin1Char('-'));
    } else if (key == QLatin1String(".") || key == QLatin1String(",")) {
        if (!next.contains(QLatin1Char('.')) && !next.contains(QLatin1Char(',')))
            next += next.isEmpty() ? QStringLiteral("0.") : QStringLiteral(".");
    } else if (key.size() == 1 && key.at(0).isDigit() && key.at(0).unicode() < 128) {
        QString digits = next;
        digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        if (digits.size() < kMaxDigits)
            next += key;
    }
    return next;
}

bool isRight(const QString& answer, double expected, double tolerance)
{
    if (answer.isEmpty() || answer == QLatin1String("-") || answer == QLatin1String(".")
        || answer == QLatin1String(","))
        return false;
    QString text = answer;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    const double d = std::abs(value - expected);
    if (d <= tolerance)
        return true;
    const double r = std::abs(expected) >= 1 ? std::abs(expected) : 1.0;
    return d / r <= 0.02;
}

QString shown(const QString& answer, bool decimalComma)
{
    QString text = answer;
    if (decimalComma) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            text[dot] = QLatin1Char(',');
    }
    return text;
}

QRectF stageRect(QSizeF area)
{
    const double w = area.width();
    const double h = area.height();
    const double a = std::max(0.0, h - 72);
    const double m = a > 460 ? (a - 460) / 2 : 0;
    double left = 70;
    double right = 24;
    if (a > 460 && w - 94 > 980) {
        left = std::max(70.0, (w - 980) / 2);
        right = w - left - 980;
    }
    return QRectF(QPointF(left, 56 + m),
                  QPointF(std::max(left, w - right), std::max(56 + m, h - 16 - m)));
}

FitDown fitDown(double width, double maxHeight, const std::function<double(double)>& heightAt,
                double minScale)
{
    FitDown fit;
    fit.layoutWidth = width;
    fit.childHeight = heightAt(width);
    if (!std::isfinite(maxHeight) || fit.childHeight <= maxHeight + 0.5)
        return fit;
    auto limit = [minScale](double s) { return std::clamp(s, minScale, 1.0); };
    double s = limit(maxHeight / fit.childHeight);
    fit.layoutWidth = width / s;
    fit.childHeight = heightAt(fit.layoutWidth);
    s = limit(maxHeight / fit.childHeight);
    fit.layoutWidth = width / s;
    fit.childHeight = heightAt(fit.layoutWidth);
    if (fit.childHeight * s > maxHeight + 0.5)
        s = limit(maxHeight / fit.childHeight);
    fit.scale = s;
    return fit;
}

const QStringList& keypadKeys()
{
    static const QStringList keys{
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QString::fromUtf8("±"), QStringLiteral("0"), QStringLiteral("."),
        QString::fromUtf8("⌫")};
    return keys;
}

QSizeF keypadCell(QSizeF keypad)
{
    const double w = std::max(0.0, (keypad.width() - 2 * 8) / 3);
    const double h = std::max(0.0, (keypad.height() - 4 * 8) / 5);
    return {w, h};
}

}  // namespace zirvel::calc
