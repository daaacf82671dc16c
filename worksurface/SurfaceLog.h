#pragma once

#include <QLoggingCategory>

// The lines of the control-surface plug-in: "pelmora.surface".
Q_DECLARE_LOGGING_CATEGORY(surfaceLog)
