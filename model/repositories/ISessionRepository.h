#pragma once

#include <QString>

#include <memory>

namespace Orvenna::Core {

class ISessionData;

// The one settings row of table Session.
class ISessionRepository
{
public:
    virtual ~ISessionRepository() = default;

    // Makes and queues row 1 with that name; empty when the table could not be read.
    virtual std::weak_ptr<ISessionData> create(const QString &name) = 0;
    // Empty while the table has no row.
    virtual std::weak_ptr<ISessionData> sessionData() = 0;
};

} // namespace Orvenna::Core
