// Renders the fill-the-slots, diagram label and diagram tap games offscreen to PNG files in a
// 1280×720 and an 854×480 window: a sentence fill marked after a wrong check, a table too tall
// for its card (scaled down), a long fill that also scrolls (its bar and edge fades), an equation
// with the keypad; labels in pins and numbered mode; a pick question with a found and a selected
// region; a path whose wrong steps show red.
// Usage: fill_diagram_gallery [out-dir]
#include "app/core/json/json_text.h"
#include "app/features/activities/content/diagram/diagram_label_game.h"
#include "app/features/activities/content/diagram/diagram_tap_game.h"
#include "app/features/activities/content/fill/fill_slots_game.h"
#include "app/features/activities/content/fill/fill_viewport.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "shot_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>

using namespace zirvel;
using namespace zirvel::biokit;

namespace {

// l10n: source only
const char* kSentences = R"({"rows":[["Мөс халаахад ",{"answer":"хайлж"}," ус болдог."],
  ["Ус буцлахад ",{"answer":"уур"}," үүсдэг."],["Уур хөрөхөд ",{"answer":"конденсацлагдаж"},
  " дусал болдог."]],"distractors":["хөлдөж","шатаж"]})";
// l10n: source only
const char* kTable = R"({"layout":"table","header":["Бодис","Төлөв","Хэлбэр","Эзлэхүүн"],
  "headerColors":["#D94B3D","#3D84C6","#4F9E53","#8A5CC2"],"rows":[
  ["Мөс",{"answer":"хатуу"},{"answer":"тогтмол"},{"answer":"тогтмол эзлэхүүнтэй"}],
  ["Ус",{"answer":"шингэн"},{"answer":"савныхаа хэлбэртэй"},{"answer":"тогтмол"}],
  ["Уур",{"answer":"хий"},{"answer":"хэлбэргүй"},{"answer":"савыг бүхэлд нь дүүргэнэ"}],
  ["Давс",{"answer":"талст"},{"answer":"шоо хэлбэртэй"},{"answer":"өөрчлөгдөхгүй"}],
  ["Тос",{"answer":"наалдамхай шингэн"},{"answer":"урсана"},{"answer":"бараг тогтмол"}],
  ["Агаар",{"answer":"хийн холимог"},{"answer":"тархана"},{"answer":"шахагдана"}]],
  "distractors":["плазм","хайлна","ууршина","хөлдөнө"]})";
// l10n: source only
const char* kLong = R"({"rows":[
  ["Бодис ",{"answer":"хатуу"}," төлөвт хэлбэрээ хадгална."],
  ["Шингэн ",{"answer":"савныхаа"}," хэлбэрийг авна."],
  ["Хий ",{"answer":"савыг"}," бүхэлд нь дүүргэнэ."],
  ["Мөс ",{"answer":"хайлахад"}," ус болно."],
  ["Ус ",{"answer":"ууршихад"}," уур болно."],
  ["Уур ",{"answer":"хөрөхөд"}," дусал болно."],
  ["Ус ",{"answer":"хөлдөхөд"}," мөс болно."],
  ["Хуурай мөс шууд ",{"answer":"сублимацлагдана"},"."],
  ["Бөөмс халахад ",{"answer":"хурдан"}," хөдөлнө."],
  ["Хийн бөөмс хоорондоо ",{"answer":"алслагдсан"}," байна."]]})";
// l10n: source only
const char* kEquation = R"({"layout":"equation","rows":[["2H₂ + O₂ → 2H₂O"],
  ["4 г H₂ + 32 г O₂ =",{"num":36,"unit":"г"},"H₂O"]]})";

Diagram leaf()
{
    QFile f(platform::app::assetPath(QStringLiteral("data/bio/diagrams.json")));
    f.open(QIODevice::ReadOnly);
    const auto v = jsonf::parse(QString::fromUtf8(f.readAll()));
    return *Diagram::lookup(v->get_object(), QStringLiteral("leaf_sample"), std::nullopt);
}

ActivityGameInputs inputs()
{
    return {false, false, [] {}};
}

void settle(platform::time::FakeTime& time, int ms = 800)
{
    for (int i = 0; i < ms / 20; ++i) {
        time.advanceMs(20);
        QCoreApplication::processEvents();
    }
}

