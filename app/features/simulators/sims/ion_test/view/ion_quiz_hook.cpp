#include "app/features/simulators/sims/ion_test/view/ion_quiz_hook.h"

#include "app/features/simulators/sims/ion_test/view/ion_quiz_screen.h"

namespace zirvel::ion {

IonQuizFactory ionDefaultQuiz()
{
    return ionQuizFactory();
}

}  // namespace zirvel::ion
