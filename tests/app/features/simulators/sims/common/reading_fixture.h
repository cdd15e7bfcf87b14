#pragma once
// A window-sized overlay host in a shown view, with fake time and the app's services.
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/text/text_box.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>

namespace reading_test {

class ReadingScene : public test_support::ui::PointerSceneTest {
protected:
    ReadingScene()
    {
        scene.setSceneRect(0, 0, 800, 600);
        view.resize(800, 600);
        host = new platform::ui::OverlayHost;
        scene.addItem(host);
        host->resize(800, 600);
    }
    ~ReadingScene() override
    {
        delete host;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Lets the overlays animate in or out and deletes what waits for deletion.
    void settle()
    {
        time.advanceMs(400);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int openOverlays() const
    {
        int n = 0;
        for (auto* o : host->overlays())
            n += o->isOpen() ? 1 : 0;
        return n;
    }
    QString textOf(const QString& key)
    {
        auto* block = platform::ui::findByKey<platform::ui::TextBlock>(&scene, key);
        return block ? block->text() : QStringLiteral("<none>");
    }
    QGraphicsItem* item(const QString& key) { return platform::ui::findByKey(&scene, key); }
    // The open biology reading card's paragraphs (the texts it replaced deleted first).
    QStringList openPageParagraphs()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        for (int i = 0; item(QStringLiteral("bio-readable-text-%1").arg(i)); ++i)
            out << textOf(QStringLiteral("bio-readable-text-%1").arg(i));
        return out;
    }
    void tapItem(const QString& key)
    {
        auto* target = item(key);
        ASSERT_NE(target, nullptr) << key.toStdString();
        click(target->sceneBoundingRect().center());
    }
    // A text item at a pixel size.
    static platform::ui::TextBlock* text(const QString& s, double px)
    {
        auto* block = new platform::ui::TextBlock(s);
        QFont font(QStringLiteral("Nunito"));
        block->setFont(platform::ui::fontAtPixelSize(font, px));
        return block;
    }

    test_support::TestEnv env;
    platform::ui::OverlayHost* host = nullptr;
};

}  // namespace reading_test
