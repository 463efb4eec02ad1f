// The stage's reduction functions.
#include "models/column/stagekrd.h"
