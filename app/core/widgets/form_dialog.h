#pragma once
// The kit's form dialogs: one text field saved through a request, shown over the overlay host.
#include "app/core/widgets/kit_panel.h"

#include <QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>

namespace platform::ui {
class LineInput;
}

namespace zirvel {

// A kit dialog around one text field whose value is saved through a request: typing clears the
// shown error, a submit saves, and the dialog is busy while the request runs.
class FormDialog : public KitPanel {
    Q_OBJECT
public:
    using KitPanel::KitPanel;

    platform::ui::LineInput* field() const;
    std::optional<QString> errorText() const { return m_error; }
    bool busy() const { return m_busy; }
    virtual QCoro::Task<void> save() = 0;

protected:
    virtual void showState() = 0;
    // Takes `field` as the dialog's field and connects its edits and its submit.
    void watchField(platform::ui::LineInput* field);
    // Shows the error until the next edit.
    void fail(const QString& error);
    // Runs the request `start` makes while busy; true when it gave no error and the dialog is
    // still there, else its error is shown.
    QCoro::Task<bool> submit(std::function<QCoro::Task<std::optional<QString>>()> start);

    QPointer<platform::ui::LineInput> m_field;
    std::optional<QString> m_error;
    bool m_busy = false;
};

// The white paper card of the kit's form dialogs, at most 420 wide.
QGraphicsWidget* dialogCard(QGraphicsWidget* content);

// Shows the panel `make` builds as a dialog over the context's overlay host (a tap outside
// closes it with false); true when it closed with true. Without a host nothing is built.
QCoro::Task<bool> showFormDialog(QGraphicsItem* context, std::function<KitPanel*()> make);

}  // namespace zirvel
