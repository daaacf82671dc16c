/*
 * Builds a section from the settings: components come from the ComponentFactory, are collected in
 * Section::Components and, except for the meters, are registered as message handlers along the
 * way. The finished section takes over the collection and is registered last.
 */
#include "sections/SectionFactory.h"

#include "elements/ElementIds.h"

namespace Orvenna::Worksurface {

namespace {

// The component factory may return null for an element; it is then neither listed nor registered,
// so the lists hold no null entries.
template <typename Component>
void addAndRegister(std::vector<std::shared_ptr<Component>> &list,
                    const std::shared_ptr<Component> &component, ISerialMessageHandlerRepository &handlers)
{
    if (!component)
        return;
    list.push_back(component);
    handlers.addHandler(component);
}

} // namespace

std::shared_ptr<Section> SectionFactory::create(const ISettings &settings,
                                                ISerialMessageHandlerRepository &handlers,
                                                const std::shared_ptr<ISerialMessageSender> &sender,
                                                uint8_t s) const
{
    const ComponentFactory &make = *m_componentFactory;
    Section::Components c;
    // A button and its LED: both listed, the button registered first.
    const auto buttonWithLed = [&](int buttonType, int ledType, int index) {
        // Button and LED share section and index and differ only in type. Either may be missing
        // without affecting the other.
        auto led = make.createLed(sender, s, ledType, index);
        auto button = make.createButton(sender, s, buttonType, index);
        if (led)
            c.leds.push_back(led);
        addAndRegister(c.buttons, button, handlers);
        if (led)
            handlers.addHandler(led);
    };

    // Strip elements are created on every section, and i restarts at 0 in each, so an element is
    // identified by section and index together.
    for (int i = 0; i < settings.stripCount(); ++i) {
        addAndRegister(c.faders, make.createFader(sender, s, FaderType::Fader, i), handlers);
        buttonWithLed(ButtonType::Mute, LedType::MuteButton, i);
        buttonWithLed(ButtonType::Solo, LedType::SoloButton, i);
        addAndRegister(c.rotaries, make.createRotary(sender, s, RotaryType::UnderScreen, i), handlers);
    }
    // With 8 strips and 1 master strip, the master section gets up to 9 faders and 8 * 2 + 1 + 6 =
    // 23 buttons, while another section gets 8 and 16.
    if (s == settings.masterSectionIndex()) {
        for (int j = 0; j < settings.masterStripCount(); ++j) {
            addAndRegister(c.faders, make.createFader(sender, s, FaderType::MasterFader, j), handlers);
            buttonWithLed(ButtonType::MasterMute, LedType::MasterMuteButton, j);
        }
        buttonWithLed(ButtonType::LayerDown, LedType::LayerDownButton, 0);
        buttonWithLed(ButtonType::LayerUp, LedType::LayerUpButton, 0);
        buttonWithLed(ButtonType::NextSnapsthot, LedType::NextSnapsthotButton, 0);
        buttonWithLed(ButtonType::PreviousSnapshot, LedType::PreviousSnapshotButton, 0);
        buttonWithLed(ButtonType::Overview, LedType::OverviewButton, 0);
        buttonWithLed(ButtonType::Spillset, LedType::SpillsetButton, 0);
        for (int j = 0; j < settings.sideRotaryCount(); ++j)
            addAndRegister(c.rotaries, make.createRotary(sender, s, RotaryType::SideRotary, j), handlers);
        c.pot = make.createPot(sender, s, PotType::Headphone);
        if (c.pot)
            handlers.addHandler(c.pot);
        // Left and right are told apart by type, so no index is passed.
        for (int type : {MeterType::MasterLeft, MeterType::MasterRight}) {
            if (auto meter = make.createMeter(sender, s, type))
                c.meters.push_back(meter);
        }
        for (int type : {RgbLedType::NameLogo, RgbLedType::MainLogo, RgbLedType::HeadphoneLogo,
                         RgbLedType::SnapshotLogo, RgbLedType::DashboardLogo, RgbLedType::OverviewLogo})
            addAndRegister(c.rgbLeds, make.createRgbLed(sender, s, type, 0), handlers);
    }
    // Without a provider the section gets a null info, which Section checks for.
    ISectionInfo *info = m_infoProvider ? m_infoProvider->getForSection(s) : nullptr;
    // Moving empties c, so this must come after the last component is added. The handlers
    // registered above are unaffected, since they share the same objects.
    auto section = std::make_shared<Section>(s, info, std::move(c));
    handlers.addHandler(section);
    return section;
}

} // namespace Orvenna::Worksurface
