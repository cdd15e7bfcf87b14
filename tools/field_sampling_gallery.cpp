// Draws every field-sampling picture from small fixtures into one PNG: the field with quadrats
// (normal and compact), the catalogue preview, the mean chart, the quadrat close-up in count and
// cover mode, the beetles' plot at each step and the belt transect before, during and after
// measuring:
//   field_sampling_gallery [out.png]
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/field_sampling/view/fs_painters.h"
#include "platform/ui/fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

using namespace zirvel::fieldsampling;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::ui::registerFontsIn(QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/../assets/fonts"));
    zirvel::L10n::current().setTable(QStringLiteral("mn"), {});
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("field_sampling_gallery.png");

    FsQuadratSim quad;
    for (int i = 0; i < 8; ++i)
        quad.commit(quad.prepareRandom());
    quad.setSize(FsQuadSize::large);
    quad.setRandom(false);
    const FsQuadrat pending = quad.prepareChosen(7.5, 9.5);
    FsQuadratSim small;
    const FsQuadrat pendingSmall = small.prepareChosen(7.2, 9.2);
    std::set<int> counted(pending.bushIdx.begin(), pending.bushIdx.end());
    if (!counted.empty())
        counted.erase(counted.begin());
    std::set<int> marked;
    for (int c = 0; c < 100; c += 3)
        marked.insert(c);
    std::vector<double> means = {3, 2.5, 3.4, 3.1, 2.9, 3.0, 3.2};

    auto mr = std::make_shared<FsRecaptureSim>();
    auto mrStep = [](int steps, double hours) {
        auto sim = std::make_shared<FsRecaptureSim>();
        sim->setHours(hours);
        if (steps > 0) sim->catch1();
        if (steps > 1) sim->markAndRelease();
        if (steps > 2) sim->finishMixing();
        if (steps > 3) sim->catch2();
        return std::shared_ptr<const FsRecaptureSim>(sim);
    };
    FsTransectSim half;
    for (int i = 0; i < 3; ++i)
        half.step();
    FsTransectSim full;
    full.measureAll();

    struct Cell {
        const char* name;
        std::function<void(QPainter&, QSizeF)> paint;
        QSizeF size;
    };
    const std::vector<Cell> cells = {
        {"field", [&](QPainter& p, QSizeF s) { FsFieldPainter(quad.field(), small.quadrats().empty() ? std::vector<FsQuadrat>{} : small.quadrats(), std::nullopt, true, false).paint(p, s); }, {420, 400}},
        {"field + quadrats", [&](QPainter& p, QSizeF s) {
             FsQuadratSim q;
             for (int i = 0; i < 12; ++i) q.commit(q.prepareRandom());
             FsFieldPainter(q.field(), q.quadrats(), q.lastPair(), true, false).paint(p, s); }, {420, 400}},
        {"field compact", [&](QPainter& p, QSizeF s) {
             FsQuadratSim q;
             for (int i = 0; i < 5; ++i) q.commit(q.prepareRandom());
             FsFieldPainter(q.field(), q.quadrats(), std::nullopt, true, true).paint(p, s); }, {230, 220}},
        {"preview", [&](QPainter& p, QSizeF s) {
             FsQuadratSim q;
             for (int i = 0; i < 8; ++i) q.commit(q.prepareRandom());
             p.fillRect(QRectF(QPointF(0, 0), s), QColor::fromRgba(0xFFF6F1E2));
             FsPreviewPainter(q.field(), q.quadrats()).paint(p, s); }, {300, 180}},
        {"mean chart", [&](QPainter& p, QSizeF s) { FsMeanChartPainter(means, 3.1, false).paint(p, s); }, {360, 160}},
        {"mean chart compact", [&](QPainter& p, QSizeF s) { FsMeanChartPainter(means, std::nullopt, true).paint(p, s); }, {360, 160}},
        {"zoom count", [&](QPainter& p, QSizeF s) { FsZoomPainter(quad.field(), pending, counted, false, {}).paint(p, s); }, {320, 320}},
        {"zoom cover small", [&](QPainter& p, QSizeF s) { FsZoomPainter(small.field(), pendingSmall, {}, true, marked).paint(p, s); }, {320, 320}},
        {"recapture start", [&](QPainter& p, QSizeF s) { FsRecapturePainter(mrStep(0, 24), 0, 1, 0, false).paint(p, s); }, {400, 300}},
        {"recapture caught1", [&](QPainter& p, QSizeF s) { FsRecapturePainter(mrStep(1, 24), 0, 1, 0, false).paint(p, s); }, {400, 300}},
        {"recapture released", [&](QPainter& p, QSizeF s) { FsRecapturePainter(mrStep(2, 24), 0, 1, 0, false).paint(p, s); }, {400, 300}},
        {"recapture mixing 72 h half", [&](QPainter& p, QSizeF s) { FsRecapturePainter(mrStep(3, 72), 36 + 18, 0.5, 1, false).paint(p, s); }, {400, 300}},
        {"recapture caught2 compact", [&](QPainter& p, QSizeF s) { FsRecapturePainter(mrStep(4, 24), 24, 1, 2, true).paint(p, s); }, {400, 300}},
        {"transect empty", [&](QPainter& p, QSizeF s) { FsTransectPainter(FsTransectSim(), std::nullopt, false).paint(p, s); }, {640, 400}},
        {"transect three", [&](QPainter& p, QSizeF s) { FsTransectPainter(half, half.selected(), false).paint(p, s); }, {640, 400}},
        {"transect full compact", [&](QPainter& p, QSizeF s) { FsTransectPainter(full, 3, true).paint(p, s); }, {640, 400}},
    };
    const int columns = 3;
    const double cellW = 660, cellH = 430;
    const int rows = int((cells.size() + columns - 1) / columns);
    QImage image(int(cellW * columns), int(cellH * rows), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(0xFFFFFFFF));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < cells.size(); ++i) {
        const double x = (i % columns) * cellW + 10;
        const double y = (i / columns) * cellH + 20;
        p.setPen(Qt::black);
        p.drawText(QPointF(x, y - 6), QString::fromLatin1(cells[i].name));
        p.save();
        p.translate(x, y);
        p.setPen(QColor(200, 200, 200));
        p.drawRect(QRectF(QPointF(0, 0), cells[i].size));
        cells[i].paint(p, cells[i].size);
        p.restore();
    }
    p.end();
    if (!image.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
