// Renders the exam task views to PNGs at 1280×720 and 854×480: the exam-prep look (pills, tabs,
// bars, rank badges, the segmented switch, messages, loading, the confirmation dialog), a task
// with every kind of block, the answer pad flat, grouped and in review beside the choice row,
// and the image viewer.
// Usage: eesh_task_gallery [out-dir]
#include "app/core/services/click_sound.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/features/eesh/task/eesh_task_image.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/scene/overlay_host.h"
#include "shot_setup.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGraphicsScene>
#include <QPainter>
#include <boost/json/parse.hpp>

using namespace zirvel;
using namespace zirvel::eesh_look;
namespace ui = platform::ui;

namespace {

// Pictures drawn here: a labelled diagram of the size the name asks for.
class DrawnImages : public EeshImageLoader {
public:
    QCoro::Task<QByteArray> load(QString name) override
    {
        QImage image(name.contains("tall") ? QSize(300, 420) : QSize(480, 260), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(kInk), 4));
        p.setBrush(QColor::fromRgba(0xFFBFE3F5));
        p.drawEllipse(QRectF(40, 40, image.width() * 0.45, image.height() * 0.6));
        p.setBrush(QColor::fromRgba(0xFFFFD166));
        p.drawRect(QRectF(image.width() * 0.55, image.height() * 0.3, image.width() * 0.35, image.height() * 0.5));
        p.setFont(QFont("DejaVu Sans", 22, QFont::Bold));
        p.drawText(QRectF(0, image.height() - 44, image.width(), 40), Qt::AlignCenter, name.section('/', -1));
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        co_return bytes;
    }
    void prefetch(const QStringList&) override {}
};

EeshImageSource drawn()
{
    static auto loader = std::make_shared<DrawnImages>();
    return [] { return std::static_pointer_cast<EeshImageLoader>(loader); };
}

EeshTask richTask()
{
    const char* json = R"({"id":"bio-2023-B-14","no":"14","points":2.5,"text":{
      "title":"Фотосинтезийн тэгшитгэл",
      "blocks":[
        {"t":"p","s":"Ургамал **нүүрстөрөгчийн давхар исэл** CO_{2} ба ус H_{2}O-оос __глюкоз__ үүсгэнэ. Массыг [[a.b]] г гэж ол."},
        {"t":"eq","s":"6CO_{2} + 6H_{2}O → C_{6}H_{12}O_{6} + 6O_{2}"},
        {"t":"note","s":"Тайлбар: 10^{3} г = 1 кг."},
        {"t":"row","items":[{"t":"p","s":"Зурагт навчны хөндлөн огтлол харагдана. Хлоропласт хаана байна?"},{"t":"fig","url":"/eesh-img/leaf.png","w":480,"h":260}]},
        {"t":"choices","cols":3,"items":[{"n":"1","s":"хлоропласт"},{"n":"2","s":"митохондри"},{"n":"3","s":"рибосом"},{"n":"4","s":"цөм"}]},
        {"t":"table","head":true,"rows":[["Бодис","Томьёо","Масс, г"],["ус","H_{2}O","18"],["глюкоз","C_{6}H_{12}O_{6}"]]}],
      "optCols":2,
      "options":[{"k":"A","s":"зөвхөн 1"},{"k":"B","s":"1 ба 2"},{"k":"C","s":"2 ба 3"},{"k":"D","s":"1, 3, 4"},{"k":"E","s":"бүгд"}]}})";
    return EeshTask::fromJson(boost::json::parse(json).as_object());
}

struct Shot {
    QGraphicsScene scene;
    ui::OverlayHost* host = new ui::OverlayHost;
    explicit Shot(QSizeF canvas)
    {
        scene.setBackgroundBrush(QColor::fromRgba(kPage));
        scene.addItem(host);
        host->resize(canvas);
        scene.setSceneRect(QRectF(QPointF(), canvas));
    }
    void page(QGraphicsWidget* body)
    {
        auto* page = new EeshPage(body, QMarginsF(14, 10, 14, 8));
        host->setContent(page);
        page->setGeometry(host->rect());
    }
};

void settle(platform::time::FakeTime& time)
{
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        time.advanceMs(200);
    }
}

QGraphicsWidget* lookBody()
{
    auto* col = new ui::LinearBox(Qt::Vertical);
    col->setSpacing(12);
    col->setCrossAlign(ui::CrossAlign::Start);
    auto* pills = new ui::LinearBox(Qt::Horizontal);
    pills->setSpacing(10);
    pills->setCrossAlign(ui::CrossAlign::Center);
    pills->add(eeshPill({.label = QString("Эхлэх"), .onTap = [] {}, .height = 48, .primary = true}));
    pills->add(eeshPill({.label = QString("Үргэлжлүүлэх"), .onTap = [] {}, .height = 44}));
    pills->add(eeshPill({.label = QString("Эхлэх"), .height = 48, .primary = true}));
    pills->add(eeshPill({.icon = EeshIcon::back, .onTap = [] {}, .height = 44}));
    pills->add(eeshTab("Бүгд", true, [] {}));
    pills->add(eeshTab("Алдсан", false, [] {}));
    col->add(pills);
    auto* bars = new ui::LinearBox(Qt::Horizontal);
    bars->setSpacing(10);
    bars->setCrossAlign(ui::CrossAlign::Center);
    for (int p : {49, 50, 74, 75})
        bars->add(new EeshBar(p, 14))->setPreferredWidth(110);
    for (int r : {1, 2, 3, 4})
        bars->add(new EeshRankBadge(r, 30));
    col->add(bars);
    col->add(new EeshSegmented({.labels = {"Бүгд", "Зөв", "Буруу", "Хариулаагүй"},
                                .semanticLabels = {"Бүгд", "Зөв", "Буруу", "Хариулаагүй"},
                                .keys = {"a", "b", "c", "d"},
                                .enabled = QList<bool>{true, true, true, false},
                                .selected = 1,
                                .onChanged = [](int) {}}));
    auto* messages = new ui::LinearBox(Qt::Horizontal);
    messages->setSpacing(12);
    messages->setCrossAlign(ui::CrossAlign::Start);
    messages->add(eeshCard(eeshErrorMessage(std::make_exception_ptr(std::runtime_error("x")), [] {})))
        ->setPreferredWidth(260);
    messages->add(eeshCard(eeshMessage("Алдсан даалгавар алга", EeshIcon::trophy)))->setPreferredWidth(220);
    auto* loading = eeshCard(new EeshLoading);
    loading->setPreferredSize(120, 120);
    messages->add(loading);
    messages->add(eeshConfirmPanel("Шалгалт дуусгах уу?", "Хариултууд илгээгдэж, дүн гарна.",
                                   "Дуусгах", "Үргэлжлүүлэх", [](bool) {}));
    col->add(messages);
    return col;
}

