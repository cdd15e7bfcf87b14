#pragma once
// The two small account views the profile opens: the dialog that changes the display name once,
// and the sheet that picks the language of the whole app.
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/form_dialog.h"
#include "app/core/widgets/kit_panel.h"

#include <QCoroTask>
#include <QPointer>
#include <optional>
#include <utility>
#include <vector>

namespace platform::state {
class ProviderContainer;
}
namespace platform::ui {
class LineInput;
}

namespace zirvel {

class FitText;

// The native names of the eleven interface languages, shown untranslated, keyed by code.
const std::vector<std::pair<QString, QString>>& kLanguageNames();
// The native name of a language; the code itself when the table lacks it.
QString languageNativeName(const QString& code);
// The order of the language sheet.
const QStringList& languageSheetOrder();

// The name as it would be sent: white space runs collapsed to one space, trimmed.
QString cleanDisplayName(const QString& typed);
// 2 to 40 user-perceived characters with at least one letter.
bool displayNameAcceptable(const QString& cleaned);

class ChangeNameDialog : public FormDialog {
    Q_OBJECT
public:
    ChangeNameDialog(platform::state::ProviderContainer& container, QString currentName,
                     QGraphicsItem* parent = nullptr);

    QCoro::Task<void> save() override;
    void cancel();

Q_SIGNALS:
    void finished(bool changed);

private:
    void build();
    void showState() override;

    platform::state::ProviderContainer& m_container;
    QString m_current;
    QPointer<FitText> m_errorLine;
    QPointer<QGraphicsWidget> m_buttons;
    QPointer<QGraphicsWidget> m_buttonSlot;
};

// Opens the dialog over the context; true when the name was changed, false when cancelled.
QCoro::Task<bool> showChangeNameDialog(QGraphicsItem* context,
                                       platform::state::ProviderContainer& container,
                                       QString currentName);

// The grid of languages inside the sheet.
class LanguageSheet : public KitPanel {
    Q_OBJECT
public:
    LanguageSheet(QString current, int columns, QGraphicsItem* parent = nullptr);
    int columns() const { return m_columns; }

Q_SIGNALS:
    void picked(const QString& code);

private:
    int m_columns;
};

// Opens the language sheet over the context; completes when it closes. A different language
// is applied after the sheet has closed.
QCoro::Task<void> showLanguageSheet(QGraphicsItem* context);

}  // namespace zirvel
