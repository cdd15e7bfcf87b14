#pragma once
// The row under a game's pages: a previous chevron, one dot per page (the current one wider),
// a next chevron; a dot changes width and colour over 160 ms. A chevron at the end of the row is
// faded and ignores taps. Control keys are
// "<prefix>-prev", "<prefix>-next" and "<prefix>-dot/<i>".
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

#include <QColor>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class PageDotsBar : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Hooks {
        std::function<int()> current;
        std::function<quint32(int page)> dotColor;
        std::function<void(int page)> goTo;
    };
    // Sizes of the dots and which parts take part. A row without chevrons is the dots alone.
    struct Look {
        double height = 12;
        double currentWidth = 22;
        double otherWidth = 12;
        bool dotsTakeTaps = true;
        bool chevrons = true;
    };
    PageDotsBar(const QString& keyPrefix, int count, Hooks hooks, QGraphicsItem* parent = nullptr);
    PageDotsBar(const QString& keyPrefix, int count, Hooks hooks, Look look,
                QGraphicsItem* parent = nullptr);

    // Call after the current page changed.
    void refresh();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Tap;
    double dotsWidth() const;
    Tap* chevron(const QString& key, int step);

    double chevronsWidth() const;

    int m_count;
    Hooks m_hooks;
    Look m_look;
    Tap* m_prev;
    Tap* m_next;
    std::vector<Tap*> m_dots;
    std::vector<std::unique_ptr<platform::ui::AnimatedValue<double>>> m_dotWidths;
    std::vector<std::unique_ptr<platform::ui::AnimatedValue<QColor>>> m_dotColours;
    bool m_coloursShown = false;
};

}  // namespace zirvel