QGraphicsWidget* taskBody(double width)
{
    auto* row = new ui::LinearBox(Qt::Horizontal);
    row->setSpacing(12);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* body = new EeshScrollImage({.task = richTask(),
                                      .marks = {.chosen = QString("B"),
                                                .struck = {"D"},
                                                .onChoose = [](const QString&) {},
                                                .activeSlot = QString("b")},
                                      .images = drawn()});
    row->addFlex(eeshCard(body, std::nullopt, {}, 5, QMarginsF(4, 4, 4, 4)), 1);
    if (width > 1000) {
        EeshPadParams pad;
        pad.slots = {"a", "b"};
        pad.values = {{"a", 4}};
        pad.activeSlot = "b";
        pad.onSlot = [](const QString&) {};
        pad.onDigit = [](int) {};
        pad.groups = std::vector<QStringList>{{"a", "b"}};
        pad.notation = {{"a", "a.b"}};
        auto* p = new EeshOpenPad(pad);
        p->setPreferredWidth(260);
        row->add(eeshCard(p, std::nullopt, {}, 5, QMarginsF(10, 10, 10, 10)));
    }
    return row;
}

QGraphicsWidget* padsBody()
{
    auto* col = new ui::LinearBox(Qt::Vertical);
    col->setSpacing(14);
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* pads = new ui::LinearBox(Qt::Horizontal);
    pads->setSpacing(14);
    pads->setCrossAlign(ui::CrossAlign::Start);
    EeshPadParams flat;
    flat.slots = {"a", "b", "c", "d", "e"};
    flat.values = {{"a", 3}, {"b", 0}};
    flat.activeSlot = "c";
    flat.onSlot = [](const QString&) {};
    flat.onDigit = [](int) {};
    EeshPadParams grouped = flat;
    grouped.groups = std::vector<QStringList>{{"a", "b"}, {"c", "d"}, {"e"}};
    grouped.notation = {{"a", "a,b"}};
    EeshPadParams review = grouped;
    review.values = {{"a", 3}, {"b", 4}, {"c", 1}, {"d", 2}, {"e", 7}};
    review.correct = QHash<QString, int>{{"a", 3}, {"b", 5}, {"c", 1}, {"d", 2}, {"e", 7}};
    review.onSlot = {};
    review.onDigit = {};
    EeshPadParams locked = flat;
    locked.onSlot = {};
    locked.onDigit = {};
    for (const EeshPadParams& p : {flat, grouped, review, locked}) {
        auto* pad = new EeshOpenPad(p);
        pads->addFlex(eeshCard(pad, std::nullopt, {}, 4, QMarginsF(8, 8, 8, 8)), 1);
    }
    col->add(pads);
    col->add(new EeshChoiceRow({.chosen = QString("B"),
                                .struck = {"D"},
                                .onChoose = [](const QString&) {},
                                .onStrike = [](const QString&) {}}));
    col->add(new EeshChoiceRow({.chosen = QString("B"), .struck = {"D", "C"}, .correct = QString("C")}));
    return col;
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
        const QSizeF canvas = tools::windowLook(window).canvas;
        const QString size = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
        {
            Shot shot(canvas);
            shot.page(lookBody());
            settle(time);
            ok &= tools::shootWindow(&shot.scene, window, QDir(dir).filePath("eesh_look_" + size + ".png"));
        }
        {
            Shot shot(canvas);
            shot.page(taskBody(canvas.width()));
            settle(time);
            ok &= tools::shootWindow(&shot.scene, window, QDir(dir).filePath("eesh_task_" + size + ".png"));
        }
        {
            Shot shot(canvas);
            shot.page(padsBody());
            settle(time);
            ok &= tools::shootWindow(&shot.scene, window, QDir(dir).filePath("eesh_pad_" + size + ".png"));
        }
        {
            Shot shot(canvas);
            shot.page(new QGraphicsWidget);
            EeshImage a{.url = "/eesh-img/leaf.png", .w = 480, .h = 260};
            EeshImage b{.url = "/eesh-img/tall.png", .w = 300, .h = 420};
            auto* viewer = eeshImageViewerPanel({a, b, a}, "14-р даалгавар", 1, drawn(), [] {});
            ui::DialogOptions options;
            options.dismissible = false;
            options.insets = QMarginsF(0, 0, 0, 0);
            shot.host->openDialog(viewer, options);
            settle(time);
            ok &= tools::shootWindow(&shot.scene, window, QDir(dir).filePath("eesh_viewer_" + size + ".png"));
        }
    }
    return ok ? 0 : 1;
}
