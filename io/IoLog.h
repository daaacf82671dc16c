#pragma once

#include <QLoggingCategory>

// The lines of the I/O model: "pelmora.io".
Q_DECLARE_LOGGING_CATEGORY(ioLog)
