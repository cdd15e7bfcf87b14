#pragma once
// The frame every biology lab screen shares: a LayoutBox holding the biology frame (title,
// header, body), laid out again from scratch only when what it shows changes in kind and renewed
// in place otherwise. A screen says what its title is at a width, when it is compact, how its
// header and body are built, and which values make its layout key; it calls startFrame() once at
// the end of its constructor and changed() whenever its controller changes. While a slider thumb
// is held (setHolding) the screen is renewed in place even when the key moves, and laid out again
// once the thumb is let go.
//
// Beside it, the small helpers the lab screens all use: a colour with alpha, a boxed card, a
// part that lets taps through, a keyed part, a tap area, a fixed-size part and a painter view.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QPointer>
#include <QMarginsF>
#include <QString>
#include <functional>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

class BioSimFrame;
class FitText;

class BioLabScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ~BioLabScreen() override;

    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    QString title() const { return m_title; }
    int buildCount() const { return m_builds; }
    int refreshCount() const { return m_refreshes; }

protected:
    explicit BioLabScreen(QGraphicsItem* parent = nullptr);

    // Builds the first frame at a wide width; call once, at the end of the constructor.
    void startFrame();
    // What the controller changed: a new layout key lays the screen out again, the same key (or
    // a held thumb) renews it in place.
    void changed();
    // Lays the header and body out again at once.
    void build();
    void setHolding(bool holding);
    bool holding() const { return m_holding; }

    virtual QString titleFor(double width) const = 0;
    virtual bool compactFor(double width, double height) const = 0;
    virtual QGraphicsWidget* header() = 0;
    virtual QGraphicsWidget* body() = 0;
    virtual QString layoutKey() const = 0;
    // Renews the parts that change in place (pictures, value texts); nothing by default.
    virtual void refresh() {}
    // After the header and body were laid out again (a new key, size class or title): what the
    // screen keeps across layouts goes back in place (a scroll offset); nothing by default.
    virtual void built() {}

    // The live parts: renewed in place on every frame or change without a layout. A picture is
    // handed a new painter from its function on every repaintLive(); a text is set from its
    // value, only when it changed, and a kept part renewed by its own function, on every
    // renewLive(). A new layout drops them with clearLive() before it builds; a screen's
    // destructor drops them before the controller they read.
    platform::ui::PainterView* picture(std::function<platform::ui::PainterPtr()> painter, const QString& key);
    FitText* live(FitText* text, std::function<QString()> value);
    void keepRenewed(QObject* part, std::function<void()> renew);
    void repaintLive();
    void renewLive();
    void clearLive();

    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void newFrame();

    struct LivePicture {
        QPointer<platform::ui::PainterView> view;
        std::function<platform::ui::PainterPtr()> painter;
    };
    struct LivePart {
        QPointer<QObject> part;
        std::function<void()> renew;
    };
    std::vector<LivePicture> m_livePictures;
    std::vector<LivePart> m_liveParts;
    BioSimFrame* m_frame = nullptr;
    QString m_key;
    QString m_title;
    bool m_compact = false;
    bool m_holding = false;
    int m_builds = 0;
    int m_refreshes = 0;
};

// The compact layout of the biology labs: a finite width below 792.
bool bioCompactWidth(double width);

// The colour with its own alpha multiplied by `alpha`.
QColor bioColour(quint32 argb, double alpha = 1);
QGraphicsWidget* bioBoxed(QGraphicsWidget* child, const QColor& fill, const QColor& border,
                          double width, double radius, const QMarginsF& padding);
// The part and its children take no mouse buttons and no hover: taps reach what lies below.
QGraphicsWidget* bioPassThrough(QGraphicsWidget* part);
// The part named by `key`, as the type it was given as.
template <class Part> Part* bioKeyed(Part* part, const QString& key)
{
    part->setObjectName(key);
    return part;
}
QGraphicsWidget* bioTappable(QGraphicsWidget* child, const QString& key, std::function<void()> onTap);
QGraphicsWidget* bioSized(QGraphicsWidget* child, double width, double height);
// A painter view that takes the room it is given.
platform::ui::PainterView* bioPainterView(platform::ui::PainterPtr painter, const QString& key,
                                          QSizeF preferred = {40, 60});

}  // namespace zirvel
