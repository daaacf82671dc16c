/*
 * Defines the coreLog() function, which the program may contain only once.
 */
#include "model/CoreLog.h"

Q_LOGGING_CATEGORY(coreLog, "pelmora.core")
