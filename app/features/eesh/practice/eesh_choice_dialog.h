#pragma once
// The playground's filter choices: the options of its year and chapter dialogs and the dialog
// itself, a panel of pills that closes with the tapped option's value.
#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QGraphicsItem;
class QGraphicsWidget;

namespace zirvel {

struct EeshCatalog;
struct Group;

struct EeshChoice {
    QString value;
    QString label;
    bool operator==(const EeshChoice&) const = default;
};

// "Бүгд" (value "0"), then the catalogue's years newest first; without a catalogue 2025 down to
// 2015.
std::vector<EeshChoice> eeshYearChoices(const EeshCatalog* catalog);
// "Бүгд" (value ""), then every group by its order, named as the chapter.
std::vector<EeshChoice> eeshChapterChoices(const std::vector<Group>& groups);

// The panel: a title, a close pill ("eesh-filter-close") and one pill per option, keyed
// "eesh-filter-" and its value, the current one yellow. `done` gets the value, or none for close.
QGraphicsWidget* eeshChoicePanel(const QString& title, const std::vector<EeshChoice>& options,
                                 const QString& current,
                                 std::function<void(std::optional<QString>)> done);
// Opens the panel as a dialog; none when it was closed without a choice.
QCoro::Task<std::optional<QString>> eeshChoose(QGraphicsItem* context, QString title,
                                               std::vector<EeshChoice> options, QString current);

}  // namespace zirvel
