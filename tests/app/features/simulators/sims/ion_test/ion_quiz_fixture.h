#pragma once
// What the ion lab's and quiz's view and screen tests share: the text an item shows, a tap on
// it, and the lab screen in a view of its own.
#include "../common/sim_screen_host.h"
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "platform/app/random.h"

namespace zirvel::ion {

using sim_screen_test::clickCentre;
using sim_screen_test::firstTextIn;

// The lab screen in a shown view of its size, its sets dealt from a seeded generator.
struct IonScreenHost : sim_screen_test::SimScreenHost {
    IonTestSimulator* screen = nullptr;

    void open(QSizeF size, IonQuizFactory quiz = ionDefaultQuiz())
    {
        screen = new IonTestSimulator(
            nullptr, [] { return std::make_unique<platform::app::SeededRandom>(11); }, std::move(quiz));
        show(screen, size);
    }
};

}  // namespace zirvel::ion
