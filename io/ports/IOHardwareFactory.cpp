#include "io/ports/IOHardwareFactory.h"

#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"
#include "model/io/IPort.h"

namespace Orvenna::Core {

namespace {

constexpr int LocalPortType = 1;
constexpr int WrexaPortType = 2;
constexpr int LocalIOPortDeviceType = 2;
constexpr int LocalIODeviceType = 1;
constexpr int UnknownDeviceType = 24;
constexpr int IOCardType = 4;
constexpr int NoSocketType = 0;

// A run of sockets: socket k gets hardware number first + k and socket number firstNumber + k.
void addSockets(HardwareCard::Sockets &sockets, quint8 mode, int firstHardwareNumber,
                quint16 firstSocketNumber, int count, int socketType)
{
    // A count of 0 or less adds nothing.
    for (int k = 0; k < count; ++k)
        sockets.push_back(std::make_shared<HardwareSocket>(firstHardwareNumber + k,
                                                           quint16(firstSocketNumber + k), mode, socketType));
}

// Sets the flag given to the device constructor for card-slot and empty devices.
bool isMadiDeviceType(int deviceType)
{
    return deviceType >= 13 && deviceType <= 19;
}

struct SocketTypes
{
    int input;
    int output;
};

// The socket types of a card-slot device's I/O card; false for types that get no card.
bool wrexaSocketTypes(int deviceType, SocketTypes &types)
{
    switch (deviceType) {
    case 6:
        types = {5, 6};
        return true;
    case 11:
        types = {10, NoSocketType};
        return true;
    case 12:
    case 21:
    case 27:
        types = {NoSocketType, 11};
        return true;
    case 13:
    case 20:
    case 22:
    case 23:
    case 32:
    case 33:
        types = {10, 11};
        return true;
    case 25:
        types = {12, NoSocketType};
        return true;
    default:
        return false;
    }
}

// Lists the types that are known but have no I/O card, which keeps them apart from unknown ones.
// Type 28 stays 28 without a card, while type 34 is in neither table and becomes 24.
bool hasNoCard(int deviceType)
{
    return (deviceType >= 14 && deviceType <= 19) || deviceType == 26 ||
           (deviceType >= 28 && deviceType <= 31);
}

struct RackRun
{
    int count;
    int socketType;
};

// A count of 0 marks a direction that the card lacks; its socket type is then unused.
struct RackLayout
{
    RackRun inputs;
    RackRun outputs;
};

// Only card type 12 also depends on the device: it has 8 outputs on device types 14, 15 and 19 and
// 16 on others. On an unknown card type the layout is left as it was.
bool rackLayout(int cardType, int deviceType, RackLayout &layout)
{
    switch (cardType) {
    case 2:
        layout = {{8, 12}, {0, 0}};
        return true;
    case 3:
        layout = {{0, 0}, {8, 11}};
        return true;
    case 7:
    case 10:
        layout = {{8, 5}, {0, 0}};
        return true;
    case 8:
        layout = {{0, 0}, {8, 6}};
        return true;
    case 9:
        layout = {{8, 5}, {8, 6}};
        return true;
    case 12:
        layout = {{0, 0}, {deviceType == 14 || deviceType == 15 || deviceType == 19 ? 8 : 16, 11}};
        return true;
    case 13:
    case 14:
    case 15:
        layout = {{8, 10}, {8, 11}};
        return true;
    case 16:
        layout = {{16, 12}, {4, 11}};
        return true;
    case 17:
        layout = {{16, 12}, {8, 11}};
        return true;
    default:
        return false;
    }
}

// The last argument is the flag that other devices get from isMadiDeviceType(); local devices pass
// false, the MADI one included.
std::shared_ptr<HardwareDevice> localDevice(quint16 number, int deviceType, HardwareDevice::Cards cards)
{
    return std::make_shared<HardwareDevice>(LocalIOPortDeviceType, number, deviceType, std::move(cards),
                                            false);
}

std::shared_ptr<HardwareCard> localCard(quint16 deviceNumber, quint16 cardNumber, int cardType,
                                        HardwareCard::Sockets sockets)
{
    return std::make_shared<HardwareCard>(LocalPortType, 1, LocalIOPortDeviceType, LocalIODeviceType,
                                          deviceNumber, cardNumber, cardType, std::move(sockets));
}

} // namespace

int IOHardwareFactory::version() const
{
    return 1;
}

std::shared_ptr<HardwareDevice> IOHardwareFactory::createLocalIODevice() const
{
    HardwareCard::Sockets ioSockets;
    // Inputs get hardware numbers 0 to 23 and outputs 0 to 11. The ranges may overlap because a
    // socket is looked up by type and number together.
    addSockets(ioSockets, 0, 0, 1, 24, 2);
    addSockets(ioSockets, 0, 0, 1, 12, 3);
    HardwareCard::Sockets headphoneSockets;
    // Hardware numbers 20 and 21 with socket numbers 1 and 2, as this is a card of its own and
    // counts from 1 again.
    addSockets(headphoneSockets, 0, 20, 1, 2, 3);
    return localDevice(
        1, LocalIODeviceType,
        {localCard(1, 1, IOCardType, std::move(ioSockets)), localCard(1, 2, 5, std::move(headphoneSockets))});
}

std::shared_ptr<HardwareDevice> IOHardwareFactory::createLocalAesDevice() const
{
    HardwareCard::Sockets sockets;
    addSockets(sockets, 0, 0, 1, 2, 5);
    addSockets(sockets, 0, 0, 1, 2, 6);
    return localDevice(2, 6, {localCard(2, 1, 9, std::move(sockets))});
}

std::shared_ptr<HardwareDevice> IOHardwareFactory::createOmblerMadiDevice() const
{
    HardwareCard::Sockets sockets;
    // Inputs and outputs both cover hardware numbers 0 to 47 and differ by socket type.
    addSockets(sockets, 0, 0, 1, 48, 8);
    addSockets(sockets, 0, 0, 1, 48, 9);
    return localDevice(3, 10, {localCard(3, 1, 11, std::move(sockets))});
}

std::shared_ptr<HardwareDevice> IOHardwareFactory::createWrexaDevice(quint16 portNumber, int portDeviceType,
                                                                     int deviceType, int inputCount,
                                                                     int outputCount) const
{
    // The fixed number 1 suits slots that hold one device; the Tarnak listener relies on it when
    // it removes its placeholder.
    return createWrexaDevice(portNumber, portDeviceType, 1, deviceType, inputCount, outputCount);
}

std::shared_ptr<HardwareDevice> IOHardwareFactory::createWrexaDevice(quint16 portNumber, int portDeviceType,
                                                                     quint16 deviceNumber, int deviceType,
                                                                     int inputCount, int outputCount) const
{
    HardwareDevice::Cards cards;
    SocketTypes types{};
    // Three outcomes are possible: a type with socket types gets one card, a type listed in
    // hasNoCard() keeps its type without a card, and the rest become unknown.
    if (wrexaSocketTypes(deviceType, types)) {
        HardwareCard::Sockets sockets;
        // Counts are used as given, so a one-way type such as 11 needs an output count of 0 to
        // stay free of sockets of type 0.
        addSockets(sockets, 0, 0, 1, inputCount, types.input);
        addSockets(sockets, 0, 0, 1, outputCount, types.output);
        cards.push_back(std::make_shared<HardwareCard>(WrexaPortType, portNumber, portDeviceType, deviceType,
                                                       deviceNumber, 1, IOCardType, std::move(sockets)));
    } else if (!hasNoCard(deviceType)) {
        // Replaced before the device is built, so the stored type and the MADI flag both follow
        // from 24.
        deviceType = UnknownDeviceType;
    }
    return std::make_shared<HardwareDevice>(portDeviceType, deviceNumber, deviceType, std::move(cards),
                                            isMadiDeviceType(deviceType));
}

std::shared_ptr<HardwareCard> IOHardwareFactory::createRackCard(quint16 portNumber, int portDeviceType,
                                                                int deviceType, quint16 deviceNumber,
                                                                int cardType, quint16 cardNumber,
                                                                quint8 mode) const
{
    RackLayout layout{};
    HardwareCard::Sockets sockets;
    if (rackLayout(cardType, deviceType, layout)) {
        const bool tarnakFamily = cardType == 16 || cardType == 17;
        // Card types 16 and 17 take 16 hardware numbers per rack, so rack 2 starts at 32. Other
        // cards take 8 per card number, and from number 7 on the count starts over: card 3 starts
        // at 24, card 7 at 0 and card 9 at 16.
        const int hardwareBase =
            tarnakFamily ? 16 * deviceNumber : 8 * (cardNumber < 7 ? cardNumber : cardNumber - 7);
        // For types 16 and 17 the socket numbers begin at 1 in each rack, and only the hardware
        // numbers tell racks apart. Other cards number on across the rack, so card 3 has sockets
        // from 25.
        const quint16 socketBase = tarnakFamily ? 1 : quint16(hardwareBase + 1);
        // Inputs and outputs start from the same two bases. Card type 17 in rack 2 has inputs on
        // 32 to 47 and outputs on 32 to 39.
        addSockets(sockets, mode, hardwareBase, socketBase, layout.inputs.count, layout.inputs.socketType);
        addSockets(sockets, mode, hardwareBase, socketBase, layout.outputs.count, layout.outputs.socketType);
    } else {
        // Type 0 marks an empty place, which IODevice::conformsTo() leaves out of its count.
        cardType = 0;
    }
    return std::make_shared<HardwareCard>(WrexaPortType, portNumber, portDeviceType, deviceType, deviceNumber,
                                          cardNumber, cardType, std::move(sockets));
}

std::shared_ptr<HardwareDevice> IOHardwareFactory::createEmptyDevice(int portDeviceType, int deviceType,
                                                                     quint16 deviceNumber) const
{
    // The type is stored unchecked and the card list starts empty; cards can be added to the
    // result afterwards.
    return std::make_shared<HardwareDevice>(portDeviceType, deviceNumber, deviceType, HardwareDevice::Cards(),
                                            isMadiDeviceType(deviceType));
}

std::shared_ptr<HardwareCard> IOHardwareFactory::createEmptyCard(const IPort &port,
                                                                 const HardwareDevice &device, int cardType,
                                                                 quint16 cardNumber) const
{
    // No socket list is passed, and the card type is taken as given without a look at the rack
    // table.
    return std::make_shared<HardwareCard>(port.portType(), port.number(), device.portDeviceType(),
                                          device.deviceType(), device.deviceNumber(), cardNumber, cardType);
}

std::shared_ptr<HardwareSocket> IOHardwareFactory::createSocket(int hardwareNumber, quint16 socketNumber,
                                                                quint8 mode, int socketType) const
{
    return std::make_shared<HardwareSocket>(hardwareNumber, socketNumber, mode, socketType);
}

} // namespace Orvenna::Core
