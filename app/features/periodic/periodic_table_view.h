#pragma once
// The periodic table: every element coloured by category with its key (periodic_key.h),
// a zoom that enlarges the table and lets the learner pan it, and the element drawer that
// slides in from the right. The screen of /periodic wraps it with a back button and the quiz
// button; one built-in activity embeds it with its DONE sticker.
#include "app/data/elements/element_data.h"
#include "platform/state/shared_future.h"
#include "platform/ui/view/pan_zoom_view.h"

#include <QGraphicsWidget>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::ui {
class PainterView;
class ScrollView;
class Column;
}  // namespace platform::ui
namespace platform::time {
class AnimationController;
}

namespace zirvel {

class ActivityDoneSticker;
class PeriodicKeyView;
class StickerButton;

// The three loads the view starts; by default through the app's static data.
struct PeriodicTableSources {
    platform::state::SharedFuture<PeriodicTable> table;
    platform::state::SharedFuture<std::map<int, ElementDetail>> details;
    platform::state::SharedFuture<std::map<int, ElementBohr>> bohr;
    static PeriodicTableSources fromApp();
};

// The table's cells, drawn once into a kept image at each scale.
class PeriodicGridView : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit PeriodicGridView(std::shared_ptr<const PeriodicTable> table,
                              QGraphicsItem* parent = nullptr);
    void setCompact(bool compact);
    bool compact() const { return m_compact; }
    // The element whose cell holds the grid point, or none.
    std::optional<int> elementAt(QPointF gridPoint) const;
    const PeriodicTable& table() const { return *m_table; }
    QSizeF gridSize() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;
    int renderCount() const { return m_renders; }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    void render(double scale);
    void paintGrid(QPainter& p) const;
    std::shared_ptr<const PeriodicTable> m_table;
    std::vector<const TableElement*> m_byIndex;
    bool m_compact = false;
    QImage m_image;
    double m_imageScale = 0;
    int m_renders = 0;
};

// The viewport over the grid: a press and release without a drag is a tap on a cell.
class PeriodicGridViewport : public platform::ui::PanZoomView {
    Q_OBJECT
public:
    explicit PeriodicGridViewport(QGraphicsItem* parent = nullptr);
    std::function<void(int)> onTapElement;
    std::function<void()> onLayout;

protected:
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_moved = false;
};

// The animated atom: red protons and blue neutrons in the middle, green electrons turning once
// every ten seconds.
class BohrAtomAnimation : public QGraphicsWidget {
    Q_OBJECT
public:
    BohrAtomAnimation(int protons, int neutrons, std::vector<int> shellCounts, double size,
                      QGraphicsItem* parent = nullptr);
    ~BohrAtomAnimation() override;
    void setAtom(int protons, int neutrons, std::vector<int> shellCounts);
    double phase() const;
    const std::vector<QPointF>& nucleusOffsets() const { return m_offsets; }
    const std::vector<bool>& nucleusIsProton() const { return m_isProton; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    void rebuildNucleus();
    int m_protons;
    int m_neutrons;
    std::vector<int> m_shells;
    double m_size;
    std::vector<QPointF> m_offsets;
    std::vector<bool> m_isProton;
    std::unique_ptr<platform::time::AnimationController> m_ctrl;
    std::int64_t m_startUs = 0;
    // The rings and the nucleus, and one electron, kept as images at the device's scale.
    QImage m_still;
    QImage m_electron;
    double m_imageScale = 0;
};

// The drawer's content from whichever records have loaded.
class ElementDetailDrawer : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit ElementDetailDrawer(QGraphicsItem* parent = nullptr);
    void setRecords(const ElementDetail* detail, const ElementBohr* bohr,
                    const TableElement* element);
    platform::ui::ScrollView* scrollView() const { return m_scroll; }
    BohrAtomAnimation* atom() const { return m_atom; }
    // The texts shown, for tests: header, rows and notes as source texts.
    const QStringList& shownTexts() const { return m_texts; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    platform::ui::ScrollView* m_scroll = nullptr;
    QPointer<BohrAtomAnimation> m_atom;
    std::optional<int> m_number;
    QStringList m_texts;
};

class PeriodicTableView : public QGraphicsWidget {
    Q_OBJECT
public:
    struct Options {
        std::function<void()> onDone;  // given in the activity: the DONE sticker shows
        bool alreadyDone = false;
        bool completing = false;
        // The caller's controls, laid over the whole view above the table and below the drawer;
        // called with the view's size and whether the rail layout is on.
        std::function<void(QGraphicsWidget* overlay, QSizeF size, bool rail)> arrangeOverlay;
        QGraphicsWidget* overlay = nullptr;
        std::optional<int> initialElement;
    };
    PeriodicTableView(Options options, PeriodicTableSources sources,
                      QGraphicsItem* parent = nullptr);
    ~PeriodicTableView() override;

    void openDrawer(int number);
    void closeDrawer();
    void setZoomed(bool zoomed);
    bool zoomed() const { return m_zoomed; }
    std::optional<int> selected() const { return m_selected; }
    std::optional<int> shown() const { return m_shown; }
    bool railLayout() const;
    double fitScale() const { return m_fit; }
    PeriodicGridView* grid() const { return m_grid; }
    PeriodicGridViewport* viewport() const { return m_viewport; }
    PeriodicKeyView* key() const { return m_key; }
    ElementDetailDrawer* drawer() const { return m_drawer; }
    StickerButton* zoomInButton() const { return m_plus; }
    StickerButton* zoomOutButton() const { return m_minus; }
    ActivityDoneSticker* doneSticker() const { return m_done; }
    // The load failure text, or empty.
    const QString& errorText() const { return m_error; }
    void setInputs(bool alreadyDone, bool completing);
    // Taps the cell of an element as the learner would (through the scrim when it is open).
    void tapElement(int number);
    void tapScrim();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void layoutAll();
    void fitGrid(bool force);
    void placeKey();
    void showTable(const PeriodicTable& table);
    void refreshDrawer();
    void refreshZoomButtons();
    void slideDrawer(bool open, bool animate);

    Options m_options;
    PeriodicTableSources m_sources;
    bool m_zoomed = false;
    std::optional<int> m_selected;
    std::optional<int> m_shown;
    std::map<int, ElementDetail> m_details;
    std::map<int, ElementBohr> m_bohr;
    std::shared_ptr<const PeriodicTable> m_table;
    double m_fit = 1;
    double m_lastFit = 1;
    QString m_error;

    QGraphicsWidget* m_background = nullptr;
    QGraphicsWidget* m_blobA = nullptr;
    QGraphicsWidget* m_blobB = nullptr;
    QGraphicsWidget* m_spinner = nullptr;
    QGraphicsWidget* m_errorLabel = nullptr;
    PeriodicGridViewport* m_viewport = nullptr;
    PeriodicGridView* m_grid = nullptr;
    PeriodicKeyView* m_key = nullptr;
    StickerButton* m_plus = nullptr;
    StickerButton* m_minus = nullptr;
    ActivityDoneSticker* m_done = nullptr;
    QGraphicsWidget* m_scrim = nullptr;
    ElementDetailDrawer* m_drawer = nullptr;
    std::unique_ptr<platform::time::AnimationController> m_slide;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The page of /periodic.
QGraphicsWidget* makePeriodicTableScreen(platform::router::Router* router,
                                         std::optional<int> initialElement,
                                         PeriodicTableSources sources = PeriodicTableSources::fromApp());

// The built-in activity that plays the table.
void registerPeriodicTableBuiltIn();

}  // namespace zirvel
