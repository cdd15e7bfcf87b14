#pragma once
// Translation of the app's Mongolian source texts through the current language's table. A text
// missing from the table is shown in Mongolian.
#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace zirvel {

class L10n {
public:
    static L10n& current();

    // Loads the table of a language from assets/l10n/ui_<code>.json ("mn" needs none). A missing
    // or broken file gives an empty table.
    QCoro::Task<void> load(const QString& code);
    // Replaces the table directly (tests, tools).
    void setTable(const QString& languageCode, QHash<QString, QString> table);
    const std::optional<QString>& loadedLanguage() const { return m_loaded; }
    // The language of the loaded table ("mn" before any).
    QString languageCode() const { return m_loaded.value_or(QStringLiteral("mn")); }
    // Grows on every change of table, so caches of translated texts know when to drop.
    quint64 generation() const { return m_generation; }

    QString translate(const QString& source) const;

private:
    std::optional<QString> m_loaded;
    QHash<QString, QString> m_table;
    quint64 m_generation = 0;
};

// The text in the current language. A short text that means one thing on one screen and another
// elsewhere carries the sense it has here after " @" ("Хүч @stimulus" beside the acid's "Хүч"):
// each language translates it on its own, and Mongolian shows the words before the mark.
QString tr(const QString& source);
// Translates the template, then fills {0}, {1}, … in one pass: a placeholder that arrives inside
// an argument (a user's name, a server text) is left as written, as are placeholders without an
// argument.
QString trArgs(const QString& source, const QStringList& args);

}  // namespace zirvel
