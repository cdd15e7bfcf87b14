#pragma once
// What the periodic quiz screens and the periodic-table duel share: the quiz types and scopes,
// the element list read from periodic_table.json, the rule that drops equal displayed masses and
// the board's geometry.
#include "app/data/elements/element_data.h"
#include "platform/state/shared_future.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

struct PeriodicQuizType {
    enum Value { number, symbol, mass };
    Value value = number;

    QString id() const;        // "number", "symbol", "mass"
    QString emoji() const;
    QString title() const;     // Mongolian source texts
    QString subtitle() const;

    static const std::vector<PeriodicQuizType>& all();
    // The type with exactly this id; number otherwise.
    static PeriodicQuizType fromId(const std::optional<QString>& id);
    bool operator==(const PeriodicQuizType&) const = default;
};

struct PeriodicQuizScope {
    QString id;
    QString label;  // Mongolian source text
    std::optional<int> count;  // none for the random scope
};
const std::vector<PeriodicQuizScope>& periodicQuizScopes();
// The scope with exactly this id; the scope "18" otherwise.
const PeriodicQuizScope& quizScopeById(const QString& id);

using QuizElement = TableElement;

enum class QuizCellHint { number, symbol };

struct QuizGrid {
    static constexpr double width = 1256;
    static constexpr double height = 698;
    static QRectF cellRect(int row, int col);
    static QRectF promptRect() { return QRectF(503, 2, 250, 146); }
    // The board's height for a number of drawn rows.
    static double heightFor(int rows);
};

// A new list with, for each displayed mass, only its first element; elements without a standard
// mass go.
std::vector<QuizElement> dedupeByDisplayedMass(const std::vector<QuizElement>& elements);

using QuizElements = std::vector<QuizElement>;

// One shared load per language. Callers while a load runs share it; a finished list is kept
// until the language changes; a failed load is not kept, so the next call reads again.
class QuizElementSource {
public:
    using Reader = std::function<QCoro::Task<QString>()>;
    QuizElementSource(Reader read, std::function<QString()> language);

    platform::state::SharedFuture<QuizElements> load();

private:
    Reader m_read;
    std::function<QString()> m_language;
    QString m_code;
    std::optional<platform::state::SharedFuture<QuizElements>> m_result;
};

// The app's element list in the current UI language.
platform::state::SharedFuture<QuizElements> loadQuizElements();

}  // namespace zirvel
