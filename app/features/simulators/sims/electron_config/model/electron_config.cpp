#include "app/features/simulators/sims/electron_config/model/electron_config.h"

#include <algorithm>

namespace zirvel::ec {

namespace {

QString superscript(int digit)
{
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    return QString(QChar(kDigits[std::clamp(digit, 0, 9)]));
}

}  // namespace

QColor shellColor(int shell)
{
    switch (shell) {
    case 1:
        return QColor(0xE9, 0x5A, 0x8F);
    case 2:
        return QColor(0x3D, 0x84, 0xC6);
    case 3:
        return QColor(0x0D, 0x9D, 0x88);
    default:
        return QColor(0x8E, 0x5C, 0xD4);
    }
}

std::array<int, 6> fills(int z)
{
    std::array<int, 6> out{};
    int remaining = std::max(z, 0);
    for (size_t i = 0; i < kSublevels.size(); ++i) {
        out[i] = std::min(remaining, kSublevels[i].capacity());
        remaining -= out[i];
    }
    return out;
}

QString longConfig(int z)
{
    const auto f = fills(z);
    QStringList parts;
    for (size_t i = 0; i < kSublevels.size() && f[i] > 0; ++i)
        parts << QString::fromLatin1(kSublevels[i].label) + superscript(f[i]);
    return parts.join(u' ');
}

QString shortConfig(int z)
{
    const char* core = z >= 19 ? "[Ar]" : z >= 11 ? "[Ne]" : z >= 3 ? "[He]" : nullptr;
    if (!core)
        return longConfig(z);
    const int coreElectrons = z >= 19 ? 18 : z >= 11 ? 10 : 2;
    const auto f = fills(z);
    QString out = QString::fromLatin1(core);
    int sum = 0;
    for (size_t i = 0; i < kSublevels.size() && f[i] > 0; ++i) {
        sum += kSublevels[i].capacity();
        if (coreElectrons >= sum)
            continue;
        out += QString::fromLatin1(kSublevels[i].label) + superscript(f[i]);
    }
    return out;
}

OrbitalBox orbitalBox(const Sublevel& sublevel, int fill, int k)
{
    return {k < fill, sublevel.orbitals + k < fill};
}

double diagramScale(double rowsHeight)
{
    return std::clamp(rowsHeight / 330, 1.0, 1.6);
}

DiagramLayout diagramLayout(QSizeF size)
{
    DiagramLayout out;
    const double s = diagramScale(size.height());
    out.scale = s;
    const double rowHeight = 34 * s;
    double width = 0;
    for (size_t i = 0; i < kSublevels.size(); ++i) {
        const int n = kSublevels[i].orbitals;
        width = std::max(width, 14 * s * double(i) + 30 * s + n * 32 * s + (n - 1) * 4 * s);
    }
    const double height = std::max(size.height(), 6 * rowHeight);
    out.block = {width, height};
    // Six rows spread evenly: equal free space above, between and below them.
    const double gap = (height - 6 * rowHeight) / 7;
    for (size_t i = 0; i < kSublevels.size(); ++i) {
        const int n = kSublevels[i].orbitals;
        const double rowWidth = 30 * s + n * 32 * s + (n - 1) * 4 * s;
        const double y = height - (gap + rowHeight) * double(i + 1);
        out.rows[i] = QRectF(14 * s * double(i), y, rowWidth, rowHeight);
    }
    if (width > 0 && height > 0)
        out.shrink = std::min({1.0, size.width() / width, size.height() / height});
    return out;
}

}  // namespace zirvel::ec
