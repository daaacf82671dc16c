#pragma once

#include <QLoggingCategory>

// The lines of the application shell: "pelmora.app".
Q_DECLARE_LOGGING_CATEGORY(appLog)
