#include "reboilerkrd.h"

