#pragma once

#include <QLoggingCategory>

// The lines of the QML-facing models: "pelmora.ui".
Q_DECLARE_LOGGING_CATEGORY(uiLog)
