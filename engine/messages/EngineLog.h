#pragma once

#include <QLoggingCategory>

// The lines of engine messaging: "pelmora.engine".
Q_DECLARE_LOGGING_CATEGORY(engineLog)
