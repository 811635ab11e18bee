// Must not build: the chart lookup sits below the reading state.
#include "core/state/reading_state.h"
