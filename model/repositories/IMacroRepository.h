#pragma once

#include <QList>

#include <memory>

namespace OrvennaCore {

class IMacroData;

// The macros of the session file.
class IMacroRepository
{
public:
    virtual ~IMacroRepository() = default;

    // Every record held, in the repository's order.
    virtual QList<std::weak_ptr<IMacroData>> all() const = 0;
    // Makes and queues a new record; a negative modelIndex stores the number
    // of records held. The reference is empty on failure.
    virtual std::weak_ptr<IMacroData> create(int macroIndex, int modelIndex) = 0;
    // False when no record has that macroIndex.
    virtual bool remove(int macroIndex) = 0;
};

} // namespace OrvennaCore
