/*
 * Pins a bus strip to matrix mode and mono. The constructor passes everything on to BusChannel;
 * the overrides then replace the answers that could differ, and requests for another bus or stereo
 * mode are turned into the fixed value before they are stored or announced.
 */
#include "MatrixChannel.h"

namespace OrvennaCore {

MatrixChannel::MatrixChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber,
                             IBus *bus, IInput *input, IValvix *valvix, IOutput *output, IInsert *preInsert,
                             IInsert *postInsert, IEqualiser *equaliser,
                             IMultiBandDynamics *multiBandDynamics, IKeyedDynamics *keyedDynamics,
                             Orvenna::Core::IPanner *panner, IChannelBusSends *busSends,
                             IChannelLoadScope *loadScope,
                             const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                             QObject *parent)
    : BusChannel(consoleState, addressNumber, channelNumber, bus, input, valvix, output, preInsert,
                 postInsert, equaliser, multiBandDynamics, keyedDynamics, panner, busSends, loadScope,
                 gangControllerFactory, 0, parent)
{}

ChannelType MatrixChannel::channelType() const
{
    return MatrixChannelType;
}

BusMode MatrixChannel::busMode() const
{
    return MatrixBusMode;
}

void MatrixChannel::setBusMode(BusMode)
{
    if (consoleApplyingInitialDefaults())
        emit busModeChanged(MatrixBusMode);
}

// The requested mode is unnamed because it has no effect: LCR ends up as Mono just like Stereo
// does. The value is stored first, then handed to the blocks, then announced, so listeners run
// when both are done.
bool MatrixChannel::applyStereoMode(Orvenna::Core::ChannelMode)
{
    const bool initial = consoleApplyingInitialDefaults();
    // Solo is taken off before the mode is stored, and only during the initial defaults; later
    // calls leave a soloed strip as it is.
    if (initial && soloed())
        unsoloForStereoChange();
    storeStereoMode(Orvenna::Core::Mono);
    handStereoModeToBlocks(Orvenna::Core::Mono);
    emit stereoModeChanged(Orvenna::Core::Mono);
    return false;
}

// Does not read the stored mode, so it is right even before the first applyStereoMode.
Orvenna::Core::ChannelMode MatrixChannel::currentStereoMode() const
{
    return Orvenna::Core::Mono;
}

Orvenna::Core::ChannelMode MatrixChannel::defaultStereoMode() const
{
    return Orvenna::Core::Mono;
}

QString MatrixChannel::defaultName() const
{
    return QStringLiteral("Matrix %1").arg(channelNumber());
}

} // namespace OrvennaCore
