#pragma once
#include <QString>

namespace platform::ui {

// Registers every .ttf/.otf file of a folder with the application; returns how many loaded.
// Fonts come only from files shipped with the app, never from the network.
int registerFontsIn(const QString& dir);

}  // namespace platform::ui
