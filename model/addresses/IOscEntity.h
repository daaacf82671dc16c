#pragma once

#include <QString>

namespace Common {

// An entity that keeps the OSC-style address its builder gave it.
class IOscEntity
{
public:
    virtual ~IOscEntity() = default;
    virtual QString address() const = 0;
};

} // namespace Common
