#pragma once
// The frame every biology lab screen shares: a LayoutBox holding the biology frame (title,
// header, body), laid out again from scratch only when what it shows changes in kind and renewed
// in place otherwise. A screen says how its header and body are built and which values make its
// layout key, and (where the defaults do not fit) what its title is at a width and when it is
// compact; it calls startFrame() once at the end of its constructor and changed() whenever its
// controller changes (follow() wires a controller's signals to it). While the pointer drags a
// control inside it (a slider's thumb, a panned stage, a carried item, a scroller and the motion
// its release starts: see platform/ui/input/drag_hold.h) or the screen holds (setHolding), the
// screen is renewed in place even when the key moves, and laid out again once the last drag has
// ended (after the event that ended it) or the hold is let go.
//
// Beside it, the small helpers the lab screens all use: a colour with alpha, a boxed card, a
// part that lets taps through, a keyed part, a tap area, a fixed-size part and a painter view.
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "platform/ui/input/drag_hold.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QPointer>
#include <QMarginsF>
#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

class BioSimFrame;
class FitText;
class SimFittedText;

class BioLabScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ~BioLabScreen() override;

    BioSimFrame* frame() const { return m_frame; }
    bool compact() const { return m_compact; }
    QString title() const { return m_title; }
    int buildCount() const { return m_builds; }
    int refreshCount() const { return m_refreshes; }

    // How a lab sizes its texts. In the compact layout a text takes `compact` (with `atLeast`, the
    // larger of its own size and `compact`) and a fitted text shrinks to no less than
    // `leastCompact`; in a full window a text keeps its own size and shrinks to no less than the
    // larger of its own least size and `leastRegular`.
    struct TextSizes {
        double compact = 12.5;
        bool atLeast = false;
        double leastCompact = 12.2;
        double leastRegular = 7.5;
    };

protected:
    explicit BioLabScreen(QGraphicsItem* parent = nullptr);
    // A lab whose title is the same at every width (`title`, a source text the frame translates)
    // and whose texts follow `sizes`.
    BioLabScreen(const char* title, TextSizes sizes, QGraphicsItem* parent = nullptr);
    // A lab that says its own title at each width (titleFor) and whose texts follow `sizes`.
    explicit BioLabScreen(TextSizes sizes, QGraphicsItem* parent = nullptr);

    // What a frame of the controller asks for besides a new layout: its pictures repainted, or
    // its pictures repainted and its texts and kept parts renewed.
    enum class EachFrame { pictures, allLive };
    // Follows a controller: its `rebuilt` signal makes changed(), its `repainted` signal (when
    // given) renews the live parts as `each` says. Either signal may be declared on a class the
    // controller derives from. The live parts are dropped when the controller goes, so that a
    // screen's destructor need not drop them before its controller.
    template <class Controller, class RebuiltOn, class RepaintedOn = RebuiltOn>
    void follow(Controller* controller, void (RebuiltOn::*rebuilt)(),
                void (RepaintedOn::*repainted)() = nullptr, EachFrame each = EachFrame::pictures)
    {
        static_assert(std::is_base_of_v<RebuiltOn, Controller> && std::is_base_of_v<RepaintedOn, Controller>,
                      "the signals must be the controller's own or a base class's");
        connect(controller, rebuilt, this, [this] { changed(); });
        if (repainted)
            connect(controller, repainted, this, [this, each] {
                if (each == EachFrame::allLive)
                    renewLive();
                else
                    repaintLive();
            });
        connect(controller, &QObject::destroyed, this, [this] { clearLive(); });
    }

    // A text's size and the least it shrinks to, by the screen's TextSizes.
    double textSize(double regular) const;
    double minSize(double regular) const;

    // Builds the first frame at a wide width; call once, at the end of the constructor.
    void startFrame();
    // The title of the catalogue entry opened (in the learner's language), called before
    // startFrame(): the frame names the entry, not the lab behind several entries, and breaks it
    // on two lines only where the lab's own title would take two. Empty keeps the lab's title.
    void setEntryTitle(const QString& title) { m_entryTitle = title.trimmed(); }
    // What the controller changed: a new layout key lays the screen out again, the same key (or
    // a drag or hold on) renews it in place.
    void changed();
    // Lays the header and body out again at once.
    void build();
    // Holds the layout for what no drag shows: a long press that repeats its step, a wheel
    // turned by its own control. A drag needs no hold of the screen's own.
    void setHolding(bool holding);
    // Whether the layout is held now: by the screen, or by a drag inside it.
    bool holding() const;

    // The title at a width: by default the one given to the constructor.
    virtual QString titleFor(double width) const;
    // Whether the screen takes its compact layout: by default below the compact width.
    virtual bool compactFor(double width, double height) const;
    // Whether the body lays itself out well in less height, so that the header may take a row
    // under a title that is too small beside it (see BioSimFrame::setBodyYieldsToHeader).
    virtual bool bodyYieldsToHeader() const { return false; }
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
    // renewParts(); renewLive() does both. A new layout drops them with clearLive() before it
    // builds; they are dropped before the controller they read (follow(), or the destructor).
    platform::ui::PainterView* picture(std::function<platform::ui::PainterPtr()> painter, const QString& key);
    FitText* live(FitText* text, std::function<QString()> value);
    // A bar's text, renewed in place (its lines kept) when its whole text changed.
    SimFittedText* live(SimFittedText* text, std::function<QString()> value);
    void keepRenewed(QObject* part, std::function<void()> renew);
    void repaintLive();
    void renewParts();
    void renewLive();
    void clearLive();

    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    // The title shown at a width: the entry's where one was given, else the lab's own.
    QString shownTitle(double width) const;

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
    const char* m_titleSource = "";
    QString m_entryTitle;
    TextSizes m_sizes;
    BioSimFrame* m_frame = nullptr;
    QString m_key;
    QString m_title;
    bool m_compact = false;
    bool m_holding = false;
    // A new layout asked for while a drag was on: made once the drags have ended.
    platform::ui::DragHoldWait m_dragWait{this};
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
// The part at least `height` high, taller where it needs more: a row of buttons whose names take
// two lines of a larger text (zoomed in) keeps both.
QGraphicsWidget* bioAtLeast(QGraphicsWidget* child, double height);
// The part in a box of a set width (and height, or its own for -1) whatever it measures: a live
// count or reading inside renews in place and lays nothing else out again.
QGraphicsWidget* bioSteady(QGraphicsWidget* child, double width, double height = -1);
// A painter view that takes the room it is given.
platform::ui::PainterView* bioPainterView(platform::ui::PainterPtr painter, const QString& key,
                                          QSizeF preferred = {40, 60});

}  // namespace zirvel
