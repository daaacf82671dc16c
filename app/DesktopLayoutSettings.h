#pragma once

#include "pluginhost/LayoutSources.h"

namespace Orvenna::UI {
class DesktopSettings;
}

namespace UserInterface {

// The desktop settings as the plug-ins' layout controller reads them; zero without settings.
class DesktopLayoutSettings : public Orvenna::UI::ILayoutSettings
{
public:
    explicit DesktopLayoutSettings(const Orvenna::UI::DesktopSettings *settings);

    quint16 numberOfScreens() const override;
    quint16 channelsPerBank() const override;

private:
    const Orvenna::UI::DesktopSettings *const m_settings;
};

} // namespace UserInterface
