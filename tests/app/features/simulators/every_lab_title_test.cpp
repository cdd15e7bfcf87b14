// The title of every shipped biology lab, opened from its catalogue record in the languages with
// the longest words, at the small windows a learner may use: the frame shrinks a two-line title
// to fit beside the lab's header, and it must stay large enough to read there.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/layout/text_block.h"
#include "sims/shipped_language.h"
#include "support/test_env.h"
#include "zirvel_source_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <cmath>
#include <iostream>
#include <gtest/gtest.h>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

// The least size of a title's letters in the window's pixels.
constexpr double kLeastTitlePx = 8.0;

// A window and how many of its pixels show one scene unit (the app's least window shows
// 450 units high; the zoom shows the scene larger).
struct Window {
    QSize pixels;
    double scale;
};
const Window kWindows[] = {{{667, 375}, 1.0}, {{854, 480}, 480 / 450.0}, {{1280, 720}, 1.0}};

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

std::vector<Simulator> shippedBiology()
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio/simulators.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<Simulator> out;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        Simulator s;
        s.id = value[QLatin1String("_id")].toString();
        s.slug = value[QLatin1String("slug")].toString();
        s.title = value[QLatin1String("title")].toString();
        s.kind = value[QLatin1String("kind")].toString();
        s.emoji = value[QLatin1String("emoji")].toString();
        s.subjectId = QStringLiteral("bio");
        out.push_back(s);
    }
    return out;
}

// The title's letters as the window shows them: the frame's title box holds one text.
std::optional<std::pair<double, QString>> titleSize(const QGraphicsView& view)
{
    for (QGraphicsItem* item : view.scene()->items()) {
        const QGraphicsObject* object = item->toGraphicsObject();
        if (!object || object->objectName() != QLatin1String("bio-frame-title") || !item->isVisible())
            continue;
        for (QGraphicsItem* child : item->childItems())
            for (QGraphicsItem* inner : QList<QGraphicsItem*>{child} + child->childItems())
                if (auto* text = dynamic_cast<ui::TextBlock*>(inner)) {
                    const QTransform t = inner->deviceTransform(view.viewportTransform());
                    return std::make_pair(text->paragraphFontPx() * std::hypot(t.m21(), t.m22()), text->text());
                }
    }
    return std::nullopt;
}

class EveryLabTitleTest : public ::testing::TestWithParam<const char*> {
protected:
    EveryLabTitleTest()
    {
        registerSimulatorKits();
        view.setScene(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.show();
    }

    test_support::TestEnv env;
    QGraphicsScene scene;
    QGraphicsView view;
};

}  // namespace

TEST_P(EveryLabTitleTest, EveryTitleIsReadableBesideItsHeader)
{
    const ShippedLanguage language(GetParam());
    QStringList faults;
    int titles = 0;
    for (const Simulator& record : shippedBiology()) {
        QPointer<QGraphicsWidget> screen = simulatorWidgetFor(record);
        if (!screen)
            continue;
        scene.addItem(screen);
        for (const Window& w : kWindows) {
            const QSizeF units = QSizeF(w.pixels) / w.scale;
            view.resize(w.pixels);
            view.setTransform(QTransform::fromScale(w.scale, w.scale));
            scene.setSceneRect(QRectF(QPointF(0, 0), units));
            screen->setGeometry(QRectF(QPointF(0, 0), units));
            settle();
            const auto title = titleSize(view);
            if (!title)
                continue;
            ++titles;
            if (title->first + 0.01 < kLeastTitlePx)
                faults << QStringLiteral("%1 at %2×%3: «%4» %5 px")
                              .arg(record.slug)
                              .arg(w.pixels.width())
                              .arg(w.pixels.height())
                              .arg(QString(title->second).replace(u'\n', u' '))
                              .arg(title->first, 0, 'f', 2);
        }
        scene.removeItem(screen);
        delete screen.data();
        settle();
    }
    EXPECT_GE(titles, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(, EveryLabTitleTest, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

namespace {

// The catalogue's titles in a language, by id, as the app ships them.
QHash<QString, QString> shippedTitles(const QString& language)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/%1/bio/simulators.json").arg(language));
    if (language == QLatin1String("mn"))
        file.setFileName(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio/simulators.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QHash<QString, QString> titles;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array())
        titles.insert(value[QLatin1String("_id")].toString(), value[QLatin1String("title")].toString());
    return titles;
}

}  // namespace

// At 1280 × 720 (the scene 800 units wide, as at the least window), every entry of a lab that
// several entries share names the entry opened, not the lab behind them, and reads on one line.
TEST_P(EveryLabTitleTest, AnEntryOfASharedLabReadsItsOwnTitleOnOneLineAt1280)
{
    const ShippedLanguage language(GetParam());
    const QHash<QString, QString> titles = shippedTitles(QString::fromLatin1(GetParam()));
    std::vector<Simulator> records = shippedBiology();
    QHash<QString, int> entriesOfKind;
    for (const Simulator& record : records)
        ++entriesOfKind[record.kind];
    QStringList faults;
    int read = 0;
    for (Simulator record : records) {
        if (entriesOfKind.value(record.kind) < 2)
            continue;
        record.title = titles.value(record.id, record.title);
        QPointer<QGraphicsWidget> screen = simulatorWidgetFor(record);
        if (!screen)
            continue;
        scene.addItem(screen);
        const QSizeF units(800, 450);
        view.resize(1280, 720);
        view.setTransform(QTransform::fromScale(1.6, 1.6));
        scene.setSceneRect(QRectF(QPointF(0, 0), units));
        screen->setGeometry(QRectF(QPointF(0, 0), units));
        settle();
        if (const auto title = titleSize(view)) {
            ++read;
            if (title->second.contains(u'\n')) {
                faults << QStringLiteral("%1: «%2» wraps").arg(record.slug, QString(title->second).replace(u'\n', u'/'));
            } else if (QString(title->second) != record.title)
                faults << QStringLiteral("%1: «%2» names another than «%3»").arg(record.slug, title->second, record.title);
        }
        scene.removeItem(screen);
        delete screen.data();
        settle();
    }
    EXPECT_GE(read, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.join(QLatin1Char('\n')).toStdString();
}
