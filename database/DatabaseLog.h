#pragma once

#include <QLoggingCategory>

// The lines of the session database and its repositories: "pelmora.database".
Q_DECLARE_LOGGING_CATEGORY(databaseLog)
