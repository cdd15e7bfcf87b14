#pragma once
// Debian's chemeq as the simulators' outside checks ask it whether an equation balances in atoms
// and charge (installed by scripts/setup.sh).
#include <QProcess>
#include <QString>

namespace zirvel {

// An equation as a lab shows it, in chemeq's notation: ASCII digits, charges as ^2+, the arrow
// or the equals sign as "->", state marks dropped, complex brackets left out.
inline QString chemeqForm(QString shown)
{
    shown.replace(QStringLiteral("→(t°)"), QStringLiteral("->"))
        .replace(QStringLiteral("→"), QStringLiteral("->"))
        .replace(QStringLiteral(" = "), QStringLiteral(" -> "));
    shown.remove(u'↓').remove(u'↑').remove(u'[').remove(u']');
    static const std::pair<const char*, const char*> charges[] = {
        {"²⁺", "^2+"}, {"³⁺", "^3+"}, {"²⁻", "^2-"}, {"³⁻", "^3-"}, {"⁺", "^+"}, {"⁻", "^-"}};
    for (const auto& [from, to] : charges)
        shown.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    for (int d = 0; d <= 9; ++d)
        shown.replace(QChar(char16_t(0x2080 + d)), QChar(char16_t(u'0' + d)));
    return shown;
}

// chemeq's verdict on one equation ("OK" when it balances); `started` tells whether it ran.
inline QString chemeqSays(const QString& equation, bool* started)
{
    QProcess chemeq;
    chemeq.start(QStringLiteral("chemeq"), {QStringLiteral("-c")});
    *started = chemeq.waitForStarted(5000);
    if (!*started)
        return {};
    chemeq.write((equation + u'\n').toUtf8());
    chemeq.closeWriteChannel();
    chemeq.waitForFinished(10000);
    return QString::fromUtf8(chemeq.readAllStandardOutput()).trimmed();
}

}  // namespace zirvel
