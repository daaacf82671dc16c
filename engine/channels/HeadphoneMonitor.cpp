/*
 * Drives the matrix nodes that carry the solo buses to their monitor pairs and to the headphones.
 * Solo bus n enters at matrix inputs 2n+28 and 2n+29. start makes the fixed routes and sets each
 * bus's monitor nodes; the headphone nodes change only through enableSoloToHeadphones.
 */
#include "engine/channels/HeadphoneMonitor.h"

#include "engine/channels/SoloChannel.h"

namespace EMS {

namespace {
constexpr quint8 NodeMode = 38;
constexpr quint16 HeadphoneOutput = 30;
constexpr quint32 NodeOn = 0;
constexpr quint32 NodeOff = 256;
} // namespace

HeadphoneMonitor::HeadphoneMonitor(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender)
    : EmsModule(std::move(sender), 1, 30)
{}

void HeadphoneMonitor::postNode(quint16 input, quint16 output, quint8 parameter, const QVariant &payload)
{
    EngineMessage out(input, output, EngineMessage::Matrix, parameter, true);
    out.setPayload(payload);
    post(out);
}

// Solo 1 uses inputs 30 and 31 into outputs 30 and 31; inputs and outputs are numbered separately.
// The crossed nodes are switched off in either case, which keeps left and right apart.
void HeadphoneMonitor::enableSoloToHeadphones(ushort soloNumber, bool enabled)
{
    for (int input = 0; input < 2; ++input)
        for (int output = 0; output < 2; ++output)
            postNode(quint16(2 * soloNumber + 28 + input), quint16(HeadphoneOutput + output), NodeMode,
                     QVariant::fromValue(input == output && enabled ? NodeOn : NodeOff));
}

// Solo 0 feeds outputs 26 and 27. In stereo each input goes straight to its own side; in mono
// input 28 feeds both sides and input 29 is off.
void HeadphoneMonitor::switchSoloMode(ushort soloNumber, bool isStereo)
{
    for (int input = 0; input < 2; ++input)
        for (int output = 0; output < 2; ++output) {
            const bool off = (input != output && isStereo) || (input == 1 && !isStereo);
            postNode(quint16(2 * soloNumber + 28 + input), quint16(2 * soloNumber + 26 + output), NodeMode,
                     QVariant::fromValue(off ? NodeOff : NodeOn));
        }
}

void HeadphoneMonitor::connectSoloBus(const SoloChannel &soloBus)
{
    const quint16 j = soloBus.soloIndex();
    for (int leg = 0; leg < 2; ++leg)
        post(routeFrame(
            Route::make(quint16(2 * j + 28 + leg), 0, EngineMessage::Matrix, Point::InputSelector),
            Route::make(quint16(soloBus.engineChannel() + leg), 0, EngineMessage::Dynamics, Point::Output),
            true));
    // The nodes must match the bus's present width, as no mode change may have been signalled yet.
    switchSoloMode(j, soloBus.stereoFlag() != 0);
}

void HeadphoneMonitor::start(const std::vector<SoloChannel *> &soloBuses)
{
    for (int side = 0; side < 2; ++side)
        post(routeFrame(
            Route::make(quint16(20 + side), 10, EngineMessage::IOmodule, Point::InputSelector),
            Route::make(quint16(HeadphoneOutput + side), 0, EngineMessage::MatResult, Point::Output), true));
    for (const SoloChannel *soloBus : soloBuses)
        connectSoloBus(*soloBus);
}

} // namespace EMS
