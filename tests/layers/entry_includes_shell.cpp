// Must not build: the entry windows sit below the main window.
#include "gui/shell/main_window.h"
