// Renders the industrial flow diagram's eighteen units to a PNG: six across, three down, each at
// 320 × 250 (heated units with a stage temperature, so their flame and thermometer show), at one
// phase of the flow loop.
// Usage: industrial_gallery out.png [phase]
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/industrial_process/model/ip_model.h"
#include "app/features/simulators/sims/industrial_process/view/ip_flow_painter.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QPainter>

using namespace zirvel;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("industrial_gallery.png");
    const double phase = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 0.3;
    platform::time::FakeTime time;
    const QSizeF cell(320, 250);
    const int columns = 6;
    QImage image(int(columns * (cell.width() + 10) + 10), int(3 * (cell.height() + 10) + 10),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(AppColors::paper));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < ip::kIpSceneCount; ++i) {
        ip::IpStage stage;
        stage.scene = ip::IpScene(i);
        stage.substance = QStringLiteral("SO2");
        if (ip::ipSceneIsHot(stage.scene))
            stage.tempC = 1100;
        const QPointF at(10 + (i % columns) * (cell.width() + 10), 10 + (i / columns) * (cell.height() + 10));
        painter.save();
        painter.translate(at);
        painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawRoundedRect(QRectF(QPointF(1, 1), cell - QSizeF(2, 2)), 16, 16);
        ip::IpFlowPainter(&stage, phase, QColor::fromRgba(0xFF3D84C6)).paint(painter, cell);
        painter.restore();
    }
    painter.end();
    return image.save(out) ? 0 : 1;
}
