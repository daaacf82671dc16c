/*
 * Declares the factory that creates sections one at a time from shared settings, a handler
 * repository and a sender; create() is const, so one factory serves any number of sections.
 */
#pragma once

#include "ISettings.h"
#include "elements/ComponentFactory.h"
#include "sections/ISectionInfo.h"
#include "sections/Section.h"

namespace Orvenna::Worksurface {

// Lays out a section: strips, then the master part on the master section.
class SectionFactory
{
public:
    // The component factory is dereferenced in create() and must not be null, whereas the info
    // provider may be.
    SectionFactory(ISectionInfoProvider *infoProvider, std::unique_ptr<ComponentFactory> componentFactory)
        : m_infoProvider(infoProvider), m_componentFactory(std::move(componentFactory))
    {}

    std::shared_ptr<Section> create(const ISettings &settings, ISerialMessageHandlerRepository &handlers,
                                    const std::shared_ptr<ISerialMessageSender> &sender,
                                    uint8_t sectionIndex) const;

private:
    // Not owned; it has to outlive the factory.
    ISectionInfoProvider *m_infoProvider;
    std::unique_ptr<ComponentFactory> m_componentFactory;
};

} // namespace Orvenna::Worksurface
