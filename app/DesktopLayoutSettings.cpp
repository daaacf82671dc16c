/*
 * Passes each layout question straight to the desktop settings without keeping a copy; the
 * settings are not owned here and must outlive this object.
 */
#include "app/DesktopLayoutSettings.h"

#include "ui/io/settings/DesktopSettings.h"

namespace UserInterface {

DesktopLayoutSettings::DesktopLayoutSettings(const Orvenna::UI::DesktopSettings *settings)
    : m_settings(settings)
{}

quint16 DesktopLayoutSettings::numberOfScreens() const
{
    return m_settings ? m_settings->numberOfScreens() : 0;
}

quint16 DesktopLayoutSettings::channelsPerBank() const
{
    return m_settings ? m_settings->channelsPerBank() : 0;
}

} // namespace UserInterface
