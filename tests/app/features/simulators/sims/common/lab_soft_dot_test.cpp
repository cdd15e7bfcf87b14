#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

using namespace zirvel;

// The dot is drawn from a stretched picture; it must look like the gradient ellipse it stands
// for, at any size and with a squashed shape.
TEST(LabSoftDot, PictureMatchesTheGradientItStandsFor)
{
    struct Row {
        double rx, ry, opacity;
    };
    const QColor color = QColor::fromRgba(0xC03D84C6);
    for (const Row& r : {Row{8, 8, 1}, Row{60, 24, 0.7}, Row{300, 90, 0.35}}) {
        const QSize size(int(2 * r.rx + 20), int(2 * r.ry + 20));
        const QPointF c(size.width() / 2.0, size.height() / 2.0);
        QImage dot(size, QImage::Format_ARGB32_Premultiplied), ref = dot;
        dot.fill(Qt::white);
        ref.fill(Qt::white);
        {
            QPainter p(&dot);
            p.setRenderHint(QPainter::Antialiasing);
            paintSoftDot(&p, c, color, r.rx, r.ry, r.opacity);
        }
        {
            QPainter p(&ref);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(c);
            p.scale(r.rx, r.ry);
            p.setOpacity(r.opacity);
            p.setPen(Qt::NoPen);
            p.setBrush(labDotShader(color));
            p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        }
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = dot.pixel(x, y), b = ref.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 6) << r.rx << "x" << r.ry;
    }
}
