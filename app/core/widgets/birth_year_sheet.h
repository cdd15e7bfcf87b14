#pragma once
// The birth year: the one rule by which a typed year is accepted, and the modal sheet that asks
// a signed-in user for it (left only by saving or by "later").
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_panel.h"
#include "platform/ui/layout/text_input.h"

#include <QCoroTask>
#include <QPointer>
#include <optional>

namespace zirvel {

class FitText;

// Four ASCII digits (spaces around allowed) from 1900 to three years before the current local
// calendar year.
std::optional<int> parseBirthYear(const QString& text);

class BirthYearSheet : public KitPanel {
    Q_OBJECT
public:
    explicit BirthYearSheet(QGraphicsItem* parent = nullptr);

    platform::ui::LineInput* field() const { return m_field; }
    std::optional<QString> errorText() const { return m_error; }
    bool isCompact() const { return m_compact; }
    // Closes the sheet with the year, or shows the error.
    void save();

Q_SIGNALS:
    void finished(std::optional<int> year);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void build(bool compact);
    QGraphicsWidget* later(bool compact);
    void finish(std::optional<int> year);
    void showError();
    bool compactForWindow() const;

    QPointer<platform::ui::LineInput> m_field;
    QPointer<FitText> m_errorLine;
    std::optional<QString> m_error;
    bool m_compact = false;
};

// Completes with the year, or none when the user chose later. A tap outside does not close it.
QCoro::Task<std::optional<int>> showBirthYearSheet(QGraphicsItem* context);

}  // namespace zirvel
