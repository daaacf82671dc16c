#pragma once

#include <QString>

namespace Common {

// Diagnostics sink handed to the engine messaging.
class ILogger
{
public:
    virtual ~ILogger() = default;

    // Whether messages are written at all; callers may skip composing them when false.
    virtual bool isEnabled() const = 0;
    virtual void info(const QString &message) = 0;
    virtual void warning(const QString &message) = 0;
    virtual void error(const QString &message) = 0;
};

} // namespace Common
