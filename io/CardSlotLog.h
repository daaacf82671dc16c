#pragma once

#include <QLoggingCategory>

// The lines of the card-slot link, each with its slot number: "pelmora.cardslot".
Q_DECLARE_LOGGING_CATEGORY(cardSlotLog)
