#pragma once
// Translation of the app's Mongolian source texts. A text missing from the current language's
// table is shown as written.
#include <QHash>
#include <QString>
#include <QStringList>

namespace zirvel {

class L10n {
public:
    static L10n& current();
    // Replaces the table (source text -> translated text) and the language code.
    void setTable(const QString& languageCode, QHash<QString, QString> table);
    const QString& languageCode() const { return m_code; }
    // Bumped by every setTable, so caches of translated texts can tell when to start over.
    quint64 generation() const { return m_generation; }
    QString translate(const QString& source) const;

private:
    QString m_code = QStringLiteral("mn");
    QHash<QString, QString> m_table;
    quint64 m_generation = 0;
};

// The text in the current language.
QString tr(const QString& source);
// Translates the template, then fills the numbered placeholders {0}, {1}, … in order;
// placeholders without an argument stay as written.
QString trArgs(const QString& source, const QStringList& args);

}  // namespace zirvel
