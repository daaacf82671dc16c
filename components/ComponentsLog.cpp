/*
 * Defines the logging category through which QuickMeter reports a missing texture.
 */
#include "components/ComponentsLog.h"

Q_LOGGING_CATEGORY(componentsLog, "pelmora.components")
