#pragma once
// The wording of the home screen's offer of a teacher exam or a teacher's exam-practice
// assignment: kicker, title, subtitle, chips, deadline, note, button and the big number.
#include "app/core/gates/gate_sources.h"

namespace zirvel {

struct ExamPrompt;

// Every text already translated; the deadline day is the device's local day.
ExamPromptTexts examPromptTextsOf(const ExamPrompt& prompt);

}  // namespace zirvel
