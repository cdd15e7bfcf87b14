#include "app/data/elements/periodic_quiz.h"

#include "app/core/l10n/app_locale.h"
#include "app/data/catalogue/static_data.h"
#include "app/data/elements/element_tables.h"
#include "platform/state/services.h"

#include <QSet>

namespace zirvel {

QString PeriodicQuizType::id() const
{
    switch (value) {
    case symbol:
        return QStringLiteral("symbol");
    case mass:
        return QStringLiteral("mass");
    case number:
        break;
    }
    return QStringLiteral("number");
}

QString PeriodicQuizType::emoji() const
{
    switch (value) {
    case symbol:
        // Letters, as the symbols are: the double helix stands for biology.
        return QStringLiteral("🔤");
    case mass:
        return QStringLiteral("⚖️");
    case number:
        break;
    }
    return QStringLiteral("🔢");
}

QString PeriodicQuizType::title() const
{
    switch (value) {
    case symbol:
        return QStringLiteral("Тэмдэг");
    case mass:
        return QStringLiteral("Атомын масс");
    case number:
        break;
    }
    return QStringLiteral("Байрлал");
}

QString PeriodicQuizType::subtitle() const
{
    switch (value) {
    case symbol:
        return QStringLiteral("Нэр → химийн тэмдэг");
    case mass:
        return QStringLiteral("Масс → элемент");
    case number:
        break;
    }
    return QStringLiteral("Нэр → атомын дугаар");
}

const std::vector<PeriodicQuizType>& PeriodicQuizType::all()
{
    static const std::vector<PeriodicQuizType> types = {{number}, {symbol}, {mass}};
    return types;
}

PeriodicQuizType PeriodicQuizType::fromId(const std::optional<QString>& id)
{
    if (id)
        for (const PeriodicQuizType& t : all())
            if (t.id() == *id)
                return t;
    return {number};
}

const std::vector<PeriodicQuizScope>& periodicQuizScopes()
{
    static const std::vector<PeriodicQuizScope> scopes = {
        {QStringLiteral("10"), QStringLiteral("Эхний 10"), 10},
        {QStringLiteral("18"), QStringLiteral("Эхний 18"), 18},
        {QStringLiteral("26"), QStringLiteral("Эхний 26"), 26},
        {QStringLiteral("34"), QStringLiteral("Эхний 34"), 34},
        {QStringLiteral("54"), QStringLiteral("Эхний 54"), 54},
        {QStringLiteral("72"), QStringLiteral("Эхний 72"), 72},
        {QStringLiteral("90"), QStringLiteral("Эхний 90"), 90},
        {QStringLiteral("118"), QStringLiteral("Бүгд 118"), 118},
        {QStringLiteral("r20"), QStringLiteral("Санамсаргүй 20"), std::nullopt},
    };
    return scopes;
}

const PeriodicQuizScope& quizScopeById(const QString& id)
{
    for (const PeriodicQuizScope& s : periodicQuizScopes())
        if (s.id == id)
            return s;
    return periodicQuizScopes()[1];
}

QRectF QuizGrid::cellRect(int row, int col)
{
    return QRectF((col - 1) * 70.0, (row - 1) * 76.0 + (row >= 8 ? 10.0 : 0.0), 66, 72);
}

double QuizGrid::heightFor(int rows)
{
    if (rows <= 0)
        return 0;
    return rows * 72.0 + (rows - 1) * 4.0 + (rows >= 8 ? 10.0 : 0.0) + 8.0;
}

std::vector<QuizElement> dedupeByDisplayedMass(const std::vector<QuizElement>& elements)
{
    std::vector<QuizElement> out;
    QSet<QString> seen;
    for (const QuizElement& e : elements) {
        const std::optional<double> mass = elementMass(e.number);
        if (!mass)
            continue;
        const QString text = formatElementMass(*mass);
        if (seen.contains(text))
            continue;
        seen.insert(text);
        out.push_back(e);
    }
    return out;
}

QuizElementSource::QuizElementSource(Reader read, std::function<QString()> language)
    : m_read(std::move(read))
    , m_language(std::move(language))
{
}

platform::state::SharedFuture<QuizElements> QuizElementSource::load()
{
    const QString code = m_language();
    if (code != m_code) {
        m_result.reset();
        m_code = code;
    }
    if (m_result && m_result->hasError())
        m_result.reset();
    if (!m_result) {
        Reader read = m_read;
        m_result = platform::state::SharedFuture<QuizElements>::fromTask(
            [](Reader read) -> QCoro::Task<QuizElements> {
                const QString text = co_await read();
                co_return readPeriodicTableText(text, ElementReading::strict).elements;
            }(std::move(read)));
    }
    return *m_result;
}

platform::state::SharedFuture<QuizElements> loadQuizElements()
{
    static QuizElementSource source(
        [] { return platform::state::service(staticDataServiceProvider)
                 .loadString(QString::fromLatin1(kPeriodicTableFile)); },
        [] { return platform::state::service(appLocaleProvider).current(); });
    return source.load();
}

}  // namespace zirvel
