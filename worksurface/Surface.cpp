#include "Surface.h"

#include "elements/ElementIds.h"

namespace Orvenna::Worksurface {

namespace {

template <typename Component>
Component *findById(const std::vector<std::shared_ptr<Component>> &list, uint8_t id)
{
    if (id == ElementIds::none)
        return nullptr;
    for (const auto &component : list) {
        if (component->id() == id)
            return component.get();
    }
    return nullptr;
}

template <typename Component> auto handleOf(Component *component) -> decltype(component->handle())
{
    return component ? component->handle() : nullptr;
}

} // namespace

Surface::Surface(std::vector<std::shared_ptr<Section>> sections,
                 std::vector<std::shared_ptr<ISectionConnection>> connections)
    : m_sections(std::move(sections)), m_connections(std::move(connections))
{
    for (const auto &connection : m_connections)
        connection->setStateListener(this);
}

Surface::~Surface()
{
    for (const auto &connection : m_connections)
        connection->setStateListener(nullptr);
    m_connections.clear();
    m_sections.clear();
}

bool Surface::isCalibrating() const
{
    for (const auto &connection : m_connections) {
        if (connection->state() == SectionState::Calibrating)
            return true;
    }
    return false;
}

void Surface::setBrightness(uint8_t brightness)
{
    for (const auto &connection : m_connections)
        connection->enqueue(SerialMessage(SerialMessage::Brightness, 0, {brightness}));
}

void Surface::setOverBrightness(uint8_t brightness)
{
    for (const auto &connection : m_connections)
        connection->enqueue(SerialMessage(SerialMessage::OverBrightness, 0, {brightness}));
}

void Surface::start()
{
    for (const auto &connection : m_connections)
        connection->connect();
}

void Surface::stop()
{
    for (const auto &connection : m_connections)
        connection->disconnect();
}

void Surface::calibrate()
{
    for (const auto &connection : m_connections)
        connection->calibrate();
}

void Surface::setFaderRestMode(int restMode)
{
    for (const auto &section : m_sections)
        section->setFaderRestMode(restMode);
}

Section *Surface::section(int sectionIndex) const
{
    for (const auto &section : m_sections) {
        if (section->index() == sectionIndex)
            return section.get();
    }
    return nullptr;
}

std::shared_ptr<MeterHandle> Surface::meter(int type, int sectionIndex) const
{
    const Section *found = section(sectionIndex);
    return found ? handleOf(findById(found->components().meters, ElementIds::meter(type))) : nullptr;
}

std::shared_ptr<PotHandle> Surface::pot(int type, int sectionIndex) const
{
    const Section *found = section(sectionIndex);
    if (!found || !found->components().pot || found->components().pot->type() != type)
        return nullptr;
    return found->components().pot->handle();
}

IRotary *Surface::findRotary(int type, int sectionIndex, int index) const
{
    const Section *found = section(sectionIndex);
    return found ? findById(found->components().rotaries, ElementIds::rotary(type, index)) : nullptr;
}

std::shared_ptr<RotaryHandle> Surface::rotary(int type, int sectionIndex, int index) const
{
    return handleOf(findRotary(type, sectionIndex, index));
}

std::shared_ptr<ButtonHandle> Surface::button(int type, int sectionIndex, int index) const
{
    // Rotary pushes arrive through the rotary's handle; no button exists for them.
    if (type == ButtonType::UnderscreenRotary || type == ButtonType::SideRotary)
        return nullptr;
    const Section *found = section(sectionIndex);
    return found ? handleOf(findById(found->components().buttons, ElementIds::button(type, index))) : nullptr;
}

std::shared_ptr<FaderHandle> Surface::fader(int type, int sectionIndex, int index) const
{
    const Section *found = section(sectionIndex);
    return found ? handleOf(findById(found->components().faders, ElementIds::fader(type, index))) : nullptr;
}

std::shared_ptr<RgbLedHandle> Surface::rgbLed(int type, int sectionIndex, int index) const
{
    const Section *found = section(sectionIndex);
    return found ? handleOf(findById(found->components().rgbLeds, ElementIds::rgbLed(type, index))) : nullptr;
}

std::shared_ptr<LedHandle> Surface::led(int type, int sectionIndex, int index) const
{
    const Section *found = section(sectionIndex);
    return found ? handleOf(findById(found->components().leds, ElementIds::led(type, index))) : nullptr;
}

int Surface::bindGlobalRotary(int type, int sectionIndex, int index, IGlobalRotaryBindingTarget *target) const
{
    IRotary *found = findRotary(type, sectionIndex, index);
    return found ? found->setGlobalTarget(target) : 0;
}

void Surface::sectionStateChanged(uint8_t sectionIndex, SectionState state)
{
    emit isCalibratingChanged();
    if (Section *found = section(sectionIndex))
        found->setUpdating(state == SectionState::Updating);
}

void Surface::sectionUpdateProgress(uint8_t sectionIndex, uint8_t progress)
{
    if (Section *found = section(sectionIndex))
        found->setUpdateProgress(progress);
}

} // namespace Orvenna::Worksurface
