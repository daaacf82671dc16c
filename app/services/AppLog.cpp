#include "AppLog.h"

Q_LOGGING_CATEGORY(appLog, "pelmora.app")
