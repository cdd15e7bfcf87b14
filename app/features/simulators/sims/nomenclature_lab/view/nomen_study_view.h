#pragma once
// The study body of the nomenclature lab: the pool's compounds in a list on the left and the card
// of the chosen one on the right (formula, subclass, name, reading and note). It keeps nothing of
// the lab; taps go back through the callback. A new selection builds the card alone, so the list
// keeps its rows and its scroll.
#include "platform/ui/layout/layout_box.h"

#include <QColor>
#include <functional>
#include <vector>

namespace platform::ui {
class Slot;
}

namespace zirvel {
class DecoratedBox;
}

namespace zirvel::nomen {

inline constexpr quint32 kNomenInk = 0xFF2A1F1D;
inline constexpr quint32 kNomenBody = 0xFF4F3E38;
inline constexpr quint32 kNomenMuted = 0xFF7A6B63;

// The colour of a compound's group, or the accent.
QColor nomenGroupColour(const QString& group, const QColor& accent);

struct NomenStudyDef {
    std::vector<int> pool;  // catalogue places, in catalogue order
    int selected = 0;
    QColor accent;
    std::function<void(int)> onSelect;
};

// The study card of one compound. Its texts grow with the card: s = min(w / 470, h / 280) of the
// inner box, kept between 1 and 1.5, on top of the app's text scale.
class NomenCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    NomenCard(int compound, const QColor& accent);
    static double scaleFor(QSizeF inner);
    double scale() const { return m_scale; }
    int compound() const { return m_compound; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    int m_compound;
    QGraphicsWidget* m_content = nullptr;
    QGraphicsWidget* m_box = nullptr;
    double m_scale = 1;
};

class NomenStudyView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit NomenStudyView(NomenStudyDef def);
    // Shows another compound of the pool: the card is built anew, the list stays.
    void select(int compound);
    NomenCard* card() const { return m_cardNow; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* list();
    NomenStudyDef m_def;
    QGraphicsWidget* m_body = nullptr;
    platform::ui::Slot* m_card = nullptr;
    NomenCard* m_cardNow = nullptr;
    std::vector<std::pair<int, DecoratedBox*>> m_rows;
};

}  // namespace zirvel::nomen
