/*
 * Defines the logging category that engine messages write their warnings to.
 */
#include "engine/messages/EngineLog.h"

Q_LOGGING_CATEGORY(engineLog, "pelmora.engine")
