#pragma once
// The controls panel of the population screen, described apart from its widgets: for the mode
// on view, the headings, button rows, value boxes, the lake's quota slider and the note, each
// button with its label, key, look and the controller action behind it. The screen turns the
// description into widgets; tests read it directly.
#include "app/features/simulators/sims/population/model/pop_controller.h"

#include <QString>
#include <functional>
#include <vector>

namespace zirvel::population {

enum class PopButtonLook {
    setting,  // a chosen setting is filled with ink
    guess,    // a chosen guess is filled with orange
    event,    // an intervention in the run, never shown chosen
    plain,    // the white "from start" button
};

struct PopPanelButton {
    QString key;
    QString label;
    PopButtonLook look = PopButtonLook::setting;
    bool selected = false;
    // Empty: the button shows as disabled.
    std::function<void()> onTap;
};

struct PopPanelSlider {
    QString key;
    QString label;
    QString valueText;
    double value = 0;
    double max = 0;
    int divisions = 0;
    std::function<void(double)> onChange;
};

struct PopPanelItem {
    enum class Kind { title, row, values, slider };
    Kind kind = Kind::title;
    // Space above the item: a section gap before a heading, 3 inside a section.
    double gapBefore = 0;
    QString title;
    std::vector<PopPanelButton> buttons;
    double height = 0;
    // Flex of each button in the compact layout; empty: all equal.
    std::vector<int> flex;
    std::vector<std::pair<QString, QString>> values;
    PopPanelSlider slider;
};

struct PopPanel {
    double rowHeight = 0;
    std::vector<PopPanelItem> items;
    QString note;

    // The button keyed `key`, or null.
    const PopPanelButton* button(const QString& key) const;
    // The value box's texts, in order.
    std::vector<std::pair<QString, QString>> values() const;
    const PopPanelSlider* slider() const;
};

// The captions along the scene's bottom edge, each with its key ("pop-scene-a", "pop-scene-b"):
// the pasture where the run depends on it, and how many animals one figure stands for.
std::vector<std::pair<QString, QString>> popSceneChips(const PopController& controller);

// The panel is tall when it may be more than 290 high.
PopPanel popPanel(PopController& controller, bool compact, bool tall);

}  // namespace zirvel::population
