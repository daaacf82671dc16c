/*
 * Passes update state to the section's information model, sets the faders' rest mode and takes
 * version and temperature from status messages; other message types are left unhandled.
 */
#include "sections/Section.h"

namespace Orvenna::Worksurface {

void Section::setUpdating(bool updating)
{
    if (m_info)
        m_info->setUpdating(updating);
}

void Section::setUpdateProgress(uint8_t progress)
{
    if (m_info)
        m_info->setUpdateProgress(progress);
}

void Section::setFaderRestMode(int restMode)
{
    for (const auto &fader : m_components.faders)
        fader->setRestMode(restMode);
}

bool Section::handleMessage(const SerialMessage &message)
{
    if (message.type() != SerialMessage::Status)
        return false;
    m_version = message.byteAt(1, 0);
    // The byte is signed: 0xF6 means -10, not 246.
    m_temperature = int8_t(message.byteAt(2, 0));
    if (m_info)
        m_info->updateInfo(m_version, int8_t(m_temperature));
    return true;
}

} // namespace Orvenna::Worksurface
