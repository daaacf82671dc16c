/*
 * Defines the category object that the header's declaration refers to.
 */
#include "ui/UiLog.h"

Q_LOGGING_CATEGORY(uiLog, "pelmora.ui")
