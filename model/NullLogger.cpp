/*
 * Reports itself as disabled and drops each message without reading it.
 */
#include "model/NullLogger.h"

namespace Common {

bool NullLogger::isEnabled() const
{
    return false;
}

void NullLogger::info(const QString &) {}

void NullLogger::warning(const QString &) {}

void NullLogger::error(const QString &) {}

} // namespace Common
