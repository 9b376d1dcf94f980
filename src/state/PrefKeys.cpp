// The preference keys are header-only constants; this unit keeps the game library non-empty.
#include "state/PrefKeys.h"
