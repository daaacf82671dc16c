#include "CorePlugins.h"
