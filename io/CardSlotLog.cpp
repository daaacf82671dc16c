/*
 * Defines the logging category that the card-slot code shares through its header.
 */
#include "io/CardSlotLog.h"

Q_LOGGING_CATEGORY(cardSlotLog, "pelmora.cardslot")
