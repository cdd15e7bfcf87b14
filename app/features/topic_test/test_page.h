#pragma once
// What the topic test and the teacher exam pages share: the cream dotted page with two blobs,
// one body that fills it with a back button over it, the centred card, the spinner, the plain
// and filled pill buttons, a stopwatch on the monotonic clock, and the start both pages make: Back
// handed to the page, the body built from the providers and built again when they change.
#include "app/core/theme/app_theme.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/layout_box.h"

#include <functional>
#include <memory>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state

namespace zirvel {

class FitText;
class StickerButton;

class TestPage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    TestPage(quint32 topLeftBlob, quint32 bottomRightBlob, QGraphicsItem* parent = nullptr);
    ~TestPage() override;

    // Replaces the body; the old one is deleted later. The same item again changes nothing.
    void setBody(QGraphicsWidget* body);
    QGraphicsWidget* body() const { return m_body; }
    // Shows the body `make` builds unless the body shown is already the one of this key.
    void showBody(const QString& key, const std::function<QGraphicsWidget*()>& make);
    // A back button drawn over the body at 16, 16 (none for null); the old one is deleted later.
    void setBack(QGraphicsWidget* back);
    QGraphicsWidget* backButton() const { return m_back; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    // Hands the router's Back to `onBack` for as long as the page lives, then builds the body with
    // `build` now and whenever a provider it reads changes.
    void startPage(platform::state::ProviderContainer& container, platform::router::Router* router,
                   std::function<void()> onBack,
                   std::function<void(platform::state::Consumer&)> build);
    void rebuild();
    // A page whose build reads its own members calls this first in its destructor.
    void stopPage();

private:
    std::unique_ptr<platform::state::Consumer> m_consumer;
    QGraphicsWidget* m_backdrop;
    QGraphicsWidget* m_body = nullptr;
    QGraphicsWidget* m_back = nullptr;
    QString m_bodyKey;
};

// A card at most `maxWidth` wide, centred in a scrolling area with margins 24, 78, 24, 22 (room
// for the back button) that is at least as tall as the page. With `mascot`, the atom mascot
// stands left of the card, 18 apart, while the page is 720 wide or more.
QGraphicsWidget* centredCard(QGraphicsWidget* card, double maxWidth, bool mascot = false);
QGraphicsWidget* pageSpinner(double diameter = 28);
FitText* pageText(const QString& source, const TextStyle& style, int lines, double minSize,
                  Qt::Alignment align = Qt::AlignLeft);
// A pill sticker button with a label: filled (the colour, white text) or plain (white, ink).
StickerButton* pillButton(const QString& label, quint32 fill, bool filled, const QString& key,
                          std::function<void()> onPressed);
// A plain area that reacts to a tap anywhere on its child.
QGraphicsWidget* tapArea(QGraphicsWidget* child, std::function<void()> onTap, const QString& key);
StickerButton* roundBackButton(const QString& key, std::function<void()> onPressed);

// Time between start and stop in whole seconds, truncated; reads the monotonic clock.
class Stopwatch {
public:
    void start();
    void stop();
    bool running() const { return m_running; }
    int elapsedSeconds() const;

private:
    platform::time::Micros m_start = 0;
    platform::time::Micros m_stop = 0;
    bool m_running = false;
};

}  // namespace zirvel
