#pragma once
// The end of start-up: the main window shown but disabled behind the splash for three
// seconds, then enabled; the splash goes away.

namespace tavi::gui {

class MainWindow;

inline constexpr float kSplashSeconds = 3;

void showBehindSplash(MainWindow& mainWindow, float seconds = kSplashSeconds);

}  // namespace tavi::gui
