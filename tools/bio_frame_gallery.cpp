// Renders a demo biology simulator frame (mode pills, task button, slider, badges, pick rows,
// chips, bar and readable texts) in 1280×720 and 854×480 windows and at an inner 400×330, and
// the reading card in the default and the biology style.
// Usage: bio_frame_gallery out_dir
#include "app/core/services/click_sound.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/scene/overlay_host.h"
#include "shot_setup.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

QGraphicsWidget* header()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new BioModePills(
        {QString::fromUtf8("Гэрэл"), QString::fromUtf8("CO₂"), QString::fromUtf8("Дулаан")}, 0,
        [](int) {}, "ps-mode"));
    row->addSpacing(8);
    BioButton::Params task;
    task.label = QString::fromUtf8("Даалгавар");
    task.onTap = [] {};
    task.background = AppColors::yellow;
    task.fontSize = 12;
    task.icon = KitIcon::assignmentDone;
    row->add(new BioButton(task));
    return row;
}

QGraphicsWidget* body()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->setSpacing(8);

    auto* stage = new ui::Column;
    stage->setSpacing(6);
    stage->setCrossAlign(ui::CrossAlign::Stretch);
    stage->add(simBarText(QString::fromUtf8("Гэрлийн хүч ихсэх тусам усны ургамал илүү олон "
                                            "хийн бөмбөлөг ялгаруулна."),
                          AppText::body(14, {.color = AppColors::ink, .weight = 800}), 1, 10, 3));
    SimReadableTextOptions note;
    note.maxLines = 2;
    note.minFontSize = 9;
    stage->add(simReadableText(
        QString::fromUtf8("Бөмбөлөг бүр хүчилтөрөгч агуулна. Гэрлийг багасгаад, нэг минутад "
                          "хэдэн бөмбөлөг гарахыг тоолж, үр дүнг хүснэгтэд тэмдэглээрэй."),
        AppText::body(13, {.color = AppColors::inkSoft, .weight = 700}), note));
    auto* chips = new ui::Row;
    chips->setSpacing(6);
    chips->add(new BioChip(QString::fromUtf8("Хлорофилл"), true));
    chips->add(new BioChip(QString::fromUtf8("Цардуул"), false));
    stage->add(chips);
    stage->addStretch();
    row->addFlex(new BioCard(stage, QMarginsF(10, 8, 10, 8)), 3);

    auto* side = new ui::Column;
    side->setSpacing(6);
    side->setCrossAlign(ui::CrossAlign::Stretch);
    side->add(new BioPanelTitle(QString::fromUtf8("НӨХЦӨЛ")));
    BioSlider::Params light;
    light.label = QString::fromUtf8("Гэрэл");
    light.valueText = bioNum(72.5, 1) + " %";
    light.value = 72.5;
    light.max = 100;
    light.keyText = "ps-light";
    side->add(new BioSlider(light));
    auto* badges = new ui::Row;
    badges->setSpacing(6);
    badges->add(
        new BioBadge(bioSigned(1, 2.26) + QString::fromUtf8(" бөм/мин"), AppColors::green, 12, 1));
    badges->add(new BioBadge(bioNum(-3.14159, 2), AppColors::red, 12, 1));
    side->add(badges);
    side->add(
        new BioPickRow(QString::fromUtf8("Усны ургамал"), AppColors::leaf, true, true, [] {}));
    side->add(new BioPickRow(QString::fromUtf8("Хөвд"), AppColors::teal, false, false, [] {}));
    BioButton::Params run;
    run.label = QString::fromUtf8("Эхлүүлэх");
    run.onTap = [] {};
    run.background = AppColors::orange;
    run.foreground = AppColors::white;
    side->add(new BioButton(run));
    BioButton::Params off = run;
    off.label = QString::fromUtf8("Тэмдэглэх");
    off.onTap = {};
    side->add(new BioButton(off));
    row->addFlex(new BioCard(side, QMarginsF(8, 8, 8, 8)), 2);
    return row;
}

struct Shot {
    QGraphicsScene scene;
    ui::OverlayHost* host = new ui::OverlayHost;
    explicit Shot(QSizeF canvas)
    {
        scene.setBackgroundBrush(QColor::fromRgba(AppColors::paper));
        scene.addItem(host);
        host->resize(canvas);
        scene.setSceneRect(QRectF(QPointF(), canvas));
    }
    BioSimFrame* frame()
    {
        auto* f =
            new BioSimFrame(QString::fromUtf8("Фотосинтез:\nгэрэл ба бөмбөлөг"), header(), body());
        host->setContent(f);
        f->setGeometry(host->rect());
        f->rebuilt();
        return f;
    }
};

void settle(platform::time::FakeTime& time)
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        time.advanceMs(200);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication app(argc, argv);
    tools::setUpAppLook();
    platform::state::ServiceScope services;
    service(clickSoundProvider).init();
    platform::time::FakeTime time;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    bool ok = true;

    for (QSizeF window : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        Shot shot(tools::windowLook(window).canvas);
        shot.frame();
        settle(time);
        ok &= tools::shootWindow(
            &shot.scene, window,
            QDir(dir).filePath(
                QStringLiteral("bio_frame_%1x%2.png").arg(window.width()).arg(window.height())));
    }
    {
        Shot shot(QSizeF(400 + 152, 330 + 18));
        shot.frame();
        settle(time);
        ok &= tools::shootScene(&shot.scene, shot.scene.sceneRect(),
                                QDir(dir).filePath(QStringLiteral("bio_frame_inner_400x330.png")));
    }
    {
        Shot shot(QSizeF(800, 450));
        BioSimFrame* f = shot.frame();
        openSimReadable(f, [] {
            return simReadablePage(
                {QString::fromUtf8("Бөмбөлөг бүр хүчилтөрөгч агуулна. Гэрлийг багасгаад, нэг "
                                   "минутад хэдэн бөмбөлөг гарахыг тоолж, үр дүнг хүснэгтэд "
                                   "тэмдэглээрэй."),
                 QString::fromUtf8("Хоёр дахь догол мөр.")});
        });
        settle(time);
        ok &= tools::shootScene(&shot.scene, shot.scene.sceneRect(),
                                QDir(dir).filePath(QStringLiteral("card_default.png")));
    }
    {
        Shot shot(QSizeF(800, 450));
        BioSimFrame* f = shot.frame();
        openSimReadable(
            f,
            [] {
                SimReadableContent content = simReadablePage({QString::fromUtf8(
                    "Гэрлийн хүчийг 30 % болгоод нэг минутын бөмбөлгийг тоол.")});
                content.badge = QString::fromUtf8("Даалгавар 2/5");
                content.heading = QString::fromUtf8("ГЭРЭЛ");
                content.hint = QString::fromUtf8("Бараг зөв! Дахин нэг удаа тоолоод үз.");
                content.action = [] {};
                return content;
            },
            bioReadableStyle());
        settle(time);
        ok &= tools::shootScene(&shot.scene, shot.scene.sceneRect(),
                                QDir(dir).filePath(QStringLiteral("card_bio.png")));
    }
    return ok ? 0 : 1;
}
