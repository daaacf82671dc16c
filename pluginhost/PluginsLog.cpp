/*
 * Defines the logging category for the messages of the plug-in hosts.
 */
#include "pluginhost/PluginsLog.h"

Q_LOGGING_CATEGORY(pluginsLog, "pelmora.plugins")
