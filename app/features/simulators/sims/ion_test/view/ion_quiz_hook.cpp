#include "app/features/simulators/sims/ion_test/view/ion_quiz_hook.h"

namespace zirvel::ion {

IonQuizFactory ionDefaultQuiz()
{
    return {};
}

}  // namespace zirvel::ion
