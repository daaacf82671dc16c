#pragma once

#include <QLoggingCategory>

// The lines of the console core (model, assembly and recall): "pelmora.core".
Q_DECLARE_LOGGING_CATEGORY(coreLog)
