/*
 * Declares the listeners that take reports from the Wrexa card library, one class for each kind of
 * card. Each listener implements a library listener interface and, through the shared base
 * template, is also a hardware provider for the slot. Reports therefore have two destinations: the
 * shared card state, and the list of hardware devices that the provider side hands out. Listeners
 * whose reports can call for the port's sockets to be brought into line also take a conformer. The
 * port, factory and conformer are supplied from outside through the constructors.
 */
#pragma once

#include "io/IWrexaCardHardwareProvider.h"

#include "cardslot/cards/IGenericWrexaCard.h"
#include "cardslot/cards/IWrexaAesCard.h"
#include "cardslot/cards/IWrexaAmmCard.h"
#include "cardslot/cards/IWrexaAvbCard.h"
#include "cardslot/cards/IWrexaDante6496Card.h"
#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/IWrexaMadiCard.h"
#include "cardslot/cards/IWrexaMicCard.h"
#include "cardslot/cards/IWrexaPellionCard.h"
#include "cardslot/cards/IWrexaTarnakCard.h"

#include <QObject>

#include <memory>

namespace Orvenna::Core {

// Forward declarations are enough here because these types appear only behind pointers and
// references. A source file that dereferences one of them has to include its full header.
class IIOHardwareFactory;
class IMadiCardConformer;
class IMeterStore;
class ISamplerateSource;
class IWrexaHardwareConformer;
class IWrexaPort;
class WrexaCard;

// The program side of a library card: mirrors the reports every card gives into the slot's card state
// and describes the card's hardware.
template <typename Listener> class BaseWrexaCardListener : public Listener, public IWrexaCardHardwareProvider
{
public:
    // The hardware list may be left out. A derived class can then fill m_hardware in its own
    // constructor body, once the members it needs for building have been initialised. Until then
    // the provider hands out an empty list.
    BaseWrexaCardListener(std::shared_ptr<WrexaCard> card, HardwareList hardware = {});

    // Returns the live list, not a copy. Reports can replace its contents, so do not keep
    // iterators or element references across a call that may rebuild the hardware.
    const HardwareList &hardwareDevices() const override { return m_hardware; }

    void portInputSamplerateChanged(uint8_t port, uint32_t sampleRate) override;
    void inputSamplerateWarning(uint8_t port, uint32_t sampleRate) override;
    void syncSourceChanged(uint8_t source, bool automatic) override;
    void portLockedToFrameChanged(uint8_t port, bool locked) override;
    void backplaneRateChanged(uint8_t rate) override;

protected:
    // Can be null: the KLANG, MADI and Dante6496 handlers test it before each write, so without a
    // card the state update is dropped while work on the hardware list goes on. Keep that test in
    // new handlers.
    std::shared_ptr<WrexaCard> m_card;
    // Rebuilding assigns a whole new list, while a change of socket type edits the device in
    // place. The list can be empty, so test it before calling front().
    HardwareList m_hardware;
};

// Mirrors the sample-rate conversion reports.
template <typename Listener> class AutoSrcWrexaCardListener : public BaseWrexaCardListener<Listener>
{
public:
    using BaseWrexaCardListener<Listener>::BaseWrexaCardListener;

    // The base class depends on the template parameter, so the bodies of these two methods must
    // reach inherited members through this-> or a qualified name.
    void samplerateConversionErrorChanged(bool error) override;
    void samplerateConversionDirectionChanged(uint8_t direction) override;
};

// Serves cards that are told apart by a number instead of by an interface of their own. Building
// is a public step apart from construction and takes no arguments, so the card type, port number
// and factory are kept as members for it.
class GenericWrexaCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IGenericWrexaCardListener>
{
public:
    GenericWrexaCardListener(int cardType, quint16 portNumber, std::shared_ptr<WrexaCard> card,
                             std::shared_ptr<IIOHardwareFactory> hardwareFactory);

