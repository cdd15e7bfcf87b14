// Renders two biology labs' screens on a fake clock to PNGs for a look by eye, each at 1280×720,
// 854×480 and 667×375: the lungs lab's four records (the jar after its action, the chest, the
// spirometer after twelve seconds, the smoking airways) and the membrane lab's three (diffusion,
// osmosis in pure water, the potato strips after two steps, checked).
// Usage: lab_view_shots out-dir [language]
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/lungs/view/ln_screen.h"
#include "app/features/simulators/sims/membrane/view/bm_screen.h"
#include "platform/state/services.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "shot_setup.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <functional>

using namespace zirvel;

namespace {

// Opens the lab's screen for a lesson's slug in a shown window of `size`, lets `setUp` act on it,
// runs `ms` of frames of 50 ms and writes the window to `file`.
template <class Screen>
bool shoot(platform::time::FakeTime& time, const char* slug, QSize size, int ms,
           const std::function<void(Screen&, const std::function<void(int)>&)>& setUp,
           const QString& file)
{
    platform::state::ServiceScope services;
    QGraphicsScene scene;
    // As the app's scene: no item index (a frame that replaces its layout leaves none behind).
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    Simulator record;
    record.slug = QString::fromUtf8(slug);
    auto* screen = new Screen(record);
    scene.addItem(screen);
    screen->resize(QSizeF(size));
    scene.setSceneRect(QRectF(QPointF(), QSizeF(size)));
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    const auto frames = [&time](int total) {
        for (int t = 0; t < total; t += 50) {
            time.advanceMs(50);
            QCoreApplication::processEvents();
        }
    };
    if (setUp)
        setUp(*screen, frames);
    frames(ms);
    return tools::shootScene(&scene, QRectF(QPointF(), QSizeF(size)), file);
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication app(argc, argv);
    tools::setUpAppLook();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    if (argc > 2) {
        auto load = L10n::current().load(QString::fromLocal8Bit(argv[2]));
        Q_UNUSED(load);
        QCoreApplication::processEvents();
    }
    platform::storage::setPreferences(std::make_shared<platform::storage::MemoryPreferences>());
    platform::time::FakeTime time;
    const auto name = [&out](const char* slug, QSize size) -> QString {
        return out + QStringLiteral("/%1-%2.png").arg(QString::fromUtf8(slug)).arg(size.width());
    };

    bool ok = true;
    using Frames = std::function<void(int)>;
    for (const QSize size : {QSize(1280, 720), QSize(854, 480), QSize(667, 375)}) {
        for (const char* slug : {"bio-uushgi", "bio-uushgi-tseej", "bio-spirometr", "bio-tamhi"}) {
            const bool jar = QByteArray(slug) == "bio-uushgi";
            const int ms = QByteArray(slug) == "bio-spirometr" ? 12000 : 1000;
            ok = shoot<BioLungsSimulator>(
                     time, slug, size, ms,
                     [jar](BioLungsSimulator& s, const Frames&) {
                         if (jar)
                             s.controller().action();
                     },
                     name(slug, size))
                 && ok;
        }
        for (const char* slug : {"bio-membrane-diffuz", "bio-membrane-osmos", "bio-membrane-toms"}) {
            ok = shoot<BioMembraneSimulator>(
                     time, slug, size, 200,
                     [](BioMembraneSimulator& s, const Frames& frames) {
                         membrane::BmController& c = s.controller();
                         if (c.tab() == membrane::BmTab::osmosis)
                             c.setPct(0.0);
                         if (c.tab() == membrane::BmTab::potato) {
                             c.potatoStep();
                             c.potatoStep();
                         }
                         frames(2000);
                         if (c.tab() == membrane::BmTab::potato)
                             c.check();
                     },
                     name(slug, size))
                 && ok;
        }
    }
    return ok ? 0 : 1;
}
