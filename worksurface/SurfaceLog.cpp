#include "SurfaceLog.h"

Q_LOGGING_CATEGORY(surfaceLog, "pelmora.surface")
