#pragma once
// The ion lab's screen in a view of its own, for the lab's and the quiz's screen tests.
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "platform/app/random.h"

namespace zirvel::ion {

// The lab screen in a shown view of its size, its sets dealt from a seeded generator.
struct IonScreenHost : SimScreenHost {
    IonTestSimulator* screen = nullptr;

    void open(QSizeF size, IonQuizFactory quiz = ionDefaultQuiz())
    {
        screen = new IonTestSimulator(
            nullptr, [] { return std::make_unique<platform::app::SeededRandom>(11); }, std::move(quiz));
        show(screen, size);
    }
};

}  // namespace zirvel::ion
