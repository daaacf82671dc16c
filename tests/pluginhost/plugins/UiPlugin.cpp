#include "UiPlugins.h"
