#pragma once

namespace Orvenna::Core {
class ISessionData;
}

namespace OrvennaCore {

// Fills a new session record.
class IDefaultSessionDataProvider
{
public:
    virtual ~IDefaultSessionDataProvider() = default;

    virtual void provide(Orvenna::Core::ISessionData &record) = 0;
};

} // namespace OrvennaCore
