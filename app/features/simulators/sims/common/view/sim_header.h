#pragma once
// The header row of the simulators opened with their catalogue record: back, the icon in an
// accent disc, the subject over the title, and a yellow reset button; the options cover the
// variants the simulators need. The record's subject and accent are read here and nowhere else.
#include "app/data/catalogue/catalogue_records.h"
#include "platform/ui/layout/linear_box.h"

#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

class FitText;
class StickerButton;

struct SimHeaderOptions {
    enum class Subject {
        record,              // the caption names the record's subject: «ХИМИ» or «БИОЛОГИ»
        chemistryWhenEmpty,  // the same (kept for the screens that ask for it by name)
        none,                // no caption line
    };
    Subject subject = Subject::record;
    std::optional<quint32> subjectColor = std::nullopt;  // the accent unless given
    // A fixed title (a source text) instead of the record's; it shrinks down to titleMinSize on
    // one line instead of being cut.
    std::optional<QString> fixedTitle = std::nullopt;
    double titleSize = 23;
    double titleSpacing = -0.8;
    double titleMinSize = 12;
    // A line under the title instead of the caption (a source text).
    std::optional<QString> subtitle = std::nullopt;
    bool reset = true;
    double discGap = 14;
    double gapBeforeReset = 10;
    double endSpace = 0;
    double buttonSize = 46;  // the back and reset buttons
    bool disc = true;        // the icon in its accent disc
    // Shown between the title and the reset button, in order.
    std::vector<QGraphicsWidget*> beforeReset = {};
};

class SimHeader : public platform::ui::Row {
    Q_OBJECT
public:
    SimHeader(const Simulator& record, std::function<void()> onReset,
              const SimHeaderOptions& options = {}, QGraphicsItem* parent = nullptr);

    // The caption text (a source text) the options give for the record: the name of its subject,
    // none when hidden.
    static std::optional<QString> subjectText(const Simulator& record,
                                              const SimHeaderOptions& options);
    static QColor accent(const Simulator& record);

    StickerButton* backButton() const { return m_back; }
    StickerButton* resetButton() const { return m_reset; }
    // The line under the title, when the options asked for one: a screen changes it with its
    // choice.
    FitText* subtitleLine() const { return m_subtitle; }

private:
    StickerButton* m_back = nullptr;
    StickerButton* m_reset = nullptr;
    FitText* m_subtitle = nullptr;
};

// The lone back button of a simulator without a header: 54 wide, placed by its host.
StickerButton* simLoneBackButton(QGraphicsItem* parent = nullptr);
// The lab screens' smaller back button: a 46 px white sticker arrow, over the stage, that leaves
// the simulator `owner` shows.
StickerButton* simLabBackButton(QGraphicsItem* owner);

}  // namespace zirvel
