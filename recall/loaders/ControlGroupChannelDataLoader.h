#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/channels/IControlGroupChannel.h"
#include "model/records/IControlGroupChannelData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class ICrossfadeManager;
class IControlGroupChannelMemberResolver;

// Binds the control groups to their "Channel" records, fades recalled fader gains, and turns a
// recalled member list into live members.
class ControlGroupChannelDataLoader
    : public DataLoader<OrvennaCore::IControlGroupChannel, OrvennaCore::IControlGroupChannelData>
{
public:
    using Repository =
        OrvennaCore::IRepository<OrvennaCore::IControlGroupChannel, OrvennaCore::IControlGroupChannelData>;

    // The resolver is not owned; it outlives the loader.
    ControlGroupChannelDataLoader(std::shared_ptr<Repository> repository,
                                  std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                                  std::shared_ptr<ICrossfadeManager> crossfadeManager,
                                  const IControlGroupChannelMemberResolver &memberResolver);

    // Resolves the members when the list was recalled, or on the group's first load whatever
    // the scope says; otherwise the live members stay.
    void entityLoaded(OrvennaCore::IControlGroupChannel *channel, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    const IControlGroupChannelMemberResolver *m_memberResolver;
    std::shared_ptr<OrvennaCore::IScopeManager> m_scopeManager;
};

} // namespace Orvenna::Core
