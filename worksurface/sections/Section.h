/*
 * Groups the components of one section with its last reported version and temperature. The
 * components are handed over complete at construction and cannot be replaced; the status values
 * stay 0 until a Status message arrives.
 */
#pragma once

#include "elements/IComponents.h"
#include "sections/ISectionInfo.h"

#include <vector>

namespace Orvenna::Worksurface {

// The components of one physical section; as a handler it takes the section's status answers.
class Section : public ISerialMessageHandler
{
public:
    struct Components
    {
        // A single pointer rather than a list; null when the section has no pot, as on sections
        // other than the master.
        std::shared_ptr<IPot> pot;
        std::vector<std::shared_ptr<IFader>> faders;
        std::vector<std::shared_ptr<IButton>> buttons;
        std::vector<std::shared_ptr<IRotary>> rotaries;
        std::vector<std::shared_ptr<ILed>> leds;
        std::vector<std::shared_ptr<IRgbLed>> rgbLeds;
        std::vector<std::shared_ptr<IMeter>> meters;
    };

    Section(uint8_t index, ISectionInfo *info, Components components)
        : m_index(index), m_info(info), m_components(std::move(components))
    {}

    uint8_t index() const { return m_index; }
    uint8_t version() const { return m_version; }
    int temperature() const { return m_temperature; }
    const Components &components() const { return m_components; }

    void setUpdating(bool updating);
    void setUpdateProgress(uint8_t progress);
    void setFaderRestMode(int restMode);

    bool handleMessage(const SerialMessage &message) override;
    // Does nothing, as the section only receives status and holds no output of its own to repeat.
    void resendState(bool) override {}

private:
    const uint8_t m_index;
    // Not owned and may be null, so it is checked before each use; otherwise it must outlive the
    // section.
    ISectionInfo *m_info;
    uint8_t m_version = 0;
    int m_temperature = 0;
    Components m_components;
};

} // namespace Orvenna::Worksurface
