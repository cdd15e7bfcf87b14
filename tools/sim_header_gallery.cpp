// Renders the simulators' shared header row in its variants and the counter buttons, segmented
// control and particle balls to a PNG, at 560 and 360 pixels wide.
// Usage: sim_header_gallery out.png
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/paint/render_image.h"

#include <QApplication>
#include <QPainter>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

Simulator record(std::optional<QString> subject)
{
    boost::json::object map{{"_id", "sim-gallery"},
                            {"title", "Атом угсрах ба цөмийн тогтвортой байдал"},
                            {"emoji", "⚛️"},
                            {"accent", "#8E5CD4"}};
    if (subject)
        map["subject"] = subject->toStdString();
    return Simulator::fromJson(map, QStringLiteral("chem"));
}

QGraphicsWidget* headers(double width)
{
    using S = SimHeaderOptions::Subject;
    auto* column = new ui::Column;
    column->setSpacing(18);
    column->setPadding(16);
    const auto add = [&](SimHeader* header) { column->add(header, ui::CrossAlign::Stretch); };
    add(new SimHeader(record(QStringLiteral("ФИЗИК")), [] {}));
    add(new SimHeader(record(QStringLiteral("ФИЗИК")), [] {}, {.endSpace = 64}));
    add(new SimHeader(record(QString()), [] {}, {.subject = S::chemistryWhenEmpty}));
    add(new SimHeader(record(QStringLiteral("ФИЗИК")), [] {}, {.subjectColor = 0xFFF0662B}));
    add(new SimHeader(record(std::nullopt), [] {}, {.subject = S::none, .reset = false}));
    add(new SimHeader(record(std::nullopt), [] {},
                      {.subject = S::none,
                       .fixedTitle = QStringLiteral("Ионы холбооны симулятор"),
                       .endSpace = 84}));
    add(new SimHeader(record(std::nullopt), [] {},
                      {.fixedTitle = QStringLiteral("Талст орон торын бүтэц"),
                       .titleSize = 21,
                       .titleSpacing = -0.6,
                       .subtitle = QStringLiteral("NaCl — Натри хлорид"),
                       .reset = false,
                       .discGap = 12,
                       .endSpace = 90}));

    for (const SimCounterLook look :
         {SimCounterLook::square, SimCounterLook::round, SimCounterLook::sticker}) {
        auto* row = new ui::Row;
        row->setSpacing(10);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(simParticleBall(QColor(0xE8, 0x6A, 0x45), 18, 1.4));
        for (const int value : {0, 3, 5}) {
            const SimCounterButtons b = simCounterButtons(
                {.key = QStringLiteral("g"), .look = look, .value = value, .min = 0, .max = 5,
                 .onStep = [](int) {}, .accent = 0xFF8E5CD4});
            row->add(b.minus);
            row->add(simText(QString::number(value), AppText::body(18, {.weight = 900})));
            row->add(b.plus);
            row->addSpacing(14);
        }
        column->add(row);
    }
    column->add(new SimSegmented({QStringLiteral("Бүх цэнэг"), QStringLiteral("Цэнэггүй"),
                                  QStringLiteral("Зөрүү")},
                                 1, QColor(0xF0, 0x66, 0x2B), [](int) {}));
    column->resize(width, ui::LayoutBox::measure(column, {width, -1}).height());
    return column;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sim_header_gallery.png");
    platform::time::FakeTime time;
    QImage image(560 + 360 + 20, 900, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(AppColors::paper));
    QPainter painter(&image);
    double x = 0;
    for (const double width : {560.0, 360.0}) {
        QGraphicsWidget* column = headers(width);
        QCoreApplication::processEvents();
        painter.drawImage(QPointF(x, 0), ui::renderItemToImage(column, 1.0,
                                                               QRectF(0, 0, width, 900)));
        x += width + 20;
        delete column;
    }
    painter.end();
    return image.save(out) ? 0 : 1;
}
