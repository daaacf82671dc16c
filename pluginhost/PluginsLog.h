#pragma once

#include <QLoggingCategory>

// The lines of the plug-in hosts: "pelmora.plugins".
Q_DECLARE_LOGGING_CATEGORY(pluginsLog)
