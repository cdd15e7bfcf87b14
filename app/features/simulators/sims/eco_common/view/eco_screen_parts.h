#pragma once
// What the ecology puzzle screens share beyond the kit: the steps pill, the note bar, and the
// frame that puts the content beside the round back button (76 px in at the left).
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

#include <QColor>
#include <QString>
#include <chrono>

namespace platform::ui {
class KeyedSwitcher;
}

namespace zirvel {
class DecoratedBox;
class FitText;
}  // namespace zirvel

namespace zirvel::eco {

// A fully rounded pill with one line of text; `key` names it for tests.
QGraphicsWidget* ecoPill(const QString& text, const QColor& fill, const QColor& textColour,
                         const QString& key, double size = 11);
// A pill that stays while its text and colours change: the fill and the text colour move to
// the new ones over the duration and curve (the first look shows at once).
class EcoPill : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EcoPill(const QString& key, std::chrono::milliseconds duration, platform::time::Curve curve,
            double size = 11, QGraphicsItem* parent = nullptr);
    void setLook(const QString& text, const QColor& fill, const QColor& textColour);
    // The steps pill's look: "{0}/8 алхам", green with white text once done.
    void setSteps(int steps, bool done, const QColor& restFill);
    QColor shownFill() const { return m_fill.value(); }
    QColor shownTextColour() const { return m_text.value(); }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void apply();

    double m_size;
    DecoratedBox* m_box;
    FitText* m_label;
    platform::ui::AnimatedValue<QColor> m_fill;
    platform::ui::AnimatedValue<QColor> m_text;
    bool m_shown = false;
};

struct EcoNoteBarLook {
    double fillAlpha = 0.72;
    double textSize = 11;
    QString key;
};

// How a note bar changes its note: the new text rises from `rise` of its height below while it
// fades in (curve `in`), the old one leaves on `out`, clipped to the bar; the icon cross-fades.
struct EcoNoteMotion {
    std::chrono::milliseconds duration{280};
    double rise = 0.4;
    platform::time::Curve in = platform::time::curves::easeOutCubic;
    platform::time::Curve out = platform::time::curves::easeInCubic;
    std::chrono::milliseconds iconFade{240};
};

// The note bar: the icon, then the note as a readable text of at most two lines; framed green
// once the puzzle is done; `trailing` (may be null) at the right end. It stays while its note
// changes, and the same text again changes nothing.
class EcoNoteBar : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EcoNoteBar(const EcoNoteBarLook& look, const EcoNoteMotion& motion,
               QGraphicsWidget* trailing = nullptr, QGraphicsItem* parent = nullptr);
    void setNote(const QString& emoji, const QString& shownNote, bool done);
    QString shownNote() const { return m_note; }
    platform::ui::KeyedSwitcher* textSwitcher() const { return m_textSwitch; }
    platform::ui::KeyedSwitcher* iconSwitcher() const { return m_iconSwitch; }
    // How many times a new note text came in.
    int noteChanges() const { return m_changes; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    EcoNoteBarLook m_look;
    DecoratedBox* m_box;
    platform::ui::KeyedSwitcher* m_iconSwitch;
    platform::ui::KeyedSwitcher* m_textSwitch;
    QString m_note;
    bool m_done = false;
    bool m_hasNote = false;
    int m_changes = 0;
};
// A bare simulator screen whose body sits 76 px in at the left, 12 px down and 10 px up from the
// bottom, with the back button at (14, 14) over the left margin; the right margin is 76 px, or 20
// on a compact window.
class EcoScreen : public SimBareScreen {
    Q_OBJECT
protected:
    explicit EcoScreen(QGraphicsItem* parent) : SimBareScreen(parent, 10) {}
    void arrange(const QRectF& content) override;
    // Whether the right margin is the compact one.
    virtual bool compactRight() const;
};

}  // namespace zirvel::eco
