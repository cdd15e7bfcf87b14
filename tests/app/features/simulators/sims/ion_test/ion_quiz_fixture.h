#pragma once
// What the ion lab's and quiz's view and screen tests share: the lab screen in a view of its own.
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "platform/app/random.h"
#include "../sim_screen_host.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::ion {

using sim_screen_test::clickCentre;
using sim_screen_test::firstTextIn;

// The lab screen in a shown view of its size, its sets dealt from a seeded generator.
struct IonScreenHost : sim_screen_test::SimScreenHost<IonTestSimulator> {
    void open(QSizeF size, IonQuizFactory quiz = ionDefaultQuiz())
    {
        SimScreenHost::open(size, [&quiz] {
            return new IonTestSimulator(
                nullptr, [] { return std::make_unique<platform::app::SeededRandom>(11); }, std::move(quiz));
        });
    }
};

}  // namespace zirvel::ion