    void buildHardware();
    void messageReceived(const Tervane::Wrexa::WrexaMessage &message) override;

private:
    int m_cardType;
    quint16 m_portNumber;
    std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
};

// A Dante card's channel count follows the console sample rate.
class WrexaDanteCardListener : public QObject,
                               public BaseWrexaCardListener<Tervane::Wrexa::IGenericWrexaCardListener>
{
    Q_OBJECT
public:
    // The conformer is a raw pointer that the listener does not own. It must outlive the listener
    // or be null, because a change of sample rate can call it long after construction.
    WrexaDanteCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                           std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                           std::shared_ptr<ISamplerateSource> sampleRateSource,
                           IWrexaHardwareConformer *conformer);

    void messageReceived(const Tervane::Wrexa::WrexaMessage &message) override;

private:
    void rebuild();

    quint16 m_portNumber;
    std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    std::shared_ptr<ISamplerateSource> m_sampleRateSource;
    IWrexaHardwareConformer *m_conformer;
};

// Joins the conversion reports of its base with reports for single channels. Most overrides are
// notifications, but the two that return bool are questions the library asks, and their answers
// must agree with the way socketTypeChanged translates types.
class WrexaDante6496CardListener
    : public AutoSrcWrexaCardListener<Tervane::Wrexa::IWrexaDante6496CardListener>
{
public:
    WrexaDante6496CardListener(std::shared_ptr<WrexaCard> card, const std::shared_ptr<IWrexaPort> &port,
                               const std::shared_ptr<IIOHardwareFactory> &hardwareFactory,
                               IWrexaHardwareConformer *conformer);

    // The type is the card's own number, not a socket type of the model. It has to be translated
    // before it is stored or compared.
    void socketTypeChanged(uint8_t channel, uint32_t type) override;
    void versionChanged(const std::string &text) override;
    void invalidProtocolVersion(uint8_t version) override;
    void socketGainChanged(uint8_t channel, float gain) override;
    void socketRawGainChanged(uint8_t channel, uint16_t raw) override;
    void socketPhantomPowerChanged(uint8_t channel, bool on) override;
    void socketInputPadChanged(uint8_t channel, bool on) override;
    void digitalInputSrcBypassChanged(uint8_t channel, bool bypass) override;
    bool socketMatchesType(uint8_t channel, uint32_t type) override;
    bool isSupportedSocketType(uint32_t type) override;

private:
    IWrexaHardwareConformer *m_conformer;
};

// Follows racks by id. Only the connect report carries the rack type; the ready and disconnect
// reports give the id alone, so whatever depends on the type has to be settled or remembered at
// connect.
class WrexaTarnakCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaTarnakCardListener>
{
public:
    WrexaTarnakCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                            std::shared_ptr<IWrexaPort> port,
                            const std::shared_ptr<IIOHardwareFactory> &hardwareFactory,
                            IWrexaHardwareConformer *conformer);

    void onRackConnected(uint8_t rackId, Tervane::Wrexa::TarnakRackType rackType) override;
    void onRackDisconnected(uint8_t rackId) override;
    void onRackReady(uint8_t rackId) override;
};

// Adds no state of its own and inherits the base constructors, so it can be created with or
// without a hardware list.
class WrexaKlangCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaKlangCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void onKlangSerialNumberChanged(const std::string &serialNumber) override;
    void onKlangDeviceNameChanged(const std::string &deviceName) override;
    void onKlangVersionChanged(uint8_t major, uint8_t minor, uint8_t patch) override;
    void onKlangUsbLogWriteResult(uint8_t result) override;
    void onKlangPortsChanged(uint16_t receivePort, uint16_t sendPort) override;
    void onKlangStaticIpConfigChanged(uint32_t ipAddress, uint32_t netmask, uint32_t gateway,
                                      bool dhcpEnabled) override;
    void onKlangDynamicIpConfigChanged(uint32_t ipAddress, uint32_t netmask, uint32_t gateway) override;
};

