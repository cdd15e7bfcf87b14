#pragma once
// What the ion lab's and quiz's view and screen tests share: the lab screen in a view of its
// own, on the simulator screen host.
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/app/random.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::ion {

using zirvel::clickCentre;
using zirvel::firstTextIn;

// The lab screen in a shown view of its size, its sets dealt from a seeded generator.
struct IonScreenHost : SimScreenOf<IonTestSimulator> {
    void open(QSizeF size, IonQuizFactory quiz = ionDefaultQuiz())
    {
        screen = new IonTestSimulator(
            nullptr, [] { return std::make_unique<platform::app::SeededRandom>(11); }, std::move(quiz));
        show(screen, size);
    }
};

}  // namespace zirvel::ion