FillSlotsGame* fill(const char* json, const char* title)
{
    return new FillSlotsGame(QString::fromUtf8(title), QStringLiteral("Үгсийг зөв газарт нь тавь"),
                             QStringLiteral("Баяр хүргэе! ✨"),
                             *FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json))),
                             false, inputs());
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication app(argc, argv);
    tools::setUpAppLook();
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    bool ok = true;

    for (QSizeF window : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        const QSizeF canvas = tools::windowLook(window).canvas;
        const auto shoot = [&](QGraphicsWidget* game, const char* what,
                               const std::function<void()>& play) {
            QGraphicsScene scene;
            scene.setSceneRect(QRectF(QPointF(), canvas));
            scene.addRect(scene.sceneRect(), Qt::NoPen, QColor(0xFF, 0xF8, 0xEE));
            scene.addItem(game);
            game->setGeometry(QRectF(QPointF(), canvas));
            settle(time);
            play();
            settle(time, 400);
            ok &= tools::shootWindow(
                &scene, window,
                QDir(dir).filePath(QStringLiteral("%1_%2x%3.png")
                                       .arg(QLatin1String(what))
                                       .arg(window.width())
                                       .arg(window.height())));
        };

        {
            auto* g = fill(kSentences, "Төлвийн шилжилт");
            shoot(g, "fill_sentences_wrong", [g] {
                g->placeChip(int(g->def().bank.indexOf(QStringLiteral("хайлж"))), 0);
                g->placeChip(int(g->def().bank.indexOf(QStringLiteral("шатаж"))), 1);
                g->pressDone();
            });
        }
        {
            auto* g = fill(kTable, "Бодисын төлөв");
            shoot(g, "fill_table_scaled", [g] {
                g->placeChip(0, 0);
                g->tapChip(1);
            });
        }
        {
            auto* g = fill(kLong, "Төлвийн өгүүлбэрүүд");
            shoot(g, "fill_long_scrolling", [g] { g->placeChip(0, 0); });
        }
        {
            auto* g = fill(kEquation, "Массыг тооцоол");
            shoot(g, "fill_equation_keypad", [g] {
                g->key(QStringLiteral("3"));
                g->key(QStringLiteral("6"));
            });
        }
        {
            // l10n: source only
            const auto def = DiagramLabelDef::tryParse(
                *jsonf::parseObject(QStringLiteral(
                    R"({"targets":["blade","vein",{"region":"stoma","side":"right"},"stalk"],"distractors":["Үндэс"]})")),
                leaf());
            auto* g = new DiagramLabelGame(QStringLiteral("Навчны хэсгүүдийг нэрлэ"),
                                           QStringLiteral("Шошгыг хэсэг бүрт чирж тавь"),
                                           QStringLiteral("Баяр хүргэе! ✨"), leaf(), *def, inputs());
            shoot(g, "label_pins", [g] {
                g->placeChip(int(g->chips().indexOf(QStringLiteral("Навчны ир"))), 0);
                g->placeChip(int(g->chips().indexOf(QStringLiteral("Үндэс"))), 3);
                g->pressDone();
            });
        }
        {
            // l10n: source only
            const auto def = DiagramLabelDef::tryParse(
                *jsonf::parseObject(QStringLiteral(
                    R"({"mode":"numbered","targets":["blade","vein","stoma","stalk"]})")),
                leaf());
            auto* g = new DiagramLabelGame(QStringLiteral("Навчны хэсгүүд"),
                                           QStringLiteral("Дугаар бүрт нэрийг тавь"),
                                           QStringLiteral("Баяр хүргэе! ✨"), leaf(), *def, inputs());
            shoot(g, "label_numbered", [g] {
                g->placeChip(int(g->chips().indexOf(QStringLiteral("Судал"))), 1);
                g->tapChip(int(g->chips().indexOf(QStringLiteral("Иш"))));
            });
        }
        {
            // l10n: source only
            const auto def = DiagramTapDef::tryParse(
                *jsonf::parseObject(QStringLiteral(
                    R"({"rounds":["blade","vein",{"answer":"stoma","prompt":"Хий солилцдог нүх хаана вэ?","hint":"Маш жижиг"}]})")),
                leaf());
            auto* g = new DiagramTapGame(QStringLiteral("Навчны хэсгүүдийг ол"),
                                         QStringLiteral("Асуултад тохирох хэсгийг дараад ✓ дар"),
                                         QStringLiteral("Баяр хүргэе! ✨"), *def, inputs());
            shoot(g, "tap_pick", [g, &time] {
                g->tapRegion(QStringLiteral("blade"));
                g->pressDone();
                settle(time, 1200);
                g->tapRegion(QStringLiteral("stoma"));
            });
        }
        {
            // l10n: source only
            const auto def = DiagramTapDef::tryParse(
                *jsonf::parseObject(QStringLiteral(
                    R"({"mode":"path","sequence":["stalk","vein","blade","stoma"],"captions":["Ус орно","Судлаар зөөгдөнө","Ирэнд тархана","Амсраар ууршина"]})")),
                leaf());
            auto* g = new DiagramTapGame(QStringLiteral("Усны зам"),
                                         QStringLiteral("Хэсгүүдийг дарааллаар нь дар"),
                                         QStringLiteral("Баяр хүргэе! ✨"), *def, inputs());
            shoot(g, "tap_path_mismatch", [g] {
                for (const char* id : {"stalk", "vein", "stoma", "blade"})
                    g->tapRegion(QString::fromLatin1(id));
                g->pressDone();
            });
        }
    }
    return ok ? 0 : 1;
}
