#pragma once

#include <QLoggingCategory>

// The lines of the components plug-in: "pelmora.components".
Q_DECLARE_LOGGING_CATEGORY(componentsLog)
