/*
 * Defines the log category that the database sources share.
 */
#include "database/DatabaseLog.h"

Q_LOGGING_CATEGORY(databaseLog, "pelmora.database")
