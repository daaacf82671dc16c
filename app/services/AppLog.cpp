/*
 * Defines the category once; logging rules can filter it by name.
 */
#include "app/services/AppLog.h"

Q_LOGGING_CATEGORY(appLog, "pelmora.app")
