#pragma once
// The timeline of life from 3.5 billion years ago to today: sixteen events (first appearances,
// transitional fossils and the five mass extinctions) on a scale of 0..1, a window 0.34 wide
// that the learner drags, and the question about who took the dinosaurs' place.
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace zirvel {

enum class EeEventKind { life, extinction, fossil };

struct EeEvent {
    const char* id;
    double mya;          // millions of years before today
    const char* name;    // source texts
    const char* when;    // the date as shown (no-break space after the number); see eeAgeText
    const char* detail;  // the same
    EeEventKind kind;
};

const std::vector<EeEvent>& eeEvents();
// The first event with that id; an unknown id gives the first event.
const EeEvent& eeEvent(const QString& id);
// The extinctions in list order: ord, dev, pt, tj, kpg.
std::vector<EeEvent> eeExtinctions();
unsigned eeEventColor(const EeEvent& event);

// Where an age lies on the whole timeline: 540 Ma at 0.09, today at 0.985, anything older than
// 540 Ma pressed onto 0.03 behind an axis break.
double eeTimeX(double mya);

inline constexpr double kEeWindow = 0.34;
inline constexpr double kEeMaxScroll = 1 - kEeWindow;
// Where the K-Pg extinction lies.
double eeKpgX();

class EeTimeline {
public:
    double scroll() const { return m_scroll; }
    const std::optional<QString>& selected() const { return m_selected; }
    const std::optional<int>& answer() const { return m_answer; }

    double scrollTo(double x);
    double scrollBy(double dx) { return scrollTo(m_scroll + dx); }
    void center(const QString& id);
    void select(const QString& id) { m_selected = id; }
    bool visible() const;
    bool reachedKpg() const;
    // Records the option and tells whether it is the right one (1).
    bool choose(int option);
    QString nextExtinction() const;

private:
    double m_scroll = 0;
    std::optional<QString> m_selected;
    std::optional<int> m_answer;
};

// How far from a mark a tap still hits it, in stage units.
inline constexpr double kEeEventHit = 22;

struct EeTimelineLayout {
    QSizeF size;
    double scroll = 0;

    double stripW() const { return size.width() / kEeWindow; }
    double xOf(double mya) const { return (eeTimeX(mya) - scroll) * stripW(); }
    double axisY() const { return 0.72 * size.height(); }
    double mapTop() const { return 0.86 * size.height(); }
    // The nearest mark within 22 px of the point, above the overview strip only; a later event
    // replaces an earlier one only when strictly nearer.
    std::optional<EeEvent> eventAt(QPointF point) const;
};

// One event label beside its mark: the label's width and where it goes.
struct EeLabelPlace {
    int lane = 0;        // 0..3; lane i puts the dot at axisY − 22 − 22·i
    bool right = true;   // the label stands right of the mark
};

// Places the labels of marks at xs (in drawing order) with text widths tws on a stage of the
// given width: right of the mark unless that leaves the stage, in the first of lanes 0–2 whose
// spans keep more than 4 px of clearance, else in lane 3.
std::vector<EeLabelPlace> eeLabelLanes(const std::vector<double>& xs,
                                       const std::vector<double>& tws, double width);

}  // namespace zirvel
