#pragma once
// A multiple-choice question and the reader of a quiz activity's content. The reader puts each
// question's options into an order fixed by its prompt, so the same question shows the same
// order wherever it appears (the activity and the topic tests).
#include "app/data/models/eesh_image.h"

#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct QuizQuestion {
    bool hasExplanation() const { return explain && !explain->trimmed().isEmpty(); }
    friend bool operator==(const QuizQuestion&, const QuizQuestion&) = default;

    QString prompt;       // untranslated source text
    QStringList options;  // in display order
    int correct = 0;      // index into options; -1 when no option is right
    std::optional<QString> symbol;
    std::optional<QString> explain;
    std::optional<EeshImage> image;  // only teacher-exam questions carry one
};

// The "questions" of a quiz content map; questions without options are left out. The right
// option's place is dealt evenly over the quiz (see shuffleOptions for the other options).
std::vector<QuizQuestion> parseQuizQuestions(const boost::json::object& content);

// A 31-bit seed from the text's UTF-16 code units.
std::int32_t stableSeed(const QString& text);

// The options in display order and the right answer's index in that order (-1 when `correct`
// names no option). Fewer than two options come back as they are.
std::pair<QStringList, int> shuffleOptions(const QStringList& options, int correct,
                                           std::int32_t seed);

}  // namespace zirvel
