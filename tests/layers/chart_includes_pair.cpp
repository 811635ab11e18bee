// Must not build: the chart lookup sits below the reading of a pair.
#include "core/pair/reading.h"