// Has one report beyond the common ones, and no fields, so the inherited constructors are
// sufficient.
class WrexaPellionCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaPellionCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void networkIdChanged(uint8_t id) override;
};

// Gain and phantom power arrive as separate reports for each socket, so a handler must not assume
// that one follows the other.
class WrexaMicCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaMicCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void socketGainChanged(uint8_t socket, float gain) override;
    void socketPhantomPowerChanged(uint8_t socket, bool on) override;
};

// Sample-rate conversion is reported here for each port as on or off. That is why the class
// derives from the plain base and not from the template with the conversion reports for the whole
// card.
class WrexaAesCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaAesCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void sampleRateConverterChanged(uint8_t port, bool on) override;
};

// Besides the card state this listener holds a meter store, so it declares its own constructor
// instead of inheriting the base one.
class WrexaAmmCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaAmmCardListener>
{
public:
    WrexaAmmCardListener(std::shared_ptr<WrexaCard> card, HardwareList hardware,
                         std::shared_ptr<IMeterStore> meterStore);

    void channelGainChanged(uint8_t channel, int gain) override;
    void channelValue71Changed(uint8_t channel, uint8_t value) override;
    void channelMeter(uint8_t channel, uint8_t value) override;
    void channelFlag74Changed(uint8_t channel, bool value) override;
    void channelLevelChanged(uint8_t channel, int level) override;

private:
    // Shared ownership keeps the store alive for as long as the listener can receive meter
    // reports.
    std::shared_ptr<IMeterStore> m_meterStore;
};

// Inherits the handling of conversion error and direction from the template. Its own two reports
// carry nothing but an index.
class WrexaAvbCardListener : public AutoSrcWrexaCardListener<Tervane::Wrexa::IWrexaAvbCardListener>
{
public:
    using AutoSrcWrexaCardListener::AutoSrcWrexaCardListener;

    void avbReport81(uint8_t index) override;
    void avbReport82(uint8_t index) override;
};

// Takes a conformer of a different interface from the other cards, because it also has to ask for
// a transmit mode to be sent again and to choose whether conforming includes a refresh.
class WrexaMadiCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaMadiCardListener>
{
public:
    WrexaMadiCardListener(int cardType, std::shared_ptr<WrexaCard> card, std::shared_ptr<IWrexaPort> port,
                          const std::shared_ptr<IIOHardwareFactory> &hardwareFactory,
                          IMadiCardConformer *conformer);

    void transmitModeChanged(uint8_t port, int32_t mode, uint8_t signalCount, bool smux,
                             bool passthrough) override;
    void receiveStatusChanged(uint8_t port, uint8_t signalCount, bool true96k) override;
    void automaticSrcChanged(bool on) override;
    // This and the direction report are declared here because the class derives from the plain
    // base, not from the template that already handles them.
    void samplerateConversionErrorChanged(bool error) override;
    void samplerateConversionDirectionChanged(uint8_t direction) override;
    void deviceTypeChanged(uint8_t port, int32_t deviceType) override;
    void portModeChanged(uint8_t mode) override;
    void rackDetailsChanged(uint8_t port, const Tervane::Wrexa::MadiRackDetails &details) override;
    void rackTypeChanged(uint8_t port, uint8_t rackId, uint32_t rackType) override;
    void rackCardTypeChanged(uint8_t rackId, uint8_t slot, uint32_t cardType) override;
    void socketGainChanged(uint8_t socket, float gain) override;
    void socketPhantomPowerChanged(uint8_t socket, bool on) override;
    void socketInputPadChanged(uint8_t socket, bool on) override;
    void socketParameter4700Changed(uint8_t socket, uint8_t value) override;
    void socketParameter6200Changed(uint8_t socket, uint32_t value) override;
    void socketParameter4600Changed(uint8_t socket, bool value) override;

private:
    // Not owned and may be null; the handlers then still update the card state and the hardware
    // list but request no conforming.
    IMadiCardConformer *m_conformer;
};

} // namespace Orvenna::Core
