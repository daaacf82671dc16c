/*
 * Defines the logging category that the I/O code shares through its header.
 */
#include "io/IoLog.h"

Q_LOGGING_CATEGORY(ioLog, "pelmora.io")
