#include "app/features/activities/content/lab/volume_reading.h"

#include <algorithm>

namespace zirvel::volume {

std::vector<content::VolumeItem> readItems(const boost::json::object& data)
{
    std::vector<content::VolumeItem> items;
    for (content::VolumeItem& item : content::records<content::VolumeItem>(data, "items"))
        if (item.valid())
            items.push_back(std::move(item));
    return items;
}

int tickStep(const content::VolumeItem& item)
{
    for (int step : {10, 5, 2, 1}) {
        bool fits = item.volume % step == 0;
        for (int option : item.options)
            fits = fits && option % step == 0;
        if (fits || item.max / step >= 50)
            return step;
    }
    return 1;
}

Cylinder cylinder(QSizeF canvas, int volume, int max, int step)
{
    step = std::max(1, step);
    const double w = std::clamp(0.52 * canvas.width(), 46.0, 120.0);
    const double x0 = canvas.width() / 2 - w / 2;
    const double y0 = 0.1 * canvas.height();
    const double y1 = 0.94 * canvas.height();
    const double span = y1 - y0 - 14;
    Cylinder c;
    c.tube = QRectF(x0, y0, w, y1 - y0);
    c.fullMark = y1 - span;
    const double f = max > 0 ? std::clamp(double(volume) / max, 0.0, 1.0) : 0.0;
    c.surface = y1 - f * span;
    for (int n = 0; max > 0 && n <= max; n += step) {
        Tick tick;
        tick.y = y1 - double(n) / max * span;
        const bool major = n % 10 == 0;
        // On a finer scale the fives stand out between the tens.
        const bool middle = step < 5 && !major && n % 5 == 0;
        tick.length = (major ? 0.34 : middle ? 0.26 : 0.18) * w;
        tick.width = major ? 2.4 : middle ? 1.8 : 1.3;
        if (major && n > 0)
            tick.label = n;
        c.ticks.push_back(tick);
    }
    return c;
}

QString optionLetter(int index)
{
    return QString(QChar(u'A' + index % 26));
}

QColor optionColor(int index)
{
    static const quint32 colours[] = {0xFFE95A8F, 0xFF3D84C6, 0xFFE97A2B, 0xFF0D9D88};
    return QColor::fromRgba(colours[index % 4]);
}

}  // namespace zirvel::volume
